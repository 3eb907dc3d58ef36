// The program's project commands, run in this process as the program runs
// them: a new project (macro 32791 + 32792, File > New with the guideline
// choice), registering a report file, undo and redo, saving the project file,
// closing and opening it again.

#include <gtest/gtest.h>


#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QString>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/corvelapp.h"
#include "app/mainframe.h"
#include "apptestenvironment.h"
#include "programfixture.h"
#include "core/masters/commonmastermanager.h"
#include "core/masters/commonmasteroperator.h"
#include "core/runtime/managerfetch.h"
#include "core/masters/masterdata.h"
#include "core/masters/mastertype.h"
#include "core/masters/pelnatypemasteroperator.h"
#include "core/runtime/coremain.h"
#include "core/masters/schemamaster.h"
#include "core/masters/schemamastermanager.h"
#include "core/masters/schemamasteroperator.h"
#include "core/masters/schemaversions.h"
#include "framework/panes/treesubject.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treenode.h"
#include "framework/dialogs/templateadddlg.h"
#include "framework/dialogs/templatedlg.h"
#include "framework/kernel/commandmanager.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/dlgbar.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/icommand.h"
#include "framework/kernel/mainwindow.h"
#include "framework/kernel/observer.h"
#include "framework/kernel/tabsheet.h"
#include "framework/kernel/windowmanager.h"
#include "framework/panes/progressdlg.h"
#include "framework/panes/filelistwnd.h"
#include "framework/panes/treelistctrl.h"
#include "framework/panes/recentfileregister.h"
#include "framework/panes/treeobserver.h"
#include "framework/tests/progresswait.h"
#include "platform/mfc/afxwin.h"
#include "platform/mfc/ccontrolbar.h"
#include "platform/mfc/cdialog.h"
#include "platform/mfc/cdockbar.h"
#include "platform/mfc/cfiledialog.h"
#include "platform/mfc/cgrid.h"
#include "platform/mfc/clistview.h"
#include "platform/mfc/widgetpeer.h"
#include "platform/text/cp932.h"
#include "platform/win/files.h"
#include "platform/win/menu.h"
#include "platform/win/scriptedmessagebox.h"
#include "testreset/testshared.h"

namespace {

namespace fs = std::filesystem;
using brisco::IPelna;
using brisco::TreeNode;
using namespace apptest;

const std::vector<std::string> TAB_NAMES = {"ファイル検索結果", "データ検索結果", "チェック結果", "ログ出力"};

// The staged program started in this process.
class ProjectCommandsTest : public ProgramTest {
protected:
    void SetUp() override
    {
        makeHome("/tmp/pelnaproject-XXXXXX");
        ASSERT_NO_FATAL_FAILURE(startProgram());
        frame->MoveWindow(0, 0, 1000, 700);
    }

    // Column 0 of every row of the folder tree in pre-order, indented by depth.
    std::vector<std::string> rows()
    {
        std::vector<std::string> texts;
        veltro::TreeObserver* observer = treeObserver();
        if (!observer || !observer->getTreeCtrl())
            return texts;
        walk(*observer->getTreeCtrl(), observer->getTreeCtrl()->GetRootItem(), "", texts);
        return texts;
    }

    bool hasRow(const std::string& text)
    {
        for (const std::string& row : rows()) {
            if (row.find(text) != std::string::npos)
                return true;
        }
        return false;
    }

    // Registers a PDF into the REPORT folder as the user does from the menu:
    // the folder selected in the tree, the file chosen in the file dialog.
    bool registerReport(const char* name = "first.pdf")
    {
        const fs::path pdf = home / "source" / name;
        std::ofstream(pdf) << "%PDF-1.4\n";
        veltro::TreeObserver* observer = treeObserver();
        veltro::TreeListCtrl* tree = observer ? observer->getTreeCtrl() : nullptr;
        IPelna* report = first(REPORT_FOLDER);
        if (!tree || !report)
            return false;
        selectInTree(report);
        pelna::mfc::ModalDriverScope driver([&](CDialog& shown) {
            static_cast<CFileDialog&>(shown).selectPath(pdf.c_str());
            shown.EndDialog(IDOK);
        });
        const std::size_t before = all(REPORT_FILE).size();
        EXPECT_TRUE(request(24682));
        return all(REPORT_FILE).size() == before + 1;
    }

    veltro::DlgBar* barOf(veltro::Observer* observer)
    {
        return observer ? dynamic_cast<veltro::DlgBar*>(observer->getTargetWindow()) : nullptr;
    }

    std::vector<std::string> tabNames()
    {
        std::vector<std::string> names;
        veltro::DlgBar* bar = barOf(windows()->getResultBarObserver());
        auto* dialog = bar ? dynamic_cast<veltro::TabDialog*>(bar->getDlg()) : nullptr;
        if (!dialog)
            return names;
        veltro::CTabSheet& tabs = dialog->getTabCtrl();
        for (int i = 0; i < tabs.GetItemCount(); ++i) {
            char text[64] = {};
            TCITEM item{};
            item.mask = TCIF_TEXT;
            item.pszText = text;
            item.cchTextMax = sizeof text;
            tabs.GetItem(i, &item);
            names.push_back(text);
        }
        return names;
    }
};

TEST_F(ProjectCommandsTest, theNewProjectMacroShowsTheTreeLeftAndTheResultBarBelowTitledNew)
{
    EXPECT_EQ(windows()->getMainTreeObserver(), nullptr);
    ASSERT_TRUE(newProject());

    veltro::Observer* tree = windows()->getMainTreeObserver();
    ASSERT_NE(tree, nullptr);
    EXPECT_TRUE(hasRow("INDEX_D.XML"));
    EXPECT_TRUE(hasRow("REPORT"));
    ASSERT_NE(first(INDEX_FOLDER), nullptr);
    ASSERT_NE(first(REPORT_FOLDER), nullptr);
    // The tree's bar is the target of the composite observer around the pane's.
    veltro::WindowManager::WindowType treeBar{};
    for (const auto& entry : windows()->getWndList()) {
        if (entry.type == 1)
            treeBar = entry;
    }
    ASSERT_NE(treeBar.window, nullptr);
    EXPECT_EQ(treeBar.window->GetParent()->GetDlgCtrlID(), static_cast<int>(AFX_IDW_DOCKBAR_LEFT));
    veltro::DlgBar* results = barOf(windows()->getResultBarObserver());
    ASSERT_NE(results, nullptr);
    EXPECT_EQ(results->GetParent()->GetDlgCtrlID(), static_cast<int>(AFX_IDW_DOCKBAR_BOTTOM));
    EXPECT_EQ(tabNames(), TAB_NAMES);
    EXPECT_EQ(titleOf(frame), "新規");
    // A new project has nothing to undo and no file yet: save is disabled, save as is not.
    EXPECT_FALSE(enabled(24680));
    EXPECT_FALSE(enabled(24579));
    EXPECT_TRUE(enabled(24580));
}

// Without the DEFAULT kind both guideline folders lack their parent: the
// second one must not take the first one's place as the root.
TEST_F(ProjectCommandsTest, aChoiceWithoutTheDefaultKindFailsTheNewProjectAndKeepsTheFirstRoot)
{
    EXPECT_FALSE(newProject({{INDEX_FOLDER, GUIDELINE_100}, {REPORT_FOLDER, GUIDELINE_100}}));
    brisco::TreeNode* root = brisco::CoreMain::getHierarchyManager(PRODUCT)->getRoot();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getReference()->getType().pelnaID, INDEX_FOLDER);
    EXPECT_EQ(first(REPORT_FOLDER), nullptr);
}

TEST_F(ProjectCommandsTest, fileNewAsksForTheGuidelinesAndBuildsTheProjectOnOk)
{
    int shown = 0;
    pelna::mfc::ModalDriverScope driver([&](CDialog& dialog) {
        ++shown;
        tickFirstVersion(dialog, INDEX_FOLDER);
        tickFirstVersion(dialog, REPORT_FOLDER);
        dialog.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
    });
    menuCommand(24577);
    EXPECT_EQ(shown, 1);
    ASSERT_NE(windows()->getMainTreeObserver(), nullptr);
    EXPECT_TRUE(hasRow("INDEX_D.XML"));
    EXPECT_TRUE(hasRow("REPORT"));
    EXPECT_EQ(titleOf(frame), "新規");
}

// The guidelines of the project before are no choice of the next: a boring project made after
// a survey one does not arrive with the survey kinds.
TEST_F(ProjectCommandsTest, fileNewAfterAProjectStartsWithNoVersionTicked)
{
    ASSERT_TRUE(newProject());
    std::vector<std::string> ticked;
    int shown = 0;
    pelna::mfc::ModalDriverScope driver([&](CDialog& dialog) {
        ++shown;
        auto* grid = dynamic_cast<CGrid*>(dialog.GetDlgItem(1007));
        ASSERT_NE(grid, nullptr);
        for (long r = 1; r < grid->GetRows(); ++r) {
            if (grid->GetCell(gridCellChecked, r, 0) == GridValue(static_cast<long>(gridChecked)))
                ticked.push_back(grid->GetTextMatrix(r, 1));
        }
        dialog.GetDlgItem(IDCANCEL)->SendMessage(BM_CLICK);
    });
    pelna::ScriptedMessageBox answers({IDNO});
    menuCommand(24577);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(ticked, std::vector<std::string>{});
}

TEST_F(ProjectCommandsTest, fileNewCancelledLeavesNoProject)
{
    pelna::mfc::ModalDriverScope driver([](CDialog& dialog) { dialog.GetDlgItem(IDCANCEL)->SendMessage(BM_CLICK); });
    menuCommand(24577);
    EXPECT_EQ(windows()->getMainTreeObserver(), nullptr);
    EXPECT_EQ(first(REPORT_FOLDER), nullptr);
    EXPECT_FALSE(enabled(24580));
    EXPECT_FALSE(enabled(24594));
    EXPECT_TRUE(enabled(24578));
}

TEST_F(ProjectCommandsTest, aSavedProjectReopensWithTheSameTreeNamesAndValues)
{
    ASSERT_TRUE(newProject());
    ASSERT_TRUE(registerReport());
    IPelna* registered = first(REPORT_FILE);
    EXPECT_EQ(recordOf(registered).getData("報告書ファイル名"), "REPORT01.PDF");
    EXPECT_TRUE(hasRow("first.pdf"));
    recordOf(registered).setData("報告書名", "第1編 設計報告書");
    const std::vector<std::string> before = rows();

    // Ctrl+Z and Ctrl+Y take the registration back and do it again.
    EXPECT_TRUE(enabled(24680));
    menuCommand(24680);
    EXPECT_EQ(first(REPORT_FILE), nullptr);
    EXPECT_FALSE(hasRow("first.pdf"));
    EXPECT_TRUE(enabled(24681));
    menuCommand(24681);
    ASSERT_NE(first(REPORT_FILE), nullptr);
    EXPECT_EQ(rows(), before);

    const fs::path saved = home / "x.qds";
    auto* bag = new veltro::CommandParameter({PRODUCT, 24580, 0});
    bag->setParameter("Path", new std::string(saved.string()), nullptr);
    ASSERT_TRUE(veltro::processCommandWithParameter(24580, bag));
    ASSERT_TRUE(fs::exists(saved));
    const std::string text = readFile(saved);
    EXPECT_NE(text.find("<pelnadata"), std::string::npos);
    EXPECT_NE(text.find("productID=\"1009\""), std::string::npos);
    EXPECT_EQ(titleOf(frame), saved.string());
    EXPECT_TRUE(enabled(24579));

    // A change after the save makes the close ask; "No" closes without saving it.
    ASSERT_TRUE(registerReport("second.pdf"));
    pelna::ScriptedMessageBox answers({IDNO});
    menuCommand(24581);
    ASSERT_EQ(answers.shown().size(), 1u);
    EXPECT_EQ(answers.shown()[0].text, "変更されたデータがあります。\nデータを保存しますか？");
    EXPECT_EQ(windows()->getMainTreeObserver(), nullptr);
    EXPECT_EQ(first(REPORT_FILE), nullptr);

    auto* open = new veltro::CommandParameter({PRODUCT, 24578, 0});
    open->setParameter("Path", new std::string(saved.string()), nullptr);
    ASSERT_TRUE(veltro::processCommandWithParameter(24578, open));
    apptest::settle();
    EXPECT_EQ(rows(), before);
    IPelna* reopened = first(REPORT_FILE);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(recordOf(reopened).getData("報告書ファイル名"), "REPORT01.PDF");
    EXPECT_EQ(recordOf(reopened).getData("報告書名"), "第1編 設計報告書");
    EXPECT_EQ(titleOf(frame), saved.string());
    // The reopened project has one result bar with its four tabs, as a new one.
    EXPECT_EQ(tabNames(), TAB_NAMES);
    EXPECT_FALSE(enabled(24680));
}

// The tree's information column shows the value of the element a section marks
// as the one about its file (here the report's title); that holds as long as the
// session lasts, and again after the project file is opened in a new one.
TEST_F(ProjectCommandsTest, theTreeShowsTheInformationAboutAFileAgainAfterTheProjectIsReopened)
{
    ASSERT_TRUE(newProject());
    ASSERT_TRUE(registerReport());
    IPelna* registered = first(REPORT_FILE);
    ASSERT_NE(registered, nullptr);
    auto information = [this](IPelna* object) {
        veltro::TreeObserver* observer = treeObserver();
        auto* subject = observer ? dynamic_cast<veltro::TreeSubject*>(observer->getSubject()) : nullptr;
        HTREEITEM item = subject ? subject->findData(object->getTreeMainRef()) : nullptr;
        return item ? std::string(observer->getTreeCtrl()->GetItemText(item, 1).GetString()) : std::string("(no row)");
    };
    {
        // The title carries the about-file mark, as the schema dialog sets it.
        auto* schemas = brisco::fetchActiveManager<brisco::SchemaMasterManager>(
            brisco::SchemaMasterManager::MANAGER_ID);
        auto* masters = brisco::fetchActiveManager<brisco::CommonMasterManager>(
            brisco::CommonMasterManager::MANAGER_ID);
        brisco::PelnaTypeMasterOperator types(masters->getMaster({PRODUCT, brisco::MT_PELNATYPE}), false);
        ASSERT_TRUE(types.initData());
        brisco::SchemaVersions* versions = schemas->getSchema(types.getSchemaType(REPORT_FILE));
        ASSERT_TRUE(versions && versions->getCurVersion());
        brisco::SchemaMasterOperator schema(versions->getCurVersion(), true);
        ASSERT_TRUE(schema.initData());
        brisco::MasterData title = schema.getElement("報告書名");
        ASSERT_FALSE(title.isNull());
        title.setParam(brisco::SchemaMasterOperator::SCM_SPECIAL, brisco::MasterItem("15"));
        ASSERT_TRUE(versions->getCurVersion()->save());
        // The dialog then tells the tree which section's mark moved, and asks for its refresh.
        auto* mark = new veltro::CommandParameter({PRODUCT, 32843, 1});
        mark->setParameter("ScetionType", new unsigned(REPORT_FILE), nullptr);
        mark->setParameter("IMaster", static_cast<brisco::IMaster*>(versions->getCurVersion()), nullptr);
        std::unique_ptr<veltro::ICommand> change(veltro::createChangeCommand(PRODUCT, 32843, 1, mark));
        ASSERT_NE(change, nullptr);
        veltro::runInProcessCommand(change.get());
        auto* moved = new veltro::CommandParameter({PRODUCT, 32843, 1});
        moved->setParameter("ScetionType", new unsigned(REPORT_FILE), nullptr);
        moved->setParameter("IMaster", static_cast<brisco::IMaster*>(versions->getCurVersion()), nullptr);
        veltro::mainwindow::sendRequest(32843, moved);
    }
    recordOf(registered).setData("報告書名", "第1編 設計報告書");
    menuCommand(24782);
    apptest::settle();
    EXPECT_EQ(information(first(REPORT_FILE)), "第1編 設計報告書") << "during the session";
    // The management file's section marks no element: its row keeps its kind's comment.
    const std::string managementFile = information(first(REPORT_XML));
    EXPECT_EQ(managementFile, "報告書管理ファイル");

    const fs::path saved = home / "about.qds";
    auto* bag = new veltro::CommandParameter({PRODUCT, 24580, 0});
    bag->setParameter("Path", new std::string(saved.string()), nullptr);
    ASSERT_TRUE(veltro::processCommandWithParameter(24580, bag));
    menuCommand(24581);
    ASSERT_EQ(windows()->getMainTreeObserver(), nullptr);

    auto* open = new veltro::CommandParameter({PRODUCT, 24578, 0});
    open->setParameter("Path", new std::string(saved.string()), nullptr);
    ASSERT_TRUE(veltro::processCommandWithParameter(24578, open));
    apptest::settle();
    ASSERT_NE(first(REPORT_FILE), nullptr);
    EXPECT_EQ(information(first(REPORT_FILE)), "第1編 設計報告書") << "after reopening";
    EXPECT_EQ(information(first(REPORT_FOLDER)), "報告書フォルダ") << "a folder keeps its kind's comment";
    EXPECT_EQ(information(first(REPORT_XML)), managementFile) << "after reopening";
}

TEST_F(ProjectCommandsTest, theMainWindowShowsTheDockedTreeAndTheResultBarWithItsTabs)
{
    ASSERT_TRUE(newProject());
    ASSERT_TRUE(registerReport());
    // The bar shows once asked: View > result bar.
    menuCommand(24783);
    veltro::DlgBar* results = barOf(windows()->getResultBarObserver());
    ASSERT_NE(results, nullptr);
    EXPECT_TRUE(results->GetStyle() & WS_VISIBLE);
    EXPECT_EQ(tabNames(), TAB_NAMES);
    frame->RecalcLayout();
    apptest::settle();
    const std::string picture = apptest::grab(frame->GetSafeHwnd(), "project-main.png");
    EXPECT_TRUE(fs::exists(picture));
    if (const char* folder = std::getenv("PELNA_SHOT_DIR"))
        fs::copy_file(picture, fs::path(folder) / "project-main.png", fs::copy_options::overwrite_existing);
}

// An observer that a view's window is handed to, as the file-list and
// preview commands make them.
class ViewObserver : public veltro::Observer {
public:
    bool update(veltro::CommandParameter*) override { return false; }
    unsigned getType() override { return 3; }
};

TEST_F(ProjectCommandsTest, theFileListAndAPdfPreviewOpenInTheMainWindowAndCloseAllClosesThem)
{
    ASSERT_TRUE(newProject());
    ASSERT_TRUE(registerReport());
    IPelna* folder = first(REPORT_FOLDER);
    IPelna* report = first(REPORT_FILE);
    ASSERT_NE(folder, nullptr);
    ASSERT_NE(report, nullptr);
    const std::size_t bars = windows()->getWndList().size();
    ViewObserver list;
    ViewObserver preview;
    CWnd* listFrame = windows()->showWnd(4, &list, folder->getID());
    ASSERT_NE(listFrame, nullptr);
    EXPECT_EQ(titleOf(listFrame), "ファイル一覧");
    CWnd* previewFrame = windows()->showPreviewWnd(8, &preview, "PDF", report->getID());
    ASSERT_NE(previewFrame, nullptr);
    EXPECT_EQ(titleOf(previewFrame), "プレビュー");
    EXPECT_EQ(windows()->getWndList().size(), bars + 2);
    apptest::settle();
    const std::string picture = apptest::grab(frame->GetSafeHwnd(), "views-main.png");
    if (const char* shots = std::getenv("PELNA_SHOT_DIR"))
        fs::copy_file(picture, fs::path(shots) / "views-main.png", fs::copy_options::overwrite_existing);

    // Window > Close all: each view closes and leaves the list; the bars stay.
    menuCommand(25177);
    EXPECT_EQ(windows()->getWndList().size(), bars);
    EXPECT_EQ(windows()->getWnd(4, folder->getID()), nullptr);
    EXPECT_EQ(windows()->getWnd(8, report->getID()), nullptr);
    list.setTargetWindow(nullptr);
    preview.setTargetWindow(nullptr);
}

TEST_F(ProjectCommandsTest, closingTheProjectClosesItsViewWindowsAndNotOnlyTheirList)
{
    ASSERT_TRUE(newProject());
    ASSERT_TRUE(registerReport());
    IPelna* folder = first(REPORT_FOLDER);
    ASSERT_NE(folder, nullptr);
    ViewObserver list;
    CWnd* listFrame = windows()->showWnd(4, &list, folder->getID());
    ASSERT_NE(listFrame, nullptr);
    const HWND view = listFrame->GetSafeHwnd();
    ASSERT_TRUE(::IsWindow(view));

    pelna::ScriptedMessageBox answers({IDNO});
    menuCommand(24581);
    apptest::settle();
    EXPECT_EQ(windows()->getMainTreeObserver(), nullptr);
    EXPECT_TRUE(windows()->getWndList().empty());
    EXPECT_FALSE(::IsWindow(view)) << "the file list stayed on screen over the closed project";
    list.setTargetWindow(nullptr);
}

// The file dialogs of File > Open and File > Save As, answered in turn.
class ProjectFileDialogsTest : public ProjectCommandsTest {
protected:
    void SetUp() override
    {
        ProjectCommandsTest::SetUp();
        if (!HasFatalFailure()) {
            ASSERT_TRUE(newProject());
        }
    }

    // Each shown file dialog takes the next path; an empty path cancels it.
    void chooseInTurn(std::vector<std::string> paths)
    {
        choices = std::move(paths);
        titles.clear();
        // The scope before gives its driver back first, or it would undo the new one.
        driver.reset();
        driver = std::make_unique<pelna::mfc::ModalDriverScope>([this](CDialog& shown) {
            auto& files = static_cast<CFileDialog&>(shown);
            titles.push_back(files.m_ofn.lpstrTitle ? files.m_ofn.lpstrTitle : "");
            if (titles.size() > choices.size() || choices[titles.size() - 1].empty()) {
                shown.EndDialog(IDCANCEL);
                return;
            }
            files.selectPath(choices[titles.size() - 1].c_str());
            shown.EndDialog(IDOK);
        });
    }

    fs::path projectFile(const std::string& name, const std::string& root)
    {
        const fs::path path = home / name;
        std::ofstream(path) << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" << root << "\n";
        return path;
    }

    std::vector<std::string> choices;
    std::vector<std::string> titles;
    std::unique_ptr<pelna::mfc::ModalDriverScope> driver;
};

TEST_F(ProjectFileDialogsTest, saveOfANewProjectIsSaveAsAndAReadOnlyChoiceIsAskedAgain)
{
    const fs::path locked = home / "locked.qds";
    std::ofstream(locked) << "kept";
    ASSERT_TRUE(::SetFileAttributes(locked.c_str(), FILE_ATTRIBUTE_READONLY));
    const fs::path saved = home / "saved.qds";
    chooseInTurn({locked.string(), saved.string()});
    pelna::ScriptedMessageBox answers;
    menuCommand(24579);
    EXPECT_EQ(titles, (std::vector<std::string>{"Pelnaアシスト文書を名前を付けて保存", "Pelnaアシスト文書を名前を付けて保存"}));
    ASSERT_EQ(answers.shown().size(), 1u);
    EXPECT_EQ(answers.shown()[0].text, "指定したファイルは読取専用です。");
    EXPECT_EQ(readFile(locked), "kept");
    ASSERT_TRUE(fs::exists(saved));
    EXPECT_EQ(titleOf(frame), saved.string());

    // Saving again writes the same file without a dialog; once it is read-only, save is save as.
    chooseInTurn({});
    menuCommand(24579);
    EXPECT_TRUE(titles.empty());
    ASSERT_TRUE(::SetFileAttributes(saved.c_str(), FILE_ATTRIBUTE_READONLY));
    menuCommand(24579);
    EXPECT_EQ(titles.size(), 1u);
}

TEST_F(ProjectFileDialogsTest, aFileOfAnotherProductIsRefusedAndTheProjectStaysOpen)
{
    const fs::path other = projectFile("other.qds", "<pelnadata version=\"4.0\" productID=\"1001\"/>");
    chooseInTurn({other.string()});
    pelna::ScriptedMessageBox answers;
    menuCommand(24578);
    EXPECT_EQ(titles, (std::vector<std::string>{"Pelnaアシスト文書を開く"}));
    ASSERT_EQ(answers.shown().size(), 1u);
    EXPECT_EQ(answers.shown()[0].text, "違う製品のファイルを開くことはできません。\n製品ID：1009\nファイルID：1001");
    EXPECT_NE(windows()->getMainTreeObserver(), nullptr);
    EXPECT_EQ(titleOf(frame), "新規");
}

TEST_F(ProjectFileDialogsTest, cancellingTheCloseBeforeAnOpenKeepsTheProject)
{
    ASSERT_TRUE(registerReport());
    const fs::path saved = home / "saved.qds";
    chooseInTurn({saved.string()});
    menuCommand(24580);
    ASSERT_TRUE(fs::exists(saved));
    ASSERT_TRUE(registerReport("second.pdf"));
    chooseInTurn({saved.string()});
    pelna::ScriptedMessageBox answers({IDCANCEL});
    menuCommand(24578);
    ASSERT_EQ(answers.shown().size(), 1u);
    EXPECT_EQ(all(REPORT_FILE).size(), 2u);
}

TEST_F(ProjectFileDialogsTest, openingAMissingOrForeignFileSaysSoAndLeavesTheProject)
{
    struct Case {
        std::string root;
        std::string message;
    };
    const std::string missing = (home / "missing.qds").string();
    const Case cases[] = {
        {"", missing + "\nPelnaアシスト文書が存在しません。"},
        // Another version: nothing converts it here, so it cannot be opened.
        {"<pelnadata version=\"3.0\" productID=\"1009\"><item pelnaID=\"1001\"/></pelnadata>",
         "このバージョンのPelnaアシスト文書を開くことは出来ません。"},
    };
    for (const Case& c : cases) {
        const std::string path = c.root.empty() ? missing : projectFile("old.qds", c.root).string();
        pelna::ScriptedMessageBox answers;
        auto* open = new veltro::CommandParameter({PRODUCT, 24578, 0});
        open->setParameter("Path", new std::string(path), nullptr);
        EXPECT_FALSE(veltro::processCommandWithParameter(24578, open));
        ASSERT_EQ(answers.shown().size(), 1u) << c.message;
        EXPECT_EQ(answers.shown()[0].text, c.message);
        EXPECT_TRUE(answers.shown()[0].type & MB_ICONERROR);
        EXPECT_NE(first(REPORT_FOLDER), nullptr);
        EXPECT_EQ(titleOf(frame), "新規");
    }
}

// The edition's tree subject: a registered file goes past folders that carry
// related files, to the next plain folder (the framework's stops at the first).
TEST_F(ProjectFileDialogsTest, theTreeSubjectPlacesANewFilePastFoldersOfRelatedFiles)
{
    auto* subject = dynamic_cast<veltro::TreeSubject*>(treeObserver()->getSubject());
    ASSERT_NE(subject, nullptr);
    auto* objects = brisco::CoreMain::getObjectManager(PRODUCT);
    IPelna* report = first(REPORT_FOLDER);
    auto make = [&](unsigned roles) { return objects->create({PRODUCT, 2004, roles}, 0); };
    IPelna* related = make(brisco::ROLE_FOLDER | brisco::ROLE_RELATE);
    IPelna* plain = make(brisco::ROLE_FOLDER);
    IPelna* added = make(brisco::ROLE_REALFILE);
    auto* hierarchy = brisco::CoreMain::getHierarchyManager(PRODUCT);
    for (IPelna* object : {related, plain, added})
        hierarchy->appendChild(object, report->getTreeMainRef());
    // The report folder, then a folder of related files, then a plain folder.
    veltro::TreeItemList saved = subject->getItemList();
    subject->setItemList({{nullptr, report->getTreeMainRef()},
                          {nullptr, related->getTreeMainRef()},
                          {nullptr, plain->getTreeMainRef()}});
    veltro::CommandParameter bag({PRODUCT, 24682, 1});
    bag.setParameter("Target", new unsigned(report->getID()), nullptr);
    bag.setParameter("ObjectID", new unsigned(added->getID()), nullptr);
    EXPECT_TRUE(subject->getFilter()->get(&bag));
    std::vector<TreeNode*> order;
    for (const auto& entry : subject->getItemList())
        order.push_back(entry.second);
    EXPECT_EQ(order, (std::vector<TreeNode*>{report->getTreeMainRef(), related->getTreeMainRef(),
                                             added->getTreeMainRef(), plain->getTreeMainRef()}));
    // A folder that the tree does not show takes nothing.
    veltro::CommandParameter unseen({PRODUCT, 24682, 1});
    unseen.setParameter("Target", new unsigned(plain->getID() + 1000), nullptr);
    unseen.setParameter("ObjectID", new unsigned(added->getID()), nullptr);
    EXPECT_FALSE(subject->getFilter()->get(&unseen));
    subject->setItemList(saved);
}

}  // namespace

namespace {

// A start-up text given to File > New names the folder of the later save as,
// even when the guideline choice is cancelled.
TEST_F(ProjectCommandsTest, aStartUpFolderOfANewProjectIsWhereSaveAsOpens)
{
    const std::string folder = (home / "source").string();
    // The project-file master exists once a project was made.
    ASSERT_TRUE(newProject());
    {
        pelna::mfc::ModalDriverScope cancel([](CDialog& dialog) { dialog.EndDialog(IDCANCEL); });
        std::string text = folder;
        EXPECT_TRUE(frame->getCommandTarget()->OnCmdMsg(24577, 273, text.data(), nullptr));
        apptest::settle();
    }
    EXPECT_EQ(windows()->getMainTreeObserver(), nullptr);
    ASSERT_TRUE(newProject());
    std::string opened;
    pelna::mfc::ModalDriverScope driver([&](CDialog& shown) {
        auto& files = static_cast<CFileDialog&>(shown);
        opened = files.m_ofn.lpstrInitialDir ? files.m_ofn.lpstrInitialDir : "";
        shown.EndDialog(IDCANCEL);
    });
    menuCommand(24580);
    EXPECT_EQ(opened, folder);
}

}  // namespace

namespace {

// Import keeps the open project and empties the undo history.
TEST_F(ProjectFileDialogsTest, importMergesAProjectFileIntoTheOpenProject)
{
    ASSERT_TRUE(registerReport());
    const fs::path saved = home / "saved.qds";
    chooseInTurn({saved.string()});
    menuCommand(24580);
    ASSERT_TRUE(fs::exists(saved));
    pelna::ScriptedMessageBox answers({IDNO});
    menuCommand(24581);
    ASSERT_TRUE(newProject());
    ASSERT_TRUE(registerReport("second.pdf"));
    EXPECT_TRUE(enabled(24680));
    EXPECT_TRUE(enabled(24594));

    chooseInTurn({saved.string()});
    menuCommand(24594);
    EXPECT_EQ(titles, (std::vector<std::string>{"Pelnaアシスト文書を取込"}));
    // The rule modules of the same guidelines merge nothing of their sections yet.
    EXPECT_EQ(all(REPORT_FILE).size(), 1u);
    EXPECT_FALSE(enabled(24680));
    EXPECT_TRUE(veltro::getManagerAs<veltro::CommandUtils>()->modified());
    EXPECT_EQ(titleOf(frame), "新規");
}

TEST_F(ProjectCommandsTest, anEditInTheFileListChangesTheRecordAsOneUndoableStep)
{
    ASSERT_TRUE(newProject());
    ASSERT_TRUE(registerReport());
    IPelna* folder = first(REPORT_FOLDER);
    IPelna* report = first(REPORT_FILE);
    ASSERT_NE(report, nullptr);
    ViewObserver list;
    auto* pane = dynamic_cast<veltro::FileListWnd*>(
        windows()->showWnd(4, &list, folder->getID())->GetDlgItem(AFX_IDW_PANE_FIRST));
    ASSERT_NE(pane, nullptr);
    // The rows as the file list's observer lays them out.
    CGrid& grid = pane->getGrid();
    grid.SetFormatString("ファイル名|報告書名|サイズ|日付|パス");
    grid.SetRows(2);
    grid.SetFixedRows(1);
    grid.SetRowData(0, static_cast<long>(folder->getID()));
    grid.SetRowData(1, static_cast<long>(report->getID()));
    grid.SetColData(1, 0L);
    const std::string before = recordOf(report).getData("報告書名");
    grid.Select(1, 1);
    grid.EditCell();
    grid.SetEditText("第2編 設計報告書");
    grid.Select(1, 0);
    apptest::settle();
    EXPECT_EQ(recordOf(report).getData("報告書名"), "第2編 設計報告書");
    EXPECT_EQ(grid.GetTextMatrix(1, 1), "第2編 設計報告書");
    EXPECT_TRUE(enabled(24680));
    menuCommand(24680);
    EXPECT_EQ(recordOf(report).getData("報告書名"), before);
    // The list closes while its observer lives.
    menuCommand(25177);
    list.setTargetWindow(nullptr);
}

}  // namespace

namespace {

bool listHolds(const std::vector<UINT>& ids, UINT id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The edition adds "仮想ファイル登録" to the tree's menu and keeps it only under
// a folder whose type may hold virtual files: no type of REPORT 1.00 does.
TEST_F(ProjectCommandsTest, theTreeMenuOffersVirtualFilesOnlyWhereTheGuidelineHasThem)
{
    ASSERT_TRUE(newProject());
    ASSERT_TRUE(registerReport());
    for (IPelna* object : {first(REPORT_FOLDER), first(REPORT_FILE), first(INDEX_FOLDER)}) {
        const std::vector<UINT> ids = contextMenuFor(object);
        EXPECT_FALSE(ids.empty()) << object->getName();
        EXPECT_FALSE(listHolds(ids, 24707)) << object->getName();
    }
    EXPECT_TRUE(listHolds(contextMenuFor(first(REPORT_FOLDER)), 24682));
}

// "仮想ファイル登録" stays under a folder only when a type after the folder's
// own row in the object-type master is a virtual file whose parent it is; a
// virtual file loses it and "関連付け", any other file only the first.
TEST_F(ProjectCommandsTest, theTreeMenuKeepsVirtualFilesUnderAFolderWhoseLaterChildTypeIsVirtual)
{
    ASSERT_TRUE(newProject());
    ASSERT_TRUE(registerReport());
    {
        using T = brisco::PelnaTypeMasterOperator;
        auto* masters = brisco::CoreMain::getCommonMasterManager(PRODUCT);
        T types(masters->getMaster({PRODUCT, brisco::MT_PELNATYPE}), true);
        ASSERT_TRUE(types.initData());
        auto row = [&](unsigned id, unsigned parent, unsigned roles) {
            brisco::MasterData entry = types.appendData();
            entry.setParam(T::PRT_PELNAID, brisco::MasterItem(std::to_string(id)));
            entry.setParam(T::PRT_PARENTID, brisco::MasterItem(std::to_string(parent)));
            entry.setParam(T::PRT_ROLETYPE, brisco::MasterItem(std::to_string(roles)));
        };
        // A virtual type under the report folder, after the folder's row.
        row(2990, REPORT_FOLDER, brisco::ROLE_VIRTUALFILE);
        // A virtual type under folder type 2992, before that folder's row.
        row(2991, 2992, brisco::ROLE_VIRTUALFILE);
        row(2992, REPORT_FOLDER, brisco::ROLE_FOLDER);
    }
    auto* objects = brisco::CoreMain::getObjectManager(PRODUCT);
    IPelna* laterFolder = objects->create({PRODUCT, 2992, brisco::ROLE_FOLDER}, 0);
    IPelna* virtualFile = objects->create({PRODUCT, 2990, brisco::ROLE_VIRTUALFILE}, 0);
    ASSERT_NE(laterFolder, nullptr);
    ASSERT_NE(virtualFile, nullptr);
    struct Case {
        IPelna* object;
        bool registersVirtualFiles;
        bool relates;
    };
    const Case cases[] = {
        {first(REPORT_FOLDER), true, false},
        {laterFolder, false, false},
        {virtualFile, false, false},
        {first(REPORT_FILE), false, true},
    };
    for (const Case& c : cases) {
        const std::vector<UINT> ids = contextMenuFor(c.object);
        ASSERT_FALSE(ids.empty()) << c.object->getType().pelnaID;
        EXPECT_EQ(listHolds(ids, 24707), c.registersVirtualFiles) << c.object->getType().pelnaID;
        EXPECT_EQ(listHolds(ids, 24687), c.relates) << c.object->getType().pelnaID;
    }
}

// A new project over a changed one asks to save first; Cancel changes nothing.
TEST_F(ProjectCommandsTest, fileNewOverAChangedProjectAsksFirstAndCancelKeepsIt)
{
    ASSERT_TRUE(newProject());
    ASSERT_TRUE(registerReport());
    int choices = 0;
    pelna::mfc::ModalDriverScope driver([&](CDialog& dialog) {
        ++choices;
        dialog.EndDialog(IDCANCEL);
    });
    pelna::ScriptedMessageBox answers({IDCANCEL});
    menuCommand(24577);
    ASSERT_EQ(answers.shown().size(), 1u);
    EXPECT_EQ(choices, 0);
    EXPECT_EQ(all(REPORT_FILE).size(), 1u);
    EXPECT_TRUE(enabled(24680));
}

TEST_F(ProjectCommandsTest, editFindListsTheRegisteredFileInTheFirstOfTheFourResultTabs)
{
    ASSERT_TRUE(newProject());
    EXPECT_EQ(tabNames(), (std::vector<std::string>{"ファイル検索結果", "データ検索結果", "チェック結果", "ログ出力"}));
    ASSERT_TRUE(registerReport());
    EXPECT_TRUE(enabled(24685));
    std::string caption;
    pelna::mfc::ModalDriverScope driver([&](CDialog& dialog) {
        CString text;
        dialog.GetWindowText(text);
        caption = static_cast<const char*>(text);
        dialog.GetDlgItem(1012)->SetWindowText("FIRST");
        if (dialog.IsDlgButtonChecked(1014) != BST_CHECKED)
            dialog.GetDlgItem(1014)->SendMessage(BM_CLICK);
        dialog.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
    });
    menuCommand(24685);
    EXPECT_EQ(caption, "検索");
    veltro::DlgBar* bar = barOf(windows()->getResultBarObserver());
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE((bar->GetStyle() & WS_VISIBLE) != 0) << "the hidden bar shows the results";
    auto* dialog = dynamic_cast<veltro::TabDialog*>(bar->getDlg());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getTabCtrl().GetCurSel(), 0);
    auto* list = dynamic_cast<CListView*>(dialog->getTabCtrl().GetPageWnd(0));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->GetListCtrl().GetItemCount(), 1);
    EXPECT_STREQ(list->GetListCtrl().GetItemText(0, 0), "first.pdf");
    frame->RecalcLayout();
    apptest::settle();
    const std::string picture = apptest::grab(frame->GetSafeHwnd(), "find-main.png");
    if (const char* folder = std::getenv("PELNA_SHOT_DIR"))
        fs::copy_file(picture, fs::path(folder) / "find-main.png", fs::copy_options::overwrite_existing);

    // Preview from the tab's context menu opens the file in a preview child.
    list->GetListCtrl().SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
    EXPECT_TRUE(enabled(32853));
    menuCommand(32853);
    int previews = 0;
    for (const auto& entry : windows()->getWndList())
        previews += entry.type == 8 ? 1 : 0;
    EXPECT_EQ(previews, 1);
}

// The second project since start gets a result bar of its own that shows its findings.
TEST_F(ProjectCommandsTest, aProjectAfterAClosedOneShowsItsResultsInItsOwnBar)
{
    ASSERT_TRUE(newProject());
    veltro::Observer* firstBar = windows()->getResultBarObserver();
    ASSERT_NE(firstBar, nullptr);
    {
        pelna::ScriptedMessageBox answers({IDNO});
        menuCommand(24581);
        apptest::settle();
    }
    EXPECT_EQ(windows()->getResultBarObserver(), nullptr);
    ASSERT_TRUE(newProject());
    ASSERT_TRUE(registerReport());
    EXPECT_EQ(tabNames(), (std::vector<std::string>{"ファイル検索結果", "データ検索結果", "チェック結果", "ログ出力"}));
    pelna::mfc::ModalDriverScope driver([&](CDialog& dialog) {
        dialog.GetDlgItem(1012)->SetWindowText("FIRST");
        if (dialog.IsDlgButtonChecked(1014) != BST_CHECKED)
            dialog.GetDlgItem(1014)->SendMessage(BM_CLICK);
        dialog.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
    });
    menuCommand(24685);
    veltro::DlgBar* bar = barOf(windows()->getResultBarObserver());
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE((bar->GetStyle() & WS_VISIBLE) != 0) << "the second project's bar shows its results";
    auto* dialog = dynamic_cast<veltro::TabDialog*>(bar->getDlg());
    ASSERT_NE(dialog, nullptr);
    auto* list = dynamic_cast<CListView*>(dialog->getTabCtrl().GetPageWnd(0));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->GetListCtrl().GetItemCount(), 1);
    EXPECT_STREQ(list->GetListCtrl().GetItemText(0, 0), "first.pdf");
    EXPECT_TRUE(list->IsWindowVisible()) << "the page of the results is on screen";

    // The data check of the report's empty record: its findings reach the check tab.
    selectInTree(first(REPORT_FOLDER));
    {
        pelna::ScriptedMessageBox answers;
        pelna::mfc::ModalDriverScope checking([&](CDialog& shown) {
            if (auto* progress = dynamic_cast<veltro::ProgressDlg*>(&shown)) {
                EXPECT_TRUE(pelnatest::workerReportedItsEnd(*progress, pelnatest::QueueLoop::qtEvents));
                shown.GetDlgItem(IDCANCEL)->SendMessage(BM_CLICK);
            } else {
                shown.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
            }
        });
        menuCommand(24877);
        apptest::settle();
    }
    auto* checks = dynamic_cast<CListView*>(dialog->getTabCtrl().GetPageWnd(2));
    ASSERT_NE(checks, nullptr);
    EXPECT_GT(checks->GetListCtrl().GetItemCount(), 0) << "the findings of the second project show";
    EXPECT_EQ(dialog->getTabCtrl().GetCurSel(), 2);
    EXPECT_TRUE(checks->IsWindowVisible());
}

TEST_F(ProjectCommandsTest, theIndexFileIsPreviewedAsItsManagementXmlWithTheStyleSheetAndDtdCopies)
{
    const fs::path temp = home / "tmp";
    ASSERT_TRUE(newProject());
    IPelna* index = first(INDEX_FOLDER);
    ASSERT_NE(index, nullptr);
    auto* bag = new veltro::CommandParameter({PRODUCT, 24777, 0});
    bag->setTarget(new unsigned(index->getID()));
    EXPECT_TRUE(veltro::inProcessCommandWithParameter(24777, bag));
    apptest::settle();
    EXPECT_TRUE(fs::exists(temp / index->getImageName())) << index->getImageName();
    bool dtd = false;
    for (const auto& entry : fs::directory_iterator(temp))
        dtd = dtd || entry.path().extension() == ".DTD" || entry.path().extension() == ".dtd";
    EXPECT_TRUE(dtd);
    int previews = 0;
    for (const auto& entry : windows()->getWndList())
        previews += entry.type == 8 ? 1 : 0;
    EXPECT_EQ(previews, 1);

    // The preview's buttons: plain XML, then through the style sheet again.
    auto text = [&] {
        std::ifstream in(temp / index->getImageName(), std::ios::binary);
        std::ostringstream read;
        read << in.rdbuf();
        return read.str();
    };
    ASSERT_NE(text().find("xml-stylesheet"), std::string::npos);
    request(32862);
    EXPECT_EQ(text().find("xml-stylesheet"), std::string::npos);
    request(32863);
    EXPECT_NE(text().find("xml-stylesheet"), std::string::npos);
}

// What the preview's save is to choose: the encoding's place in the list,
// and whether the DTD and the style sheet go beside the file.
struct SaveChoice {
    const char* what;
    int encoding;
    bool dtd;
    bool styleSheet;
};

std::string readAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream read;
    read << in.rdbuf();
    return read.str();
}

// xmllint's verdict on a file and its DTD; empty when valid.
std::string invalidity(const fs::path& file)
{
    const std::string command = "xmllint --noout --valid '" + file.string() + "' 2>&1";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
    if (!pipe)
        return "xmllint did not start";
    std::string said;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe.get()))
        said += buffer;
    const int status = ::pclose(pipe.release());
    return status == 0 ? std::string() : said + " (status " + std::to_string(status) + ")";
}

class PreviewSaveTest : public ProjectCommandsTest {
protected:
    void SetUp() override
    {
        ProjectCommandsTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(newProject());
        index = first(INDEX_FOLDER);
        ASSERT_NE(index, nullptr);
        auto* bag = new veltro::CommandParameter({PRODUCT, 24777, 0});
        bag->setTarget(new unsigned(index->getID()));
        ASSERT_TRUE(veltro::inProcessCommandWithParameter(24777, bag));
        settle();
    }

    // The save button with the dialog answered as a user does: the encoding
    // chosen with the arrow key, the boxes clicked, the file picked.
    void save(const SaveChoice& choice, const fs::path& target, std::string* offered = nullptr)
    {
        pelna::mfc::ModalDriverScope driver([&](CDialog& shown) {
            auto& files = static_cast<CFileDialog&>(shown);
            if (offered)
                *offered = static_cast<const char*>(files.GetFileName());
            QWidget* list = pelna::mfc::widgetOf(files.GetDlgItem(1135)->GetSafeHwnd());
            list->setFocus();
            for (int i = 0; i < choice.encoding; ++i) {
                QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
                QCoreApplication::sendEvent(list, &down);
            }
            if (files.IsDlgButtonChecked(1137) != (choice.dtd ? BST_CHECKED : BST_UNCHECKED))
                clickOn(files.GetDlgItem(1137));
            if (files.IsDlgButtonChecked(1138) != (choice.styleSheet ? BST_CHECKED : BST_UNCHECKED))
                clickOn(files.GetDlgItem(1138));
            files.selectPath(target.c_str());
            grab(files.GetSafeHwnd(), "xmlsavedlg.png");
            files.EndDialog(IDOK);
        });
        request(32858);
    }

    IPelna* index = nullptr;
};

TEST_F(PreviewSaveTest, theSavedXmlHasTheChosenEncodingAndItsDtdAndStyleSheetBesideItAndIsValid)
{
    const SaveChoice choices[] = {{"Shift-JIS with the DTD", 0, true, false},
                                  {"UTF-16 with the DTD and the style sheet", 1, true, true},
                                  {"Shift-JIS with the style sheet only", 0, false, true}};
    int n = 0;
    for (const SaveChoice& choice : choices) {
        SCOPED_TRACE(choice.what);
        const fs::path folder = home / ("saved" + std::to_string(n++));
        fs::create_directories(folder);
        const fs::path target = folder / "INDEX_D.XML";
        pelna::ScriptedMessageBox boxes;
        std::string offered;
        save(choice, target, &offered);
        EXPECT_EQ(offered, index->getImageName()) << "the delivery name is offered";
        EXPECT_TRUE(boxes.shown().empty());
        ASSERT_TRUE(fs::exists(target));
        const std::string text = readAll(target);
        std::string dtd, xsl;
        for (const auto& entry : fs::directory_iterator(folder)) {
            const std::string extension = entry.path().extension().string();
            if (extension == ".DTD" || extension == ".dtd")
                dtd = entry.path().filename().string();
            if (extension == ".XSL" || extension == ".xsl")
                xsl = entry.path().filename().string();
            EXPECT_NE(entry.path().filename().string().front(), '.') << "no file of the save is left over";
        }
        if (choice.encoding == 1) {
            ASSERT_GE(text.size(), 2u);
            EXPECT_TRUE((text[0] == '\xFF' && text[1] == '\xFE') || (text[0] == '\xFE' && text[1] == '\xFF'))
                << "UTF-16 begins with its byte order mark";
        } else {
            EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"Shift_JIS\"", 0), 0u) << text.substr(0, 60);
        }
        EXPECT_EQ(!dtd.empty(), choice.dtd);
        EXPECT_EQ(!xsl.empty(), choice.styleSheet);
        // The style-sheet reference is ASCII in either encoding's bytes only for Shift-JIS.
        if (choice.encoding == 0) {
            EXPECT_EQ(text.find("xml-stylesheet") != std::string::npos, choice.styleSheet);
        }
        if (choice.dtd) {
            EXPECT_EQ(invalidity(target), "");
        }
    }
}

TEST_F(PreviewSaveTest, aSaveWhereNoFileCanBeMadeSaysSoAndLeavesNothing)
{
    // A folder that cannot take a file, for root too: its parent is a regular file.
    const fs::path plain = home / "plain";
    std::ofstream(plain) << "x";
    // A folder whose chosen name is taken by a folder: the finished file cannot go there.
    const fs::path taken = home / "taken";
    fs::create_directories(taken / "INDEX_D.XML");
    for (const fs::path& target : {plain / "INDEX_D.XML", taken / "INDEX_D.XML"}) {
        SCOPED_TRACE(target.string());
        pelna::ScriptedMessageBox boxes;
        save({"", 0, true, true}, target);
        ASSERT_EQ(boxes.shown().size(), 1u);
        EXPECT_EQ(boxes.shown()[0].text, "ファイルの保存に失敗しました。");
    }
    EXPECT_EQ(readAll(plain), "x");
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(taken))
        left.push_back(entry.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{"INDEX_D.XML"}) << "no half file and no copies";
    EXPECT_TRUE(fs::is_directory(taken / "INDEX_D.XML"));
}

TEST_F(PreviewSaveTest, aCancelledSaveWritesNothingAndSaysNothing)
{
    const fs::path folder = home / "cancelled";
    fs::create_directories(folder);
    pelna::ScriptedMessageBox boxes;
    pelna::mfc::ModalDriverScope driver([&](CDialog& shown) {
        static_cast<CFileDialog&>(shown).selectPath((folder / "INDEX_D.XML").c_str());
        shown.EndDialog(IDCANCEL);
    });
    request(32858);
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_TRUE(fs::is_empty(folder));
}

}  // namespace

namespace {

// A saved project file goes first in the File menu's recent files, and its
// entry opens it again after the open project was closed.
TEST_F(ProjectFileDialogsTest, aSavedFileIsFirstInTheRecentFilesAndItsEntryOpensIt)
{
    EXPECT_FALSE(enabled(24591));
    ASSERT_TRUE(registerReport());
    const fs::path saved = home / "recent.qds";
    chooseInTurn({saved.string()});
    menuCommand(24580);
    ASSERT_TRUE(fs::exists(saved));
    EXPECT_EQ(veltro::RecentFileRegister().getRecentFile(0), saved.string());
    EXPECT_TRUE(enabled(24591));

    menuCommand(24581);
    ASSERT_EQ(windows()->getMainTreeObserver(), nullptr);
    menuCommand(24591);
    EXPECT_EQ(all(REPORT_FILE).size(), 1u);
    EXPECT_EQ(titleOf(frame), saved.string());
}

// An entry whose file has gone says so, leaves the open project and is taken off the list.
TEST_F(ProjectFileDialogsTest, aListedFileThatHasGoneIsReportedAndTakenOffTheList)
{
    ASSERT_TRUE(registerReport());
    const fs::path gone = home / "gone.qds";
    const fs::path kept = home / "kept.qds";
    chooseInTurn({gone.string(), kept.string()});
    menuCommand(24580);
    menuCommand(24580);
    ASSERT_EQ(veltro::RecentFileRegister().getRecentFile(1), gone.string());
    fs::remove(gone);

    pelna::ScriptedMessageBox boxes;
    menuCommand(24592);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, gone.string() + "\nPelnaアシスト文書が存在しません。");
    EXPECT_NE(windows()->getMainTreeObserver(), nullptr) << "the open project stays";
    veltro::RecentFileRegister after;
    EXPECT_EQ(after.getRecentFile(0), kept.string());
    EXPECT_EQ(after.getRecentFile(1), "");
}

// A template applied to the report file type (settings master 8, "%d_%d_%s.DTP" in the template
// folder) fills the record of a file registered afterwards.
TEST_F(ProjectFileDialogsTest, aTemplateAppliedToTheReportTypeFillsANewlyRegisteredFilesRecord)
{
    const fs::path folder = home / "data" / "PELNA" / "1009" / "template";
    fs::create_directories(folder);
    std::ofstream(folder / "1009_2003_標準.DTP", std::ios::binary)
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<template>\n  <templatename>標準</templatename>\n"
           "  <pelnaID>2003</pelnaID>\n  <productID>1009</productID>\n  <example>\n    <templatedata>\n"
           "      <itemname/>\n      <itemdata/>\n    </templatedata>\n  </example>\n"
           "  <templatedata><itemname>報告書名</itemname><itemdata>第1編 設計報告書</itemdata></templatedata>\n"
           "  <templatedata><itemname>報告書ファイル作成ソフトウェア名</itemname><itemdata>PDF作成ソフト</itemdata>"
           "</templatedata>\n</template>\n";
    auto* masters = brisco::fetchManager<brisco::CommonMasterManager>(PRODUCT, brisco::CommonMasterManager::MANAGER_ID);
    brisco::CommonMasterOperator settings(masters->getMaster({PRODUCT, brisco::MT_TEMPLATEAPPLY}), true);
    ASSERT_TRUE(settings.initData());
    brisco::MasterData entry = settings.appendData();
    entry.setParam(brisco::CommonMasterOperator::PRT_TARGET, std::string("テンプレート適用"));
    entry.setParam(brisco::CommonMasterOperator::PRT_DISP, std::string("2003"));
    entry.setParam(brisco::CommonMasterOperator::PRT_DATA, std::string("標準"));

    ASSERT_TRUE(registerReport());
    const auto reports = all(REPORT_FILE);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(recordOf(reports.front()).getData("報告書名"), "第1編 設計報告書");
    EXPECT_EQ(recordOf(reports.front()).getData("報告書ファイル作成ソフトウェア名"), "PDF作成ソフト");
}

// The template made in dialog 163 from the Tools menu, filled in its grid and
// applied there, fills the record of a report registered afterwards.
TEST_F(ProjectFileDialogsTest, aTemplateMadeInTheTemplateDialogFillsTheNextRegisteredReport)
{
    std::string picture;
    driver.reset();
    driver = std::make_unique<pelna::mfc::ModalDriverScope>([&](CDialog& shown) {
        if (auto* adding = dynamic_cast<veltro::TemplateAddDlg*>(&shown)) {
            adding->m_nameEdit.SetWindowText("設計");
            shown.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
            return;
        }
        auto* dialog = dynamic_cast<veltro::TemplateDlg*>(&shown);
        ASSERT_NE(dialog, nullptr);
        HTREEITEM folder = dialog->findTreeItem(REPORT_FOLDER);
        ASSERT_NE(folder, nullptr);
        dialog->m_folderTree.SelectItem(folder);
        dialog->m_addButton.SendMessage(BM_CLICK);
        CGrid& grid = dialog->m_grid;
        for (long row = 1; row < grid.GetRows(); ++row) {
            if (grid.GetTextMatrix(row, 0) == "報告書名") {
                grid.SetTextMatrix(row, 1, "第2編 調査報告書");
                grid.Events().afterEdit(row, 1);
            }
        }
        dialog->SetWindowPos(nullptr, 0, 0, 760, 520, SWP_NOMOVE | SWP_NOZORDER);
        picture = apptest::grab(dialog->GetSafeHwnd(), "template-dialog.png");
        dialog->m_okButton.SendMessage(BM_CLICK);
    });
    menuCommand(24586);
    driver.reset();
    EXPECT_TRUE(fs::exists(picture));
    const fs::path folder = home / "data" / "PELNA" / "1009" / "template";
    EXPECT_TRUE(fs::exists(folder / ("1009_" + std::to_string(REPORT_FILE) + "_設計.DTP")));

    ASSERT_TRUE(registerReport());
    const auto reports = all(REPORT_FILE);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(recordOf(reports.front()).getData("報告書名"), "第2編 調査報告書");
}

// The File menu as shown on screen, opened as the user opens it: its recent-file actions.
std::vector<QAction*> recentFileActions(CWnd* frame)
{
    std::vector<QAction*> found;
    auto* window = qobject_cast<QMainWindow*>(pelna::mfc::widgetOf(frame->GetSafeHwnd()));
    if (!window)
        return found;
    for (QAction* top : window->menuBar()->actions()) {
        QMenu* menu = top->menu();
        if (!menu || menu->actions().isEmpty() || menu->actions().front()->data().toUInt() != 24577)
            continue;
        Q_EMIT menu->aboutToShow();
        for (QAction* action : menu->actions())
            if (action->data().toUInt() >= 24591 && action->data().toUInt() <= 24593)
                found.push_back(action);
    }
    return found;
}

// The names show in the run that saved the files, newest first, and each entry opens its own file.
TEST_F(ProjectFileDialogsTest, theShownFileMenuNamesTheRecentFilesOfThisRun)
{
    ASSERT_TRUE(registerReport());
    const fs::path older = home / "older.qds";
    const fs::path newer = home / "newer.qds";
    chooseInTurn({older.string(), newer.string()});
    menuCommand(24580);
    menuCommand(24580);
    ASSERT_TRUE(fs::exists(newer));

    std::vector<std::string> texts;
    for (QAction* action : recentFileActions(frame))
        texts.push_back(action->text().toStdString());
    EXPECT_EQ(texts, (std::vector<std::string>{"&1 newer.qds", "&2 older.qds"}));

    const std::vector<QAction*> entries = recentFileActions(frame);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_TRUE(entries[1]->isEnabled());
    entries[1]->trigger();
    apptest::settle();
    EXPECT_EQ(titleOf(frame), older.string());
}

}  // namespace

namespace {

// The start-up's direct read (32876) takes a bag with "Path" or the path as
// plain text, and opens a ".qds" file after closing the open project.
TEST_F(ProjectFileDialogsTest, aDirectReadOpensAProjectFileGivenAsBagOrAsText)
{
    ASSERT_TRUE(registerReport());
    const fs::path saved = home / "direct.qds";
    chooseInTurn({saved.string()});
    menuCommand(24580);
    ASSERT_TRUE(fs::exists(saved));

    menuCommand(24581);
    auto* bag = new veltro::CommandParameter({PRODUCT, 32876, 0});
    bag->setParameter("Path", new std::string(saved.string()), nullptr);
    EXPECT_EQ(request(32876, bag), 1);
    delete bag;
    EXPECT_EQ(all(REPORT_FILE).size(), 1u);
    EXPECT_EQ(titleOf(frame), saved.string());

    menuCommand(24581);
    ASSERT_EQ(windows()->getMainTreeObserver(), nullptr);
    std::string text = saved.string();
    EXPECT_EQ(::SendMessage(frame->GetSafeHwnd(), WM_USER, 32876, reinterpret_cast<LPARAM>(text.data())), 1);
    apptest::settle();
    EXPECT_EQ(all(REPORT_FILE).size(), 1u);
    EXPECT_EQ(titleOf(frame), saved.string());
}

}  // namespace

namespace {

// A file whose product cannot be read is not refused as another product's:
// a missing one gets the read command's own message.
TEST_F(ProjectFileDialogsTest, aDirectReadOfAMissingFileSaysItDoesNotExist)
{
    const std::string missing = (home / "gone.qds").string();
    std::string text = missing;
    pelna::ScriptedMessageBox answers;
    ::SendMessage(frame->GetSafeHwnd(), WM_USER, 32876, reinterpret_cast<LPARAM>(text.data()));
    apptest::settle();
    ASSERT_EQ(answers.shown().size(), 1u);
    EXPECT_EQ(answers.shown()[0].text, missing + "\nPelnaアシスト文書が存在しません。");
}

}  // namespace

namespace {

// A saved project file whose guideline list lost its default kind cannot make
// the empty project it is read into: the open says so instead of reading the
// file into no tree, titling the window with it and listing it as recent.
TEST_F(ProjectFileDialogsTest, aProjectFileWhoseGuidelinesMakeNoProjectIsNotOpened)
{
    ASSERT_TRUE(registerReport());
    const fs::path saved = home / "saved.qds";
    chooseInTurn({saved.string()});
    menuCommand(24580);
    ASSERT_TRUE(fs::exists(saved));
    const std::string text = readFile(saved);
    // The default kind's item holds its section of user folders.
    const pelnatest::Pattern defaultKind("<pelnaitem pelnaid=\"0\" specdef=\"DEFAULT\"(/>|>[\\s\\S]*?</pelnaitem>)");
    ASSERT_TRUE(defaultKind.occursIn(text));
    const fs::path broken = home / "nodefault.qds";
    std::ofstream(broken, std::ios::binary) << defaultKind.replace(text, "");

    chooseInTurn({broken.string()});
    pelna::ScriptedMessageBox answers({IDNO});
    menuCommand(24578);
    apptest::settle();
    ASSERT_EQ(answers.shown().size(), 1u);
    EXPECT_EQ(answers.shown()[0].text,
              "中間ファイルの初期化に失敗しました。\n認識できないデータが含まれている可能性があります。");
    EXPECT_TRUE(answers.shown()[0].type & MB_ICONERROR);
    EXPECT_EQ(windows()->getMainTreeObserver(), nullptr);
    EXPECT_EQ(first(REPORT_FILE), nullptr);
    EXPECT_EQ(brisco::CoreMain::getHierarchyManager(PRODUCT)->getRoot(), nullptr) << "a half-made tree stayed";
    EXPECT_NE(titleOf(frame), broken.string());
    EXPECT_EQ(veltro::RecentFileRegister().getRecentFile(0), saved.string());

    // A new project and the good file still open afterwards, the new one
    // without the close that File > New does first.
    EXPECT_TRUE(newProject());
    pelna::ScriptedMessageBox closing({IDNO});
    menuCommand(24581);
    chooseInTurn({saved.string()});
    menuCommand(24578);
    apptest::settle();
    EXPECT_EQ(all(REPORT_FILE).size(), 1u);
    EXPECT_EQ(titleOf(frame), saved.string());
}

}  // namespace

namespace {

// A file that cannot replace the open project is refused before the project is closed, from the
// menu, the recent files and the direct read alike: one box says why the file cannot be opened,
// no save question comes before it, and the changed project stays open as it was.
TEST_F(ProjectFileDialogsTest, aFileThatCannotBeOpenedKeepsTheOpenProjectWithoutAskingToSaveIt)
{
    ASSERT_TRUE(registerReport());
    struct Case {
        const char* what;
        std::string bytes;
        std::string message;
    };
    const std::string parseFailure = "ファイルのオープンに失敗しました｡";
    const std::string noConversion = "このバージョンのPelnaアシスト文書を開くことは出来ません。";
    const fs::path file = home / "unreadable.qds";
    const Case cases[] = {
        {"missing", "", "Pelnaアシスト文書が存在しません。"},
        {"empty", "", parseFailure},
        {"no XML", "a project file it is not\n", parseFailure},
        {"cut short", "<?xml version=\"1.0\"?>\n<pelnadata version=\"4.0\" productID=\"1009\"><pelnaitem", parseFailure},
        {"another version",
         "<?xml version=\"1.0\"?>\n<pelnadata version=\"3.0\" productID=\"1009\"><pelnaitem/></pelnadata>\n",
         noConversion},
        {"no product and no guideline", "<?xml version=\"1.0\"?>\n<pelnadata/>\n", noConversion},
        {"no project file", "<?xml version=\"1.0\"?>\n<BEDINFO><version>1</version></BEDINFO>\n",
         file.string() + "\nPelnaアシスト文書ではありません。\n(ルート要素がBEDINFOです。)"},
    };
    for (const char* way : {"menu", "recent", "direct"}) {
        for (const Case& c : cases) {
            fs::remove(file);
            if (c.what != std::string("missing"))
                std::ofstream(file, std::ios::binary) << c.bytes;
            pelna::ScriptedMessageBox answers;
            if (way == std::string("menu")) {
                chooseInTurn({file.string()});
                menuCommand(24578);
            } else if (way == std::string("recent")) {
                veltro::RecentFileRegister().registRecentFile(file.string());
                menuCommand(24591);
            } else {
                std::string text = file.string();
                ::SendMessage(frame->GetSafeHwnd(), WM_USER, 32876, reinterpret_cast<LPARAM>(text.data()));
            }
            apptest::settle();
            ASSERT_EQ(answers.shown().size(), 1u) << way << ": " << c.what;
            EXPECT_NE(answers.shown()[0].text.find(c.message), std::string::npos)
                << way << ": " << c.what << ": " << answers.shown()[0].text;
            // The user reads Japanese: no word of the parser's English is left beside the names.
            std::string words = answers.shown()[0].text;
            for (const std::string& name : {file.string(), std::string("Pelna"), std::string("BEDINFO")}) {
                for (std::size_t at = words.find(name); at != std::string::npos; at = words.find(name))
                    words.erase(at, name.size());
            }
            EXPECT_EQ(words.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"), std::string::npos)
                << way << ": " << c.what << ": " << answers.shown()[0].text;
            EXPECT_TRUE(answers.shown()[0].type & MB_ICONERROR) << way << ": " << c.what;
            EXPECT_EQ(all(REPORT_FILE).size(), 1u) << way << ": " << c.what;
            EXPECT_TRUE(veltro::getManagerAs<veltro::CommandUtils>()->modified()) << way << ": " << c.what;
            EXPECT_EQ(titleOf(frame), "新規") << way << ": " << c.what;
        }
    }
}

// A medium's management file opened as a project says that a medium is read by File > 納品媒体読込;
// another XML file is only no project file.
TEST_F(ProjectFileDialogsTest, aMediumsManagementFileOpenedAsAProjectSaysHowAMediumIsRead)
{
    const std::string note = "納品媒体の管理ファイルは「ファイル > 納品媒体読込」で読み込みます。";
    struct Case {
        const char* name;
        const char* root;
        bool management;
    };
    const Case cases[] = {{"INDEX_D.XML", "gyomudata", true}, {"survey.xml", "surveydata", true}, {"list.xml", "BEDINFO", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = home / c.name;
        pelnatest::writeFile(file, std::string("<?xml version=\"1.0\"?>\n<") + c.root + "><a>1</a></" + c.root + ">\n");
        pelna::ScriptedMessageBox answers;
        chooseInTurn({file.string()});
        menuCommand(24578);
        apptest::settle();
        ASSERT_EQ(answers.shown().size(), 1u);
        const std::string refused = file.string() + "\nPelnaアシスト文書ではありません。\n(ルート要素が" + c.root + "です。)";
        EXPECT_EQ(answers.shown()[0].text, c.management ? refused + "\n" + note : refused);
        EXPECT_NE(first(INDEX_FOLDER), nullptr) << "the open project stays";
    }
}

// A medium's management file that does not read as XML at all (one of another tool, its text
// not in the Shift_JIS it declares) says what the parser found and then how a medium is read,
// as one that reads says it; the open project stays.
TEST_F(ProjectFileDialogsTest, aMediumsManagementFileThatDoesNotReadSaysWhyAndHowAMediumIsRead)
{
    const fs::path medium = home / "DISK01";
    fs::create_directories(medium);
    const fs::path index = medium / "INDEX_D.XML";
    pelnatest::writeFile(index, "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n"
                                "<!DOCTYPE gyomudata SYSTEM \"INDE_D05.DTD\">\n"
                                "<gyomudata DTD_version=\"05\">\n"
                                "\t<基礎情報>\n\t\t<メディア番号>1</メディア番号>\n\t\t<メディア総枚数>1</メディア総枚数>\n"
                                "\t\t<適用要領基準>土木201903-01</適用要領基準>\n\t</基礎情報>\n</gyomudata>\n");
    pelna::ScriptedMessageBox answers;
    chooseInTurn({index.string()});
    menuCommand(24578);
    apptest::settle();
    ASSERT_EQ(answers.shown().size(), 1u);
    const std::string said = answers.shown()[0].text;
    const std::string note = "\n納品媒体の管理ファイルは「ファイル > 納品媒体読込」で読み込みます。";
    ASSERT_GT(said.size(), note.size()) << said;
    EXPECT_EQ(said.substr(said.size() - note.size()), note) << said;
    EXPECT_NE(said.find("行目"), std::string::npos) << "the parser's finding comes first: " << said;
    EXPECT_NE(first(INDEX_FOLDER), nullptr) << "the open project stays";
}

// A project file written in UTF-16 is a project file of this product like any other.
TEST_F(ProjectFileDialogsTest, aProjectFileInUtf16Opens)
{
    ASSERT_TRUE(registerReport());
    const fs::path saved = home / "saved.qds";
    chooseInTurn({saved.string()});
    menuCommand(24580);
    ASSERT_TRUE(fs::exists(saved));
    const std::optional<std::string> text = cp932::toUtf8(readFile(saved));
    ASSERT_TRUE(text.has_value());
    std::string declared = *text;
    const std::string shiftJis = "encoding=\"Shift_JIS\"";
    const std::size_t at = declared.find(shiftJis);
    ASSERT_NE(at, std::string::npos) << declared.substr(0, 80);
    declared.replace(at, shiftJis.size(), "encoding=\"UTF-16\"");
    std::string bytes = "\xFF\xFE";
    for (char16_t unit : QString::fromStdString(declared).toStdU16String()) {
        bytes.push_back(static_cast<char>(unit & 0xFF));
        bytes.push_back(static_cast<char>(unit >> 8));
    }
    const fs::path wide = home / "wide.qds";
    std::ofstream(wide, std::ios::binary) << bytes;

    menuCommand(24581);
    ASSERT_EQ(windows()->getMainTreeObserver(), nullptr);
    pelna::ScriptedMessageBox answers;
    chooseInTurn({wide.string()});
    menuCommand(24578);
    apptest::settle();
    EXPECT_TRUE(answers.shown().empty()) << answers.shown().front().text;
    EXPECT_EQ(all(REPORT_FILE).size(), 1u);
    EXPECT_EQ(titleOf(frame), wide.string());
}

// A save that cannot write its file says so in a plain box and changes
// nothing: the project stays modified and untitled, no file is listed as
// recent, and nothing is left at or beside the chosen path.
TEST_F(ProjectFileDialogsTest, aSaveThatCannotWriteSaysSoAndKeepsTheProjectModified)
{
    ASSERT_TRUE(registerReport());
    fs::create_directory(home / "taken.qds");
    const fs::path cases[] = {home / "missing" / "saved.qds", home / "taken.qds"};
    for (const fs::path& path : cases) {
        pelna::ScriptedMessageBox answers;
        auto* save = new veltro::CommandParameter({PRODUCT, 24580, 0});
        save->setParameter("Path", new std::string(path.string()), nullptr);
        EXPECT_FALSE(veltro::processCommandWithParameter(24580, save)) << path;
        ASSERT_EQ(answers.shown().size(), 1u) << path;
        EXPECT_EQ(answers.shown()[0].text, "Pelnaアシスト文書の保存に失敗しました。");
        EXPECT_FALSE(answers.shown()[0].type & (MB_ICONERROR | MB_ICONWARNING)) << path;
        EXPECT_TRUE(veltro::getManagerAs<veltro::CommandUtils>()->modified()) << path;
        EXPECT_EQ(titleOf(frame), "新規") << path;
        EXPECT_EQ(veltro::RecentFileRegister().getRecentFile(0), "") << path;
        EXPECT_FALSE(fs::exists(path.string() + ".saving")) << path;
    }
    EXPECT_TRUE(fs::is_directory(home / "taken.qds"));
    EXPECT_TRUE(fs::is_empty(home / "taken.qds"));
}

// An import that cannot start says why and leaves the open project, its undo
// history and its modified flag alone; a file of another version is never
// converted (no conversion command would be asked for).
TEST_F(ProjectFileDialogsTest, anImportOfAMissingOrOtherVersionFileSaysWhyAndKeepsTheUndoHistory)
{
    ASSERT_TRUE(registerReport());
    const std::string missing = (home / "missing.qds").string();
    struct Case {
        std::string root;
        std::string message;
    };
    const Case cases[] = {
        {"", missing + "\nPelnaアシスト文書が存在しません。"},
        {"<pelnadata version=\"3.0\" productID=\"1009\"><pelnaitem pelnaid=\"0\" specdef=\"DEFAULT\"/></pelnadata>",
         "このバージョンのPelnaアシスト文書を開くことは出来ません。"},
    };
    for (const Case& c : cases) {
        const std::string path = c.root.empty() ? missing : projectFile("old.qds", c.root).string();
        pelna::ScriptedMessageBox answers;
        auto* import = new veltro::CommandParameter({PRODUCT, 24594, 0});
        import->setParameter("Path", new std::string(path), nullptr);
        import->setParameter("GeneralInt", new int(0), nullptr);
        EXPECT_FALSE(veltro::processCommandWithParameter(24594, import));
        ASSERT_EQ(answers.shown().size(), 1u) << c.message;
        EXPECT_EQ(answers.shown()[0].text, c.message);
        EXPECT_TRUE(answers.shown()[0].type & MB_ICONERROR);
        EXPECT_EQ(all(REPORT_FILE).size(), 1u);
        EXPECT_TRUE(enabled(24680)) << "the undo history went with a failed import";
        EXPECT_TRUE(veltro::getManagerAs<veltro::CommandUtils>()->modified());
        EXPECT_EQ(titleOf(frame), "新規");
    }
}

}  // namespace
