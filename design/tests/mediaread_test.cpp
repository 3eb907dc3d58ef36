// Reading a written delivery image back from the window: the media controller's roads through
// the file dialog, the folder choice, the next-medium request and the guideline competition, with
// the real index and report modules.

#include "core/runtime/ipelna.h"
#include "core/runtime/coremain.h"
#include "framework/dialogs/imagecreatedlg.h"
#include "framework/dialogs/imagereadselectdlg.h"
#include "framework/dialogs/insertfromdlg.h"
#include "framework/dialogs/speccompetitiondlg.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/controllermanager.h"
#include "framework/kernel/helpers.h"
#include "mediafixture.h"
#include "platform/mfc/ccmdtarget.h"
#include "platform/mfc/cfiledialog.h"
#include "platform/mfc/controlstyles.h"
#include "platform/win/scriptedmessagebox.h"
#include "testreset/testshared.h"

namespace fs = std::filesystem;
using namespace mediatest;

namespace {

constexpr unsigned IMAGE_READ = 24584;
constexpr unsigned DIRECT_READ = 32876;
const char* const READ_FAILED = "納品媒体読込を正常に終了することができませんでした。";

std::string windowText(CWnd* window)
{
    CString text;
    window->GetWindowText(text);
    return static_cast<const char*>(text);
}

// What the user saw and did in the dialogs of one read.
struct Seen {
    std::string fileTitle;
    std::vector<std::string> folderLines;
    std::vector<std::string> mediumPrompts;
    std::vector<std::string> competitionCaptions;
};

class MediaReadTest : public MediaFixture {
protected:
    // The private read folders left in the user's runtime folder, which a read removes when it ends.
    std::vector<fs::path> readFoldersLeft() const
    {
        std::vector<fs::path> left;
        std::error_code none;
        for (const auto& entry : fs::directory_iterator(root / "run", none))
            left.push_back(entry.path());
        return left;
    }

    // The user picks `chosen` in the read dialog, keeps every folder ticked, and gives `next` as
    // each further medium.
    pelna::mfc::ModalDriver user(const fs::path& chosen, std::vector<fs::path> further = {})
    {
        next = std::move(further);
        return [this, chosen](CDialog& shown) {
            if (auto* files = dynamic_cast<CFileDialog*>(&shown)) {
                seen.fileTitle = files->m_ofn.lpstrTitle ? files->m_ofn.lpstrTitle : "";
                files->selectPath(chosen.c_str());
                shown.EndDialog(IDOK);
            } else if (auto* folders = dynamic_cast<veltro::InsertFromDlg*>(&shown)) {
                auto* list = static_cast<CListBox*>(folders->GetDlgItem(veltro::InsertFromDlg::IDC_LIST_SELECTFOLDER));
                for (int i = 0; i < list->GetCount(); ++i) {
                    CString line;
                    list->GetText(i, line);
                    seen.folderLines.push_back(static_cast<const char*>(line));
                }
                folders->GetDlgItem(IDOK)->SendMessage(BM_CLICK);
            } else if (auto* medium = dynamic_cast<veltro::ImageReadSelectDlg*>(&shown)) {
                seen.mediumPrompts.push_back(windowText(medium->GetDlgItem(veltro::ImageReadSelectDlg::IDC_PROMPT)));
                if (next.empty()) {
                    shown.GetDlgItem(IDCANCEL)->SendMessage(BM_CLICK);
                    return;
                }
                medium->GetDlgItem(veltro::ImageReadSelectDlg::IDC_PATH)->SetWindowText(next.front().c_str());
                next.erase(next.begin());
                shown.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
            } else if (dynamic_cast<veltro::SpecCompetitionDlg*>(&shown)) {
                seen.competitionCaptions.push_back(windowText(&shown));
                shown.GetDlgItem(IDCANCEL)->SendMessage(BM_CLICK);
            } else {
                ADD_FAILURE() << "unexpected dialog";
                shown.EndDialog(IDCANCEL);
            }
        };
    }

    // Writes the project as an image, then leaves a new empty project open to read it into.
    fs::path imageBesideAnEmptyProject(long long mediaSize = 650LL * 1024 * 1024)
    {
        const fs::path medium = writeImage(mediaSize);
        removeProject();
        buildProject();
        openProject(true);
        return medium;
    }

    // Reads the medium's index file directly, its path given as text.
    LRESULT readDirectly(const fs::path& medium)
    {
        const std::string index = (medium / "INDEX_D.XML").string();
        return request(DIRECT_READ, index.c_str());
    }

    // Reads a spoilt medium: the failure is said, and the project and the read folder are as before.
    void expectAFailedRead(const fs::path& medium)
    {
        const ProjectSnapshot before = snapshot();
        pelna::mfc::ModalDriverScope driver(user({}));
        pelna::ScriptedMessageBox boxes;
        readDirectly(medium);
        ASSERT_FALSE(boxes.shown().empty());
        EXPECT_EQ(boxes.shown().back().text, READ_FAILED);
        EXPECT_EQ(snapshot(), before);
        EXPECT_EQ(readFoldersLeft(), std::vector<fs::path>{});
    }

    Seen seen;
    // The media still to give when asked for the next one.
    std::vector<fs::path> next;
};

// Reading one guideline kind needs the image reader of the project root's guideline too, which
// reads the user folders beside the kind's management file: every chosen kind is read.
TEST_F(MediaReadTest, anIndexFileChosenWithAProjectOpenListsItsManagementFilesInTheFolderChoice)
{
    fillProject();
    const fs::path medium = imageBesideAnEmptyProject();
    const ProjectSnapshot empty = snapshot();

    pelna::mfc::ModalDriverScope driver(user(medium / "INDEX_D.XML"));
    pelna::ScriptedMessageBox boxes;
    EXPECT_EQ(request(IMAGE_READ), 1);

    EXPECT_EQ(seen.fileTitle, "納品媒体読込");
    // One line per file that is there, though the master knows three index versions and four
    // report versions by the same file names: a file read more than once doubles its records.
    EXPECT_EQ(seen.folderLines,
              (std::vector<std::string>{"INDEX_D.XML (業務管理ファイル)", "REPORT.XML (報告書)"}));
    for (const auto& box : boxes.shown())
        EXPECT_NE(box.text, READ_FAILED);
    EXPECT_NE(snapshot(), empty) << "the chosen kinds are read into the project";
    EXPECT_EQ(readFoldersLeft(), std::vector<fs::path>{});
}

// The folder choice finds the management files beside the chosen one as the medium shows them:
// in lower case on a plain disc, and never through a link.
TEST_F(MediaReadTest, theFolderChoiceListsTheFilesOfALowerCaseMediumAndNoneReachedThroughALink)
{
    fillProject();
    const fs::path medium = imageBesideAnEmptyProject();
    fs::rename(medium / "INDEX_D.XML", medium / "index_d.xml");
    fs::rename(medium / "REPORT" / "REPORT.XML", medium / "REPORT" / "report.xml");
    fs::rename(medium / "REPORT", medium / "report");
    const std::vector<std::string> index(1, "INDEX_D.XML (業務管理ファイル)");
    std::vector<std::string> both = index;
    both.push_back("REPORT.XML (報告書)");
    {
        pelna::mfc::ModalDriverScope driver(user(medium / "index_d.xml"));
        pelna::ScriptedMessageBox boxes;
        request(IMAGE_READ);
        EXPECT_EQ(seen.folderLines, both);
    }

    const fs::path outside = root / "private" / "REPORT.XML";
    fs::create_directories(outside.parent_path());
    fs::rename(medium / "report" / "report.xml", outside);
    fs::create_symlink(outside, medium / "report" / "REPORT.XML");
    seen = Seen();
    pelna::mfc::ModalDriverScope driver(user(medium / "index_d.xml"));
    pelna::ScriptedMessageBox boxes;
    request(IMAGE_READ);
    EXPECT_EQ(seen.folderLines, index);
}

TEST_F(MediaReadTest, aMediumNamedAtStartUpIsReadWholeIntoTheSameProjectAndTitlesTheWindow)
{
    fillProject();
    const ProjectSnapshot before = snapshot();
    ASSERT_EQ(before.reports.size(), 2u);
    EXPECT_EQ(before.reports[0][1], "REPORT01.PDF");
    EXPECT_EQ(before.index[0], "○○川流域治水計画業務");
    const fs::path medium = imageBesideAnEmptyProject();

    pelna::mfc::ModalDriverScope driver(user({}));
    pelna::ScriptedMessageBox boxes;
    veltro::CommandParameter bag({PRODUCT, DIRECT_READ, 0});
    bag.setParameter("Path", new std::string((medium / "INDEX_D.XML").string()), nullptr);
    EXPECT_EQ(request(DIRECT_READ, &bag), 1);

    EXPECT_EQ(snapshot(), before);
    EXPECT_TRUE(seen.mediumPrompts.empty()) << "a single medium asks for no other";
    EXPECT_EQ(windowText(frame), medium.string() + "/INDEX_D.XML");
    EXPECT_GE(frame->refreshes, 1);
    EXPECT_EQ(readFoldersLeft(), std::vector<fs::path>{});
    for (const auto& box : boxes.shown())
        EXPECT_NE(box.text, READ_FAILED);
}

TEST_F(MediaReadTest, eachFurtherMediumIsAskedForWithItsNumberAndAllAreRead)
{
    fillProject();
    const ProjectSnapshot before = snapshot();
    const fs::path medium = writeImage(6 * 1024);
    std::vector<fs::path> further;
    std::vector<std::string> prompts;
    for (int n = 2; fs::exists(medium.parent_path() / ("DISK0" + std::to_string(n))); ++n) {
        further.push_back(medium.parent_path() / ("DISK0" + std::to_string(n)) / "INDEX_D.XML");
        prompts.push_back("メディア番号[" + std::to_string(n) + "]のディスクをセットしてください。");
    }
    ASSERT_GE(further.size(), 1u) << "the image spans several media";
    removeProject();
    buildProject();
    openProject(true);

    pelna::mfc::ModalDriverScope driver(user({}, further));
    pelna::ScriptedMessageBox boxes;
    EXPECT_EQ(readDirectly(medium), 1);

    EXPECT_EQ(seen.mediumPrompts, prompts);
    EXPECT_EQ(snapshot(), before);
    for (const auto& box : boxes.shown())
        EXPECT_NE(box.text, READ_FAILED);
}

TEST_F(MediaReadTest, cancellingTheNextMediumReadsNothingAndRemovesTheCollectedFiles)
{
    fillProject();
    const fs::path medium = imageBesideAnEmptyProject(6 * 1024);
    const ProjectSnapshot empty = snapshot();

    pelna::mfc::ModalDriverScope driver(user({}));
    pelna::ScriptedMessageBox boxes;
    readDirectly(medium);

    EXPECT_EQ(seen.mediumPrompts.size(), 1u);
    EXPECT_EQ(snapshot(), empty);
    EXPECT_EQ(readFoldersLeft(), std::vector<fs::path>{});
}

TEST_F(MediaReadTest, aBrokenIndexFileIsReportedAndLeavesTheProjectAsItWas)
{
    fillProject();
    const fs::path medium = imageBesideAnEmptyProject();
    writeFile(medium / "INDEX_D.XML", "<?xml version=\"1.0\"?>\n<INDEX><broken");
    expectAFailedRead(medium);
}

TEST_F(MediaReadTest, anIndexFileWhoseBodyIsCutIsReportedAndLeavesTheProjectAsItWas)
{
    fillProject();
    const fs::path medium = imageBesideAnEmptyProject();
    const std::string text = readFile(medium / "INDEX_D.XML");
    writeFile(medium / "INDEX_D.XML", text.substr(0, text.size() / 2));
    expectAFailedRead(medium);
}

// A medium whose index file, or another management file, is of an edition no guideline here
// reads: the read stops naming the file and its edition, and nothing of the medium is taken in
// (a management file taken for a user's file would be left out of every image written again).
TEST_F(MediaReadTest, aManagementFileOfANewerEditionStopsTheReadNamingTheFileAndItsEdition)
{
    struct Case {
        const char* file;
        const char* dtd;
        const char* newer;
        const char* version;
        const char* expected;
    };
    const Case cases[] = {
        {"INDEX_D.XML", "INDE_D01.DTD", "INDE_D05.DTD", "05",
         "〔INDEX_D.XML〕は、このプログラムが読み込めない版（DTD_version「05」、INDE_D05.DTD）の管理ファイルです。\n"
         "読込みを中止します。"},
        // REPORT 1.00 names no version of its own: its DTD tells the edition.
        {"REPORT/REPORT.XML", "REP01.DTD", "REP09.DTD", "09",
         "〔REPORT/REPORT.XML〕は、このプログラムが読み込めない版（REP09.DTD）の管理ファイルです。\n"
         "読込みを中止します。"},
    };
    fillProject();
    const fs::path medium = imageBesideAnEmptyProject();
    const ProjectSnapshot empty = snapshot();
    for (const Case& one : cases) {
        const std::string written = readFile(medium / one.file);
        std::string text = pelnatest::replaced(written, one.dtd, one.newer);
        text = pelnatest::replaced(text, "DTD_version=\"[^\"]*\"", std::string("DTD_version=\"") + one.version + "\"");
        ASSERT_NE(text, written) << one.file;
        writeFile(medium / one.file, text);
        pelna::mfc::ModalDriverScope driver(user({}));
        pelna::ScriptedMessageBox boxes;
        readDirectly(medium);
        ASSERT_EQ(boxes.shown().size(), 1u) << one.file;
        EXPECT_EQ(boxes.shown()[0].text, one.expected);
        EXPECT_TRUE(boxes.shown()[0].type & MB_ICONWARNING);
        EXPECT_EQ(snapshot(), empty) << one.file;
        EXPECT_EQ(readFoldersLeft(), std::vector<fs::path>{}) << one.file;
        writeFile(medium / one.file, written);
    }
}

TEST_F(MediaReadTest, aPathThatIsNoIndexFileIsNotReadDirectly)
{
    openProject(true);
    const ProjectSnapshot empty = snapshot();
    pelna::mfc::ModalDriverScope driver(user({}));
    for (const char* path : {"/tmp/x/INDEX_D.XML.BAK", "/tmp/x/a.qds"})
        EXPECT_EQ(request(DIRECT_READ, path), 0) << path;
    EXPECT_EQ(request(DIRECT_READ, nullptr), 0);
    veltro::CommandParameter bag({PRODUCT, DIRECT_READ, 0});
    bag.setParameter("Path", new std::string("/tmp/x/a.qds"), nullptr);
    EXPECT_EQ(request(DIRECT_READ, &bag), 0) << "a bag's path is a path like the text";
    EXPECT_EQ(snapshot(), empty);
}

TEST_F(MediaReadTest, theImageCommandIsOfferedOnlyWithAProjectOpenAndItsDialogCancelledWritesNothing)
{
    auto* target = dynamic_cast<veltro::ControllerManager*>(
        brisco::CoreMain::getManager({PRODUCT, veltro::ControllerManager::MANAGER_ID}));
    ASSERT_NE(target, nullptr);
    for (bool open : {false, true}) {
        openProject(open);
        CCmdUI item;
        item.m_nID = 24977;
        EXPECT_TRUE(target->OnCmdMsg(24977, -1, &item, nullptr));
        EXPECT_EQ(item.enabled(), open ? TRUE : FALSE) << open;
        CCmdUI read;
        read.m_nID = IMAGE_READ;
        EXPECT_FALSE(target->OnCmdMsg(IMAGE_READ, -1, &read, nullptr)) << "24584 stays enabled";
    }
    bool shown = false;
    pelna::mfc::ModalDriverScope driver([&](CDialog& dialog) {
        shown = dynamic_cast<veltro::ImageCreateDlg*>(&dialog) != nullptr;
        dialog.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(request(24977), 1);
    EXPECT_TRUE(shown);
    EXPECT_FALSE(fs::exists(root / "out"));
}

TEST_F(MediaReadTest, theReadCommandsThatStandInTheTableChangeNothing)
{
    fillProject();
    const ProjectSnapshot before = snapshot();
    auto* bag = new veltro::CommandParameter({PRODUCT, IMAGE_READ, 0});
    bag->setParameter("Path", new std::string("/nowhere/INDEX_D.XML"), nullptr);
    EXPECT_TRUE(veltro::processCommandWithParameter(IMAGE_READ, bag));
    EXPECT_FALSE(veltro::processCommandWithParameter(32832, new veltro::CommandParameter({PRODUCT, 32832, 0})));
    EXPECT_EQ(snapshot(), before);

    brisco::CoreMain::appendManager({PRODUCT, MediaWindowManager::MANAGER_ID}, nullptr);
    windows = nullptr;
    EXPECT_FALSE(veltro::processCommandWithParameter(IMAGE_READ, new veltro::CommandParameter({PRODUCT, IMAGE_READ, 0})))
        << "without the window manager";
}

// An image-load master that does not read: nothing can say which guideline a medium follows.
class UnreadableLoadMasterTest : public MediaReadTest {
protected:
    void editMasters(const fs::path& user) override { writeFile(user / "IMAGELOAD.XML", "<?xml version=\"1.0\"?>\n<loadmap"); }
};

TEST_F(UnreadableLoadMasterTest, aMediumReadWithoutTheImageLoadMasterIsReportedAndLeavesTheProjectAsItWas)
{
    fillProject();
    const fs::path medium = imageBesideAnEmptyProject();
    expectAFailedRead(medium);
}

// Every version of the report guideline depends on the index guideline; `loadAlone` says whether
// a report folder may be read without it.
class ReportDependsOnIndexTest : public MediaReadTest {
protected:
    virtual bool loadAlone() const { return false; }
    void editMasters(const fs::path& user) override
    {
        const fs::path master = user / "schema" / "REPORT" / "STRUCT.XML";
        const std::string dependency = std::string("\n  ><dependency parent=\"1001\" load=\"") +
                                       (loadAlone() ? "true" : "false") + "\"></dependency";
        const std::string text = pelnatest::replaced(readFile(master), "(target=\"1\")", "$1" + dependency);
        ASSERT_NE(text, readFile(master));
        writeFile(master, text);
    }
    // The user chooses `file` of the medium in the read dialog while the project is open.
    LRESULT readPart(const fs::path& file)
    {
        pelna::mfc::ModalDriverScope driver(user(file));
        return request(IMAGE_READ);
    }
};

class ReportLoadableAloneTest : public ReportDependsOnIndexTest {
protected:
    bool loadAlone() const override { return true; }
};

TEST_F(ReportDependsOnIndexTest, aReportFileChosenAloneIsRefusedBeforeTheFolderChoice)
{
    fillProject();
    const fs::path medium = imageBesideAnEmptyProject();
    const ProjectSnapshot empty = snapshot();
    pelna::ScriptedMessageBox boxes;
    EXPECT_EQ(readPart(medium / "REPORT" / "REPORT.XML"), 0);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, "依存関係があるため、単独での読込みはできません。");
    EXPECT_TRUE(seen.folderLines.empty()) << "no folder choice";
    EXPECT_EQ(snapshot(), empty);
}

// The report folder's lines stay out of the choice once the index file it depends on is listed.
TEST_F(ReportDependsOnIndexTest, anIndexFileListsOnlyItsOwnLinesWhenTheReportDependsOnIt)
{
    fillProject();
    const fs::path medium = imageBesideAnEmptyProject();
    pelna::ScriptedMessageBox boxes;
    readPart(medium / "INDEX_D.XML");
    EXPECT_EQ(seen.folderLines, (std::vector<std::string>{"INDEX_D.XML (業務管理ファイル)"}));
}

TEST_F(ReportLoadableAloneTest, aReportFileLoadableAloneGetsTheFolderChoiceWithItsLines)
{
    fillProject();
    const fs::path medium = imageBesideAnEmptyProject();
    pelna::ScriptedMessageBox boxes;
    readPart(medium / "REPORT" / "REPORT.XML");
    EXPECT_EQ(seen.folderLines, std::vector<std::string>(1, "REPORT.XML (報告書)"));
    for (const auto& box : boxes.shown())
        EXPECT_NE(box.text, "依存関係があるため、単独での読込みはできません。");
}

// The image-load entry of the index file names a version that is no longer a target.
class IndexVersionNoTargetTest : public MediaReadTest {
protected:
    void editMasters(const fs::path& user) override
    {
        const fs::path master = user / "schema" / "INDEX" / "STRUCT.XML";
        const std::string text = pelnatest::replaced(
            readFile(master), "(<DEF_2001_8 name=\"INDEX 1.00\" lib=\"rules_index_100.so\" target=)\"1\"",
            "$1\"0\"");
        ASSERT_NE(text, readFile(master));
        writeFile(master, text);
    }
};

TEST_F(IndexVersionNoTargetTest, aMediumOfAVersionThatIsNoTargetIsRefusedWithAWarning)
{
    fillProject();
    const fs::path medium = imageBesideAnEmptyProject();
    const ProjectSnapshot empty = snapshot();
    pelna::mfc::ModalDriverScope driver(user({}));
    pelna::ScriptedMessageBox boxes;
    EXPECT_EQ(readDirectly(medium), 1) << "the request was served";
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, "読込み対象の要領・基準で作成した管理ファイルではありません。\n読込みを中止します。");
    EXPECT_TRUE(boxes.shown()[0].type & MB_ICONWARNING);
    EXPECT_EQ(snapshot(), empty);
    EXPECT_EQ(readFoldersLeft(), std::vector<fs::path>{});
}

// A second image-load entry for INDEX_D.XML 1.0: the versions of the index file compete.
class CompetingIndexTest : public MediaReadTest {
protected:
    void editMasters(const fs::path& user) override
    {
        const fs::path master = user / "IMAGELOAD.XML";
        std::string text = readFile(master);
        const std::string entry = "<loadmapitem>\n    <管理ファイル名>INDEX_D.XML</管理ファイル名>\n"
                                  "    <DTDファイル名>INDE_D01.DTD</DTDファイル名>\n";
        const std::size_t at = text.find(entry);
        ASSERT_NE(at, std::string::npos);
        const std::size_t end = text.find("</loadmapitem>", at) + std::string("</loadmapitem>").size();
        const std::string twin =
            pelnatest::replaced(text.substr(at, end - at), "<SPEC>DEF_2001_8</SPEC>", "<SPEC>DEF_2004_6</SPEC>");
        text.insert(end, "\n  " + twin);
        writeFile(master, text);
    }
};

// Asked once: the closing pass over the collected files binds the same file through the choice.
TEST_F(CompetingIndexTest, theGuidelineCompetitionDialogIsShownOnceAndItsCancelIsConfirmed)
{
    fillProject();
    const fs::path medium = imageBesideAnEmptyProject();

    pelna::mfc::ModalDriverScope driver(user({}));
    pelna::ScriptedMessageBox boxes({IDYES});
    readDirectly(medium);

    EXPECT_EQ(seen.competitionCaptions, (std::vector<std::string>{"「要領・基準」の競合"}));
    ASSERT_FALSE(boxes.shown().empty());
    EXPECT_EQ(boxes.shown().front().text, "「要領・基準」の競合の選択をキャンセルしますか？");
    EXPECT_EQ(boxes.shown().front().caption, "確認");
    EXPECT_EQ(readFoldersLeft(), std::vector<fs::path>{});
}

// Two image-load entries for REPORT.XML 1.0 that depend on the index guideline: the report file
// takes the version of the index file bound before it.
class DependentReportTest : public MediaReadTest {
protected:
    void editMasters(const fs::path& user) override
    {
        const fs::path master = user / "IMAGELOAD.XML";
        std::string text = readFile(master);
        const std::string entry = "<loadmapitem>\n    <管理ファイル名>REPORT.XML</管理ファイル名>\n"
                                  "    <DTDファイル名>REP01.DTD</DTDファイル名>\n";
        const std::size_t at = text.find(entry);
        ASSERT_NE(at, std::string::npos);
        const std::size_t end = text.find("</loadmapitem>", at) + std::string("</loadmapitem>").size();
        std::string own = pelnatest::replaced(text.substr(at, end - at), "<DEPENDENCY>0</DEPENDENCY>",
                                             "<DEPENDENCY>1001</DEPENDENCY>");
        const std::string twin = pelnatest::replaced(own, "<SPEC>DEF_2001_8</SPEC>", "<SPEC>DEF_2003_3</SPEC>");
        text.replace(at, end - at, twin + "\n  " + own);
        writeFile(master, text);
    }
};

TEST_F(DependentReportTest, aDependentFileTakesItsParentsVersionWithoutAsking)
{
    fillProject();
    const ProjectSnapshot before = snapshot();
    const fs::path medium = imageBesideAnEmptyProject();

    pelna::mfc::ModalDriverScope driver(user({}));
    pelna::ScriptedMessageBox boxes;
    EXPECT_EQ(readDirectly(medium), 1);

    EXPECT_TRUE(seen.competitionCaptions.empty());
    EXPECT_EQ(snapshot(), before) << "REPORT is read as REPORT 1.00, the index file's version";
}

}  // namespace
