// The main road, as the user walks it through the menus and dialogs of the
// program started in this process: a new project of INDEX 1.00 and REPORT
// 1.00, a PDF registered into REPORT, its record edited with undo and redo,
// the data check, the delivery image from dialog 180 with PelnaLog.CSV, the
// project file saved and opened again, and DISK01 read back.

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>

#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
#include <QWidget>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "app/corvelapp.h"
#include "app/mainframe.h"
#include "apptestenvironment.h"
#include "programfixture.h"
#include "framework/tests/imagedialoguser.h"
#include "core/masters/commonmastermanager.h"
#include "core/masters/commonmasteroperator.h"
#include "core/masters/masterdata.h"
#include "core/masters/mastertype.h"
#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treenode.h"
#include "framework/dialogs/imagecreatedlg.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/icommand.h"
#include "framework/kernel/windowmanager.h"
#include "framework/panes/progressdlg.h"
#include "framework/panes/treelistctrl.h"
#include "framework/panes/treeobserver.h"
#include "framework/xmlinput/xmlinputview.h"
#include "platform/mfc/afxwin.h"
#include "platform/mfc/cdialog.h"
#include "platform/mfc/cfiledialog.h"
#include "platform/mfc/clistbox.h"
#include "platform/mfc/ctreectrl.h"
#include "platform/mfc/widgetpeer.h"
#include "platform/text/cp932.h"
#include "platform/win/message.h"
#include "platform/win/scriptedmessagebox.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using brisco::IPelna;
using brisco::TreeNode;
using namespace apptest;

constexpr int OPTION_LIST = 1033;

int run(std::vector<std::string> arguments)
{
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    int status = 0;
    if (::posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0 ||
        ::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

// What must survive the project file and the medium.
struct Snapshot {
    std::vector<std::string> rows;
    std::vector<std::vector<std::string>> reports;
    bool operator==(const Snapshot&) const = default;
};

void PrintTo(const Snapshot& shot, std::ostream* out)
{
    *out << ::testing::PrintToString(shot.rows) << " " << ::testing::PrintToString(shot.reports);
}

// Waits for the worker, then closes its progress dialog as the user does.
void finishProgress(veltro::ProgressDlg& progress)
{
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (!progress.isDone() && std::chrono::steady_clock::now() < limit) {
        pelna::pumpMessages();
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_TRUE(progress.isDone());
    progress.GetDlgItem(IDCANCEL)->SendMessage(BM_CLICK);
}

class AcceptanceRun : public ProgramTest {
protected:
    void SetUp() override
    {
        makeHome("/tmp/pelna-acceptance-XXXXXX", {"out", "bin"});
        // The desktop's opener records what it is asked to open.
        std::ofstream(home / "bin" / "xdg-open") << "#!/bin/sh\nprintf '%s\\n' \"$@\" >> \"" + (home / "opened").string() +
                                                       "\"\n";
        fs::permissions(home / "bin" / "xdg-open", fs::perms::owner_all);
        savedPath = std::getenv("PATH") ? std::getenv("PATH") : "";
        ::setenv("PATH", ((home / "bin").string() + ":" + savedPath).c_str(), 1);
        ASSERT_NO_FATAL_FAILURE(startProgram());
        frame->MoveWindow(0, 0, 1000, 700);
    }

    void TearDown() override
    {
        closeProgram();
        ::setenv("PATH", savedPath.c_str(), 1);
        if (const char* keep = std::getenv("PELNA_ACCEPTANCE_OUTPUT")) {
            std::error_code ignored;
            fs::create_directories(keep, ignored);
            fs::copy(home / "out", keep, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ignored);
            fs::copy_file(home / "project.qds", fs::path(keep) / "project.qds", fs::copy_options::overwrite_existing,
                          ignored);
        }
        removeHome();
    }

    Snapshot snapshot()
    {
        Snapshot shot;
        if (veltro::TreeObserver* observer = treeObserver(); observer && observer->getTreeCtrl())
            walk(*observer->getTreeCtrl(), observer->getTreeCtrl()->GetRootItem(), "", shot.rows);
        for (IPelna* report : all(REPORT_FILE))
            shot.reports.push_back({report->getImageName(), recordOf(report).getData("報告書ファイル名"),
                                    recordOf(report).getData("報告書名")});
        return shot;
    }

    // The answers of the user to every dialog of the road.
    void user(CDialog& shown)
    {
        if (auto* progress = dynamic_cast<veltro::ProgressDlg*>(&shown)) {
            CString title;
            shown.GetWindowText(title);
            progressTitles.push_back(static_cast<const char*>(title));
            finishProgress(*progress);
        } else if (auto* files = dynamic_cast<CFileDialog*>(&shown)) {
            files->selectPath(chosenFile.c_str());
            shown.EndDialog(IDOK);
        } else if (dynamic_cast<veltro::ImageCreateDlg*>(&shown)) {
            dialogtest::chooseFolder(shown, home / "out");
            auto* options = dynamic_cast<CCheckListBox*>(shown.GetDlgItem(OPTION_LIST));
            ASSERT_NE(options, nullptr);
            options->SetCheck(options->FindStringExact(-1, "PelnaLog.CSVを出力する"), 1);
            shown.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
        } else {
            CString caption;
            shown.GetWindowText(caption);
            otherDialogs.push_back(static_cast<const char*>(caption));
            shown.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
        }
    }

    // The medium the road writes: its files, management files and report.
    void expectImage(const fs::path& medium)
    {
        std::set<std::string> written;
        for (const auto& entry : fs::recursive_directory_iterator(medium.parent_path())) {
            if (entry.is_regular_file())
                written.insert(fs::relative(entry.path(), medium.parent_path()).string());
        }
        EXPECT_EQ(written, (std::set<std::string>{"DISK01/INDEX_D.XML", "DISK01/INDE_D01.DTD", "DISK01/INDE_D01.XSL",
                                                  "DISK01/REPORT/REPORT.XML", "DISK01/REPORT/REP01.DTD",
                                                  "DISK01/REPORT/REP01.XSL", "DISK01/REPORT/REPORT01.PDF",
                                                  "DISK01/PelnaLog.CSV"}));
        for (const fs::path& file : {medium / "INDEX_D.XML", medium / "REPORT" / "REPORT.XML"}) {
            const std::string xml = readFile(file);
            EXPECT_EQ(xml.rfind("<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>", 0), 0u) << file;
            EXPECT_EQ(run({"xmllint", "--valid", "--noout", file.string()}), 0) << file;
        }
        const std::string index = cp932::toUtf8(readFile(medium / "INDEX_D.XML")).value_or("");
        EXPECT_NE(index.find("<メディア番号>1</メディア番号>"), std::string::npos);
        EXPECT_NE(index.find("<メディア総枚数>1</メディア総枚数>"), std::string::npos);
        EXPECT_EQ(cp932::toUtf8(readFile(medium / "PelnaLog.CSV")).value_or(""),
                  "ファイル名,オリジナルファイル名,格納フォルダ,格納メディア番号\r\nREPORT01.PDF,設計報告書.pdf,REPORT,1\r\n");
    }

    // A one-page PDF in the source folder.
    // A new project of the index and report guidelines with one report file registered.
    IPelna* projectWithOneReport()
    {
        if (!newProject() || !first(REPORT_FOLDER))
            return nullptr;
        auto* registration = new veltro::CommandParameter({PRODUCT, 24682, 1});
        registration->setParameter("Path", new std::string(writePdf().string()), nullptr);
        registration->setTarget(new unsigned(first(REPORT_FOLDER)->getID()));
        if (!veltro::processCommandWithParameter(24682, registration))
            return nullptr;
        apptest::settle();
        return first(REPORT_FILE);
    }

    // The user double-clicks the object's row in the folder tree.
    void doubleClickInTree(IPelna* object)
    {
        selectInTree(object);
        veltro::TreeListCtrl* tree = treeObserver()->getTreeCtrl();
        RECT place{};
        ASSERT_TRUE(tree->GetItemRect(tree->GetSelectedItem(), &place, TRUE));
        ::SendMessage(tree->GetSafeHwnd(), WM_LBUTTONDBLCLK, 0x0001,
                      MAKELPARAM((place.left + place.right) / 2, (place.top + place.bottom) / 2));
        apptest::settle();
    }

    fs::path writePdf()
    {
        const fs::path pdf = home / "source" / "設計報告書.pdf";
        std::ofstream(pdf) << "%PDF-1.4\n1 0 obj << /Type /Catalog /Pages 2 0 R >> endobj\n"
                              "2 0 obj << /Type /Pages /Kids [3 0 R] /Count 1 >> endobj\n"
                              "3 0 obj << /Type /Page /Parent 2 0 R /MediaBox [0 0 200 200] >> endobj\n"
                              "trailer << /Root 1 0 R >>\n%%EOF\n";
        return pdf;
    }

    std::string chosenFile;
    std::vector<std::string> progressTitles;
    std::string savedPath;
    std::vector<std::string> otherDialogs;
};

TEST_F(AcceptanceRun, newProjectRegisterEditCheckImageSaveReopenAndReadTheMediumBack)
{
    // File > New: the guideline choice.
    {
        pelna::mfc::ModalDriverScope driver([&](CDialog& dialog) {
            tickFirstVersion(dialog, INDEX_FOLDER);
            tickFirstVersion(dialog, REPORT_FOLDER);
            dialog.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
        });
        menuCommand(24577);
    }
    ASSERT_NE(treeObserver(), nullptr);
    ASSERT_NE(first(REPORT_FOLDER), nullptr);

    // A PDF registered into REPORT from the menu's file dialog.
    const fs::path pdf = writePdf();
    selectInTree(first(REPORT_FOLDER));
    {
        chosenFile = pdf.string();
        pelna::mfc::ModalDriverScope driver([&](CDialog& shown) { user(shown); });
        request(24682, nullptr);
    }
    ASSERT_EQ(all(REPORT_FILE).size(), 1u);
    IPelna* report = first(REPORT_FILE);

    // Its record edited as the input grid sends it, undone and done again.
    auto edit = [&](const char* element, const char* value) {
        auto* bag = new veltro::CommandParameter({PRODUCT, 32771, 0});
        bag->setTarget(new unsigned(report->getID()));
        bag->setParameter("ElementName", new std::string(element), nullptr);
        bag->setParameter("ElementData", new std::string(value), nullptr);
        request(32771, bag);
    };
    edit("報告書名", "第1編 設計報告書");
    EXPECT_EQ(recordOf(report).getData("報告書名"), "第1編 設計報告書");
    menuCommand(24680);
    EXPECT_EQ(recordOf(report).getData("報告書名"), "");
    menuCommand(24681);
    EXPECT_EQ(recordOf(report).getData("報告書名"), "第1編 設計報告書");
    recordOf(first(2001)).setData("適用要領基準", "土木201108-01");

    // Data > Data check on the REPORT folder.
    selectInTree(first(REPORT_FOLDER));
    {
        pelna::mfc::ModalDriverScope driver([&](CDialog& shown) { user(shown); });
        menuCommand(24877);
    }
    EXPECT_EQ(progressTitles, (std::vector<std::string>{"データチェック中..."}));
    const Snapshot before = snapshot();

    // Image > Create image.
    pelna::ScriptedMessageBox boxes({IDYES});
    {
        pelna::mfc::ModalDriverScope driver([&](CDialog& shown) { user(shown); });
        menuCommand(24977);
    }
    std::vector<std::string> texts;
    for (const auto& box : boxes.shown())
        texts.push_back(box.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"データチェックが終了しました。\nこのまま処理を続けますか？",
                                               "イメージ作成が正常に終了しました。"}));
    EXPECT_EQ(progressTitles,
              (std::vector<std::string>{"データチェック中...", "データチェック中...", "イメージ作成中..."}));

    const fs::path medium = home / "out" / "DISK01";
    expectImage(medium);

    // File > Save as, then close and open it again.
    const fs::path project = home / "project.qds";
    chosenFile = project.string();
    {
        pelna::mfc::ModalDriverScope driver([&](CDialog& shown) { user(shown); });
        menuCommand(24580);
    }
    ASSERT_TRUE(fs::exists(project));
    const std::string saved = readFile(project);
    EXPECT_NE(saved.find("<pelnadata"), std::string::npos);
    EXPECT_NE(saved.find("version=\"4.0\""), std::string::npos);
    EXPECT_NE(saved.find("productID=\"1009\""), std::string::npos);
    {
        pelna::ScriptedMessageBox closing({IDNO});
        menuCommand(24581);
    }
    EXPECT_EQ(treeObserver(), nullptr);
    {
        pelna::mfc::ModalDriverScope driver([&](CDialog& shown) { user(shown); });
        menuCommand(24578);
    }
    EXPECT_EQ(snapshot(), before) << "after opening the project file again";

    // Close, and read the medium back from its index file.
    {
        pelna::ScriptedMessageBox closing({IDNO});
        menuCommand(24581);
    }
    EXPECT_EQ(treeObserver(), nullptr);
    chosenFile = (medium / "INDEX_D.XML").string();
    {
        pelna::ScriptedMessageBox reading;
        pelna::mfc::ModalDriverScope driver([&](CDialog& shown) { user(shown); });
        menuCommand(24584);
    }
    const Snapshot read = snapshot();
    EXPECT_EQ(read.reports, before.reports) << "after reading DISK01 back";
    // The tree is the same; the registered file is now the one on the medium, under its own name.
    std::vector<std::string> rows = before.rows;
    for (std::string& row : rows) {
        if (row == "    設計報告書.pdf")
            row = "    REPORT01.PDF";
    }
    EXPECT_EQ(read.rows, rows);
    EXPECT_EQ(otherDialogs, (std::vector<std::string>{"データチェック", "PDFチェックの設定", "PDFチェックの設定"}))
        << "the check dialog of Data > Data check, the PDF settings of each check";
}

// The same road without dialogs: each command gets its bag, as a script would run it; only the
// progress dialogs of the workers are shown. It writes the same medium.
TEST_F(AcceptanceRun, theHeadlessPassWithCommandBagsWritesTheSameMedium)
{
    ASSERT_TRUE(newProject());
    ASSERT_NE(first(REPORT_FOLDER), nullptr);

    auto* registration = new veltro::CommandParameter({PRODUCT, 24682, 1});
    registration->setParameter("Path", new std::string(writePdf().string()), nullptr);
    registration->setTarget(new unsigned(first(REPORT_FOLDER)->getID()));
    ASSERT_TRUE(veltro::processCommandWithParameter(24682, registration));
    IPelna* report = first(REPORT_FILE);
    ASSERT_NE(report, nullptr);
    auto* edit = new veltro::CommandParameter({PRODUCT, 32771, 0});
    edit->setTarget(new unsigned(report->getID()));
    edit->setParameter("ElementName", new std::string("報告書名"), nullptr);
    edit->setParameter("ElementData", new std::string("第1編 設計報告書"), nullptr);
    request(32771, edit);
    EXPECT_EQ(recordOf(report).getData("報告書名"), "第1編 設計報告書");
    recordOf(first(2001)).setData("適用要領基準", "土木201108-01");
    const Snapshot before = snapshot();

    pelna::mfc::ModalDriverScope driver([&](CDialog& shown) { user(shown); });
    auto* check = new veltro::CommandParameter({PRODUCT, 24877, 0});
    check->setTarget(new unsigned(first(0)->getID()));
    check->setParameter("GeneralBool", new bool(true), nullptr);
    check->setParameter("ObjectID", new unsigned(first(INDEX_FOLDER) ? first(INDEX_FOLDER)->getID() : 0), nullptr);
    check->setParameter("ObjectID", new unsigned(first(REPORT_FOLDER)->getID()), nullptr);
    EXPECT_TRUE(veltro::processCommandWithParameter(24877, check));

    brisco::IMAGE_INFO info;
    info.outputFolder = (home / "out").string();
    info.mediaSize = 650LL * 1048576;
    info.charCode = 1;
    info.specIDs = {INDEX_FOLDER, REPORT_FOLDER};
    info.startMediaNo = 1;
    info.optionIDs = {1, 2, 4};
    auto* image = new veltro::CommandParameter({PRODUCT, 24977, 0});
    image->setParameter("ImageInfomation", new brisco::IMAGE_INFO(info), veltro::CommandParameter::defaultDeleteFunc);
    pelna::ScriptedMessageBox boxes;
    EXPECT_TRUE(veltro::processCommandWithParameter(24977, image));
    EXPECT_EQ(progressTitles, (std::vector<std::string>{"データチェック中...", "イメージ作成中..."}));
    expectImage(home / "out" / "DISK01");

    const fs::path project = home / "project.qds";
    auto* save = new veltro::CommandParameter({PRODUCT, 24580, 0});
    save->setParameter("Path", new std::string(project.string()), nullptr);
    ASSERT_TRUE(veltro::processCommandWithParameter(24580, save));
    {
        pelna::ScriptedMessageBox closing({IDNO});
        menuCommand(24581);
    }
    auto* open = new veltro::CommandParameter({PRODUCT, 24578, 0});
    open->setParameter("Path", new std::string(project.string()), nullptr);
    ASSERT_TRUE(veltro::processCommandWithParameter(24578, open));
    apptest::settle();
    EXPECT_EQ(snapshot(), before);
}

// The tree controller takes the double click's bag and deletes it; the tree
// does not delete it again (the sanitizer build catches a second delete).
TEST_F(AcceptanceRun, aDoubleClickOnAFileWithTheDefaultOptionsAsksForAPreviewAndOpensNoXMLInputView)
{
    IPelna* report = projectWithOneReport();
    ASSERT_NE(report, nullptr);
    doubleClickInTree(report);
    for (const auto& entry : windows()->getWndList())
        EXPECT_NE(entry.type, 3u);
    EXPECT_TRUE(::IsWindow(frame->GetSafeHwnd()));
}

TEST_F(AcceptanceRun, doubleClickingAReportFileOpensTheXMLInputViewWhereTypingEditsItsRecordWithUndo)
{
    IPelna* report = projectWithOneReport();
    ASSERT_NE(report, nullptr);
    // The user has unticked the environment option that makes a double click preview the file.
    brisco::CommonMasterOperator environment(
        brisco::CoreMain::getCommonMasterManager(PRODUCT)->getMaster({PRODUCT, brisco::MT_CODE}), true);
    ASSERT_TRUE(environment.initData());
    std::vector<brisco::MasterData> options;
    environment.getData(options, "その他オプション", "");
    for (brisco::MasterData& option : options) {
        if (option.getParam(brisco::CommonMasterOperator::PRT_DATA).toString() == "1")
            option.setParam(brisco::CommonMasterOperator::PRT_CONDITION, "");
    }

    doubleClickInTree(report);

    CWnd* child = nullptr;
    for (const auto& entry : windows()->getWndList()) {
        if (entry.type == 3)
            child = entry.window;
    }
    ASSERT_NE(child, nullptr);
    auto* view = dynamic_cast<veltro::XMLInputView*>(child->GetDlgItem(AFX_IDW_PANE_FIRST));
    ASSERT_NE(view, nullptr);
    CGrid* grid = view->getGrid();
    ASSERT_NE(grid, nullptr);
    long title = -1;
    for (long row = 1; row < grid->GetRows(); ++row) {
        const GridValue data = grid->GetRowData(row);
        if (std::get_if<long>(&data) && *std::get_if<long>(&data) == static_cast<long>(report->getID()) &&
            grid->GetTextMatrix(row, 0) == "報告書名")
            title = row;
    }
    ASSERT_GT(title, 0);
    // The tree's file is the view's current record; its required name is red.
    EXPECT_EQ(grid->GetRow(), title);
    EXPECT_EQ(grid->GetCell(gridCellForeColor, title, 0), GridValue(0x0101FFL));
    if (const char* dir = std::getenv("PELNA_SHOT_DIR"))
        pelna::mfc::widgetOf(frame->GetSafeHwnd())->grab().toImage().save(QString::fromUtf8(dir) +
                                                                          "/xmlview-program.png");

    QWidget* table = pelna::mfc::widgetOf(grid->m_hWnd);
    table->setFocus();
    QKeyEvent typed(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x");
    QCoreApplication::sendEvent(table, &typed);
    ASSERT_NE(grid->GetEditWindow(), nullptr);
    grid->SetEditText("第2編 調査報告書");
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(QApplication::focusWidget(), &enter);
    apptest::settle();
    EXPECT_EQ(recordOf(report).getData("報告書名"), "第2編 調査報告書");
    menuCommand(24680);
    EXPECT_EQ(recordOf(report).getData("報告書名"), "");
    EXPECT_EQ(grid->GetTextMatrix(title, 1), "");
}

}  // namespace
