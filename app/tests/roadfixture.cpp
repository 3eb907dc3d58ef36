/*
 * Drives the program headless through its commands, from a new project to a checked delivery
 * image, and holds the result against what a Road row expects. Each command is sent as a parameter
 * bag or a menu command, while a modal driver hands every dialog it opens to answerDialogs. That
 * function leaves its traces in fixture members: the progress titles and the file listing taken
 * when an image reports its end, which runRoad and expectImage compare later. Members such as
 * imageOutput and chosenFile are inputs to it, so they must be set before the command that opens
 * the dialog. The order matters throughout: files are registered before their records are filled,
 * and a project is closed before another is opened.
 */
#include "app/tests/testids.h"
#include "roadfixture.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>

#include "apptestenvironment.h"
#include "core/rules/imageinfo.h"
#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treenode.h"
#include "core/tests/runprogram.h"
#include "framework/commands/datacheckresultsubject.h"
#include "framework/kernel/changemanager.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/icommand.h"
#include "framework/panes/progressdlg.h"
#include "framework/panes/treelistctrl.h"
#include "framework/panes/treeobserver.h"
#include "framework/tests/progresswait.h"
#include "platform/mfc/cdialog.h"
#include "platform/mfc/cfiledialog.h"
#include "platform/text/cp932.h"
#include "platform/win/message.h"
#include "platform/win/scriptedmessagebox.h"

namespace apptest {

namespace fs = std::filesystem;
using brisco::IPelna;

namespace {

constexpr unsigned MIB = 1048576;
using apptest::REPORT_CONTROL;


// PelnaLog.CSV in UTF-8 without its original-name column below the head line.
std::string logWithoutOriginalNames(const fs::path& file)
{
    // The log is decoded before it is split, because the second byte of a CP932 character can have
    // the value of an ASCII character.
    std::istringstream in(cp932::toUtf8(readFile(file)).value_or("not CP932"));
    std::string kept;
    bool head = true;
    for (std::string line; std::getline(in, line);) {
        if (!head) {
            // Cuts out what stands between the first two commas and leaves both commas: "a,b,c"
            // has them at 1 and 3, so one character is erased at 2 and "a,,c" remains. A line with
            // fewer than two commas stays whole.
            const std::size_t first = line.find(',');
            const std::size_t second = first == std::string::npos ? first : line.find(',', first + 1);
            if (second != std::string::npos)
                line.erase(first + 1, second - first - 1);
        }
        head = false;
        kept += line + "\n";
    }
    return kept;
}

// Waits for the worker, then closes its progress dialog as the user does; `done` sees what the
// user sees once the dialog says that the work is done. The event loop sleeps until something
// arrives: each message for this thread wakes it, the worker's end among them.
void finishProgress(veltro::ProgressDlg& progress, const std::function<void()>& done = {})
{
    // `done` runs before the remaining messages are pumped and before the click, so it sees the
    // state at the moment the worker reported its end.
    EXPECT_TRUE(pelnatest::workerReportedItsEnd(progress, pelnatest::QueueLoop::qtEvents));
    if (done)
        done();
    // What the worker posted before it said it was done (the check's end row) arrives before OK
    // is pressed, as the window's own loop delivers it while the user reads the dialog.
    pelna::pumpMessages();
    QCoreApplication::processEvents();
    // The button that closes the dialog has the id IDCANCEL, also when the work is done.
    progress.GetDlgItem(IDCANCEL)->SendMessage(BM_CLICK);
}

// Looks at direct children only and answers the first of that name, or null when there is none.
// The folder itself must not be null.
IPelna* childNamed(IPelna* folder, const std::string& name)
{
    for (brisco::TreeNode* child = folder->getTreeMainRef()->getFirstChild(); child; child = child->getNextSibling()) {
        if (child->getReference()->getName() == name)
            return child->getReference();
    }
    return nullptr;
}

}  // namespace

// GoogleTest finds this function by argument-dependent lookup and uses it when a comparison of two
// snapshots fails; one row per line keeps the difference readable.
void PrintTo(const Snapshot& shot, std::ostream* out)
{
    for (const std::string& row : shot.rows)
        *out << "\n" << row;
    for (const std::string& record : shot.records)
        *out << "\n" << record;
}


void RoadTest::SetUp()
{
    makeHome("/tmp/pelna-acceptance-XXXXXX", {"out"});
    // A failed start returns from here, so the frame is not touched when there is none.
    ASSERT_NO_FATAL_FAILURE(startProgram());
    frame->MoveWindow(0, 0, 1000, 700);
}

void RoadTest::TearDown()
{
    // The program ends before out/ is copied, and the home goes last because out/ lies inside it.
    closeProgram();
    if (const char* keep = std::getenv("PELNA_ACCEPTANCE_OUTPUT")) {
        // The error code takes the place of exceptions: a copy that fails does not fail the test.
        // Files of the same name from an earlier run are overwritten, others in the target stay.
        std::error_code ignored;
        fs::create_directories(keep, ignored);
        fs::copy(home / "out", keep, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ignored);
    }
    removeHome();
}

void fillIndexValues(RoadTest& road, bool designCode)
{
    // A failed ASSERT leaves only this function, and the caller goes on. startRoad notices it
    // through HasFatalFailure.
    IPelna* index = road.first(INDEX_FOLDER);
    ASSERT_NE(index, nullptr);
    for (const auto& [element, value] : indexValues(designCode))
        road.edit(index, element, value);
}

void fillIndex100(RoadTest& road)
{
    fillIndexValues(road, true);
}

void fillReport100(RoadTest& road)
{
    // Both records are looked up and checked before the first edit, so a missing one leaves
    // neither half filled.
    IPelna* control = road.first(REPORT_CONTROL);
    IPelna* report = road.first(REPORT_FILE);
    ASSERT_NE(control, nullptr);
    ASSERT_NE(report, nullptr);
    road.edit(control, "適用要領基準", "土木201108-01");
    road.edit(report, "報告書名", "第1編 設計報告書");
    road.edit(report, "報告書ファイル作成ソフトウェア名", "PDF作成ソフト");
}

// Answers `output` even when no project could be made, so a caller must not take the path as proof
// of an image. After that point failures are only recorded and the later steps still run, unlike
// in startRoad, which stops at the first one.
fs::path RoadTest::runRoad(const Road& road, const fs::path& output)
{
    if (!newProject(road.selection)) {
        ADD_FAILURE() << road.name << ": no new project";
        return output;
    }
    if (road.prepare)
        road.prepare(*this);
    EXPECT_TRUE(registerFiles(road)) << road.name;
    if (road.fill)
        road.fill(*this);
    // progressTitles grows over the whole test. Remembering its length lets a second run in the
    // same test compare only the titles it added itself.
    const std::size_t shown = progressTitles.size();
    std::vector<std::string> errors;
    std::vector<std::string> notices;
    for (const brisco::CheckResult& finding : check(road.specIds)) {
        if (finding.mark == "×")
            errors.push_back(finding.item + ": " + finding.kind + " " + finding.message);
        else if (finding.mark == "△")
            notices.push_back(finding.item + ": " + finding.kind + " " + finding.message);
    }
    // Errors must be absent altogether, while notices need only include the row's own: a further
    // notice passes unremarked.
    EXPECT_EQ(errors, std::vector<std::string>{}) << road.name;
    for (const std::string& notice : road.notices)
        EXPECT_NE(std::find(notices.begin(), notices.end(), notice), notices.end()) << road.name << ": " << notice;
    EXPECT_TRUE(writeImage(road.specIds, output)) << road.name;
    EXPECT_EQ(std::vector<std::string>(progressTitles.begin() + static_cast<std::ptrdiff_t>(shown), progressTitles.end()),
              (std::vector<std::string>{"データチェック中...", "イメージ作成中..."}));
    expectImage(road, output);
    return output;
}

bool RoadTest::startRoad(const Road& road)
{
    if (!newProject(road.selection))
        return false;
    if (road.prepare)
        road.prepare(*this);
    if (!registerFiles(road))
        return false;
    if (road.fill)
        road.fill(*this);
    // `prepare` and `fill` return nothing, so an ASSERT that failed inside them shows only here. A
    // failed EXPECT does not make the answer false.
    return !HasFatalFailure();
}

bool RoadTest::registerFiles(const Road& road)
{
    for (const FolderFile& file : road.files) {
        // `first` finds the guideline's folder, and a sub-folder name then narrows it to that
        // child. If either is missing the registration stops, and the files registered before it
        // stay in the project.
        IPelna* folder = first(file.folder);
        if (folder && !file.subFolder.empty())
            folder = childNamed(folder, file.subFolder);
        if (!folder)
            return false;
        auto* bag = new veltro::CommandParameter({PRODUCT, 24682, 1});
        bag->setParameter("Path", new std::string(file.generate(home / "source").string()), nullptr);
        bag->setTarget(new unsigned(folder->getID()));
        if (!veltro::processCommandWithParameter(24682, bag))
            return false;
        // What one registration left in the queue is handled before the next file is sent.
        settle();
    }
    return true;
}

// Demands that the element holds exactly what was typed. For a value the program may refuse or
// change, use editAsTyped and compare its answer.
void RoadTest::edit(IPelna* object, const std::string& element, const std::string& value)
{
    EXPECT_EQ(editAsTyped(object, element, value), value) << element;
}

std::string RoadTest::editAsTyped(IPelna* object, const std::string& element, const std::string& value)
{
    // A repeated element is edited in its first occurrence, as in the grid's first row of it.
    const bool repeated = recordOf(object).isRepeatData(element);
    auto* bag = new veltro::CommandParameter({PRODUCT, 32771, 0});
    bag->setTarget(new unsigned(object->getID()));
    bag->setParameter("ElementName", new std::string(element), nullptr);
    bag->setParameter("ElementData", new std::string(value), nullptr);
    if (repeated)
        bag->setParameter("GeneralInt", new int(0), nullptr);
    request(32771, bag);
    // The record is fetched again after the request, so the answer is what the program kept, not
    // what was sent. A repeated element is read at index 0, the occurrence that was edited.
    return repeated ? recordOf(object).getRepeatData(element, 0) : recordOf(object).getData(element);
}

std::vector<brisco::CheckResult> RoadTest::findingsOf(const std::function<void()>& run)
{
    // The change manager owns the subject; it collects the findings that the worker sends.
    auto* results = new veltro::DataCheckResultSubject(PRODUCT);
    // The filter is set before the subject is appended, and the subject before `run` starts, so
    // that no finding arrives ahead of them.
    results->setFilter(results->createFilter());
    auto* changes = dynamic_cast<veltro::ChangeManager*>(brisco::CoreMain::getManager({PRODUCT, 103}));
    if (!changes || !changes->appendSubject(results)) {
        ADD_FAILURE() << "no change manager";
        return {};
    }
    run();
    // The check's worker posts its end row before it closes the progress dialog: the row waits in
    // the queue when the command returns, and would reach the next check's subject instead.
    settle();
    // The findings are copied out before the subject is removed, because the change manager owns
    // it and the pointer must not be used afterwards.
    std::vector<brisco::CheckResult> findings = results->getObjects();
    changes->removeSubject(results);
    return findings;
}

std::vector<brisco::CheckResult> RoadTest::check(const std::vector<unsigned>& specIds)
{
    return findingsOf([&] {
        auto* bag = new veltro::CommandParameter({PRODUCT, 24877, 0});
        bag->setTarget(new unsigned(first(0)->getID()));
        bag->setParameter("GeneralBool", new bool(true), nullptr);
        // One ObjectID is set for each guideline that has an object in the project; an id without
        // one is passed over silently, so the check then covers fewer guidelines than were asked
        // for.
        for (unsigned spec : specIds) {
            if (IPelna* guideline = first(spec))
                bag->setParameter("ObjectID", new unsigned(guideline->getID()), nullptr);
        }
        // The driver has to be in scope while the command runs: the command opens its progress
        // dialog modally and would otherwise wait for a user.
        pelna::mfc::ModalDriverScope driver([&](CDialog& shown) { answerDialogs(shown); });
        EXPECT_TRUE(veltro::processCommandWithParameter(24877, bag));
    });
}

bool RoadTest::writeImage(const std::vector<unsigned>& specIds, const fs::path& output, std::int64_t mediaSize,
                          std::vector<std::string>* messages, bool checkFirst)
{
    fs::create_directories(output);
    brisco::IMAGE_INFO info;
    info.outputFolder = output.string();
    // Zero or a negative size means the default: 650 * 1048576 = 681574400 bytes.
    info.mediaSize = mediaSize > 0 ? mediaSize : 650LL * MIB;
    info.charCode = 1;
    info.specIDs.assign(specIds.begin(), specIds.end());
    info.startMediaNo = 1;
    info.optionIDs = {1, 2, 4};
    if (checkFirst)
        info.optionIDs.push_back(5);
    auto* image = new veltro::CommandParameter({PRODUCT, 24977, 0});
    image->setParameter("ImageInfomation", new brisco::IMAGE_INFO(info), veltro::CommandParameter::defaultDeleteFunc);
    // answerDialogs files its listing under imageOutput, so this is set before the command.
    // Erasing the old entry keeps a second image in the same folder from being judged by the
    // listing of the first.
    imageOutput = output;
    filesWhenImageDone.erase(output);
    pelna::ScriptedMessageBox boxes;
    pelna::mfc::ModalDriverScope driver([&](CDialog& shown) { answerDialogs(shown); });
    const bool written = veltro::processCommandWithParameter(24977, image);
    // The texts are appended; what `messages` already held stays.
    for (const auto& box : boxes.shown()) {
        if (messages)
            messages->push_back(box.text);
    }
    return written;
}

void RoadTest::expectImage(const Road& road, const fs::path& output)
{
    EXPECT_EQ(filesOf(output), road.imageFiles) << road.name;
    // Done means every file is there: nothing appears once the user has closed the progress.
    EXPECT_EQ(filesWhenImageDone[output], road.imageFiles) << road.name;
    if (!road.log.empty()) {
        // A log that is missing or does not decode counts as empty text and so fails against the
        // row's log.
        EXPECT_EQ(cp932::toUtf8(readFile(output / "DISK01" / "PelnaLog.CSV")).value_or(""), road.log) << road.name;
    }
    const std::string index = cp932::toUtf8(readFile(output / "DISK01" / "INDEX_D.XML")).value_or("");
    EXPECT_NE(index.find("<メディア番号>1</メディア番号>"), std::string::npos);
    EXPECT_NE(index.find("<メディア総枚数>1</メディア総枚数>"), std::string::npos);
    // Counts the management files actually validated. Without it, an image in which the loop
    // skipped every file would pass.
    int found = 0;
    for (const std::string& name : filesOf(output)) {
        const fs::path file = output / name;
        // a boring's exchange data file is data of its own kind, without a DTD of 1.00 and 1.20; a
        // soil-test result list of 1.00 and 1.10 has no published DTD
        const bool listWithoutDtd = file.parent_path().filename() == "TEST" && file.filename() == "STLIST.XML" &&
                                    !fs::exists(file.parent_path() / "ST0210.DTD");
        if (file.extension() != ".XML" || file.parent_path().filename() == "DATA" || listWithoutDtd)
            continue;
        ++found;
        // rfind with position 0 tests only the start of the file: the declaration must be its very
        // first bytes.
        EXPECT_EQ(readFile(file).rfind("<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>", 0), 0u) << file;
        EXPECT_EQ(testsupport::runProgram({"xmllint", "--valid", "--noout", file.string()}), 0) << file;
    }
    EXPECT_GT(found, 0) << "no management file in " << output;
}

void RoadTest::saveAndReopen(const fs::path& project)
{
    auto* save = new veltro::CommandParameter({PRODUCT, 24580, 0});
    save->setParameter("Path", new std::string(project.string()), nullptr);
    ASSERT_TRUE(veltro::processCommandWithParameter(24580, save));
    // The file is inspected as raw text before the project closes, so a wrong head is reported
    // even if opening it succeeds.
    const std::string saved = readFile(project);
    EXPECT_NE(saved.find("<pelnadata"), std::string::npos);
    EXPECT_NE(saved.find("version=\"4.0\""), std::string::npos);
    EXPECT_NE(saved.find("productID=\"1009\""), std::string::npos);
    closeProject();
    auto* open = new veltro::CommandParameter({PRODUCT, 24578, 0});
    open->setParameter("Path", new std::string(project.string()), nullptr);
    ASSERT_TRUE(veltro::processCommandWithParameter(24578, open));
    settle();
}

void RoadTest::closeProject()
{
    // The answer must be in place before the command asks whether to save. No tree observer
    // afterwards is the sign that the project is gone.
    pelna::ScriptedMessageBox closing({IDNO});
    menuCommand(24581);
    EXPECT_EQ(treeObserver(), nullptr);
}

void RoadTest::readBack(const fs::path& index)
{
    closeProject();
    // Set before the menu command, since answerDialogs hands this path to the file dialog that the
    // command opens.
    chosenFile = index.string();
    pelna::ScriptedMessageBox reading;
    {
        pelna::mfc::ModalDriverScope driver([&](CDialog& shown) { answerDialogs(shown); });
        menuCommand(24584);
    }
    // closeProject left no tree observer, so one that exists now belongs to the project made by
    // the read.
    EXPECT_NE(treeObserver(), nullptr) << "the read makes a new project";
    for (const auto& box : reading.shown())
        EXPECT_NE(box.text, "納品媒体読込を正常に終了することができませんでした。");
}

void RoadTest::expectSameImage(const fs::path& first, const fs::path& second)
{
    const std::set<std::string> files = filesOf(first);
    EXPECT_EQ(filesOf(second), files);
    for (const std::string& name : files) {
        if (fs::path(name).filename() == "PelnaLog.CSV") {
            EXPECT_EQ(logWithoutOriginalNames(second / name), logWithoutOriginalNames(first / name)) << name;
        } else {
            // Comparing inside EXPECT_TRUE keeps the contents of both files out of the failure
            // message, which names only the file.
            EXPECT_TRUE(readFile(second / name) == readFile(first / name)) << name << " differs";
        }
    }
}

Snapshot RoadTest::snapshot(bool deliveryNames, const std::set<std::string>& leftOut)
{
    Snapshot shot;
    // Without an open project the rows stay empty, and only the records are gathered.
    if (veltro::TreeObserver* observer = treeObserver(); observer && observer->getTreeCtrl()) {
        veltro::TreeListCtrl& tree = *observer->getTreeCtrl();
        walk(tree, tree.GetRootItem(), "", shot.rows);
        if (deliveryNames) {
            // Each row of a registered file by the node it shows, in the rows' order: files
            // registered under one name bear delivery names of their own.
            std::vector<IPelna*> shown;
            // Visits an item, then its children, then its next sibling. This must match the order
            // in which `walk` wrote the rows, since the two lists are paired by index; an item
            // without a node adds a null to keep them in step.
            const std::function<void(HTREEITEM)> collect = [&](HTREEITEM item) {
                for (; item; item = tree.GetNextSiblingItem(item)) {
                    brisco::TreeNode* node = observer->getSelectTreeNode(item);
                    shown.push_back(node ? node->getReference() : nullptr);
                    collect(tree.GetChildItem(item));
                }
            };
            collect(tree.GetRootItem());
            for (std::size_t at = 0; at < shown.size() && at < shot.rows.size(); ++at) {
                if (shown[at] && shown[at]->hasRole(brisco::ROLE_REALFILE)) {
                    std::string& row = shot.rows[at];
                    // Keeps the indentation, which shows the depth, and replaces the rest: "
                    // plan.pdf" becomes two spaces and the delivery name.
                    row = row.substr(0, row.find_first_not_of(' ')) + shown[at]->getImageName();
                }
            }
        }
    }
    for (IPelna* object : objects()) {
        if (object->hasRole(brisco::ROLE_XMLDATA)) {
            std::string record = std::to_string(object->getType().pelnaID) + " " + object->getImageName() + "\n";
            record += recordValues(object, leftOut);
            shot.records.push_back(record);
        }
    }
    return shot;
}

std::set<std::string> RoadTest::filesOf(const fs::path& folder)
{
    std::set<std::string> files;
    // With the error code, a folder that does not exist gives an empty set instead of an
    // exception.
    std::error_code missing;
    for (const auto& entry : fs::recursive_directory_iterator(folder, missing)) {
        if (entry.is_regular_file())
            files.insert(fs::relative(entry.path(), folder).string());
    }
    return files;
}

void RoadTest::answerDialogs(CDialog& shown)
{
    if (auto* progress = dynamic_cast<veltro::ProgressDlg*>(&shown)) {
        CString title;
        shown.GetWindowText(title);
        progressTitles.push_back(static_cast<const char*>(title));
        // The listing is taken before the dialog closes, so expectImage can tell files that were
        // there at the reported end from files that came later. Other progress dialogs, such as
        // the data check's, record only their title.
        finishProgress(*progress, [&] {
            if (std::string(title.GetString()) == "イメージ作成中..." && !imageOutput.empty())
                filesWhenImageDone[imageOutput] = filesOf(imageOutput);
        });
    } else if (auto* files = dynamic_cast<CFileDialog*>(&shown)) {
        files->selectPath(chosenFile.c_str());
        shown.EndDialog(IDOK);
    } else {
        CString caption;
        shown.GetWindowText(caption);
        otherDialogs.push_back(static_cast<const char*>(caption));
        // Clicking the button rather than ending the dialog directly lets the dialog's own OK
        // handling run.
        shown.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
    }
}

void RoadTest::registerThroughFileDialog(IPelna* target, const std::vector<std::string>& paths)
{
    selectInTree(target);
    // A driver of its own is needed because answerDialogs would choose the single chosenFile,
    // while this dialog takes several paths.
    pelna::mfc::ModalDriverScope driver([&](CDialog& shown) {
        if (auto* files = dynamic_cast<CFileDialog*>(&shown)) {
            files->selectPaths(paths);
            shown.EndDialog(IDOK);
        } else {
            answerDialogs(shown);
        }
    });
    menuCommand(FILE_REGISTER);
    settle();
}

}  // namespace apptest
