// The program with the add-ins of its ADDIN folder: their Tools-menu items,
// a broken library passed over, and the original-file check run from the menu.

#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QToolBar>

#include <poppler/qt6/poppler-qt6.h>

#include <QApplication>
#include <QPushButton>
#include <QTreeWidget>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <thread>
#include <filesystem>
#include <fstream>
#include <list>
#include <string>
#include <utility>
#include <vector>

#include "addins/testsupport/pdfpages.h"
#include "app/tests/testids.h"
#include "apptestenvironment.h"
#include "programfixture.h"
#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/pelnaxmldata.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "platform/mfc/ccmdtarget.h"
#include "platform/mfc/cdialog.h"
#include "platform/mfc/cfiledialog.h"
#include "platform/mfc/clistctrl.h"
#include "platform/mfc/crebar.h"
#include "platform/mfc/ccontrolbar.h"
#include "framework/kernel/windowmanager.h"
#include "framework/panes/treelistctrl.h"
#include "framework/panes/treeobserver.h"
#include "framework/panes/treesubject.h"
#include "framework/xmlinput/xmlinputview.h"
#include "platform/mfc/cgrid.h"
#include "platform/mfc/widgetpeer.h"
#include "platform/win/menu.h"
#include "platform/win/messagebox.h"
#include "platform/win/module.h"
#include "platform/win/scriptedmessagebox.h"
#include "testreset/testshared.h"

namespace {

using namespace apptest;
namespace fs = std::filesystem;

// Counted from zero, as GetSubMenu and MF_BYPOSITION take it, so the five menus before Tools give
// 5. A menu put in ahead of Tools changes the number.
constexpr unsigned TOOLS_POSITION = 5;  // after File, Edit, View, Data and Image
// The tests send these command ids to the main window and look them up in the Tools menu. Their
// numeric order matters too: the start test expects the items sorted by it.
constexpr unsigned ORGCHECK = 25092;
constexpr unsigned PDFMAKER = 25116;
constexpr unsigned OFFICEPROPS = 25122;
constexpr unsigned TECRIS = 25086;
constexpr unsigned MEDIALABEL = 25080;
constexpr unsigned SURVEY_IMPORT = 25157;
constexpr unsigned WORKGUIDE = 25165;
// The survey-register add-in's item, which opens its options (the survey register wizard).
constexpr unsigned SURVEY_OPTIONS = 34304;
constexpr unsigned TOOL_SETTINGS = 25111;
constexpr unsigned FIRST_TOOL = 25095;
constexpr unsigned CLOSE_PROJECT = 24581;
constexpr unsigned XML_INPUT = 24781;
using apptest::UNDO;

// Looks the item up by command id, not by position. An id the menu lacks and an item without text
// both give an empty string, and the buffer holds at most 255 bytes of text.
std::string itemText(HMENU menu, unsigned id)
{
    char text[256] = {};
    return GetMenuString(menu, id, text, sizeof text, MF_BYCOMMAND) > 0 ? text : "";
}

// Puts two extra libraries into the application's ADDIN folder before the program starts, and
// takes them out afterwards. SetUp does not start the program: each test calls startProgram()
// itself, so it can still change files under home first, as the media label test does with
// CODEMASTER.XML.
class AddInProgram : public ProgramTest {
protected:
    void SetUp() override
    {
        makeHome("/tmp/addins-XXXXXX");
        // The add-ins of the program's own application folder, never the stage's.
        const fs::path addIns = fs::path(PELNA_APPLICATION_FOLDER) / "ADDIN";
        // The process id in the names keeps test processes that share this folder from overwriting
        // or removing each other's files.
        const std::string suffix = "-" + std::to_string(getpid()) + ".so";
        broken = addIns / ("broken" + suffix);
        // The unnamed stream is closed at the end of this statement, so the text is in the file
        // before the program looks for add-ins.
        std::ofstream(broken, std::ios::binary) << "not a library";
        refusing = addIns / ("refusing" + suffix);
        // Unlike the broken file, this one is a library built for the tests, so it gets past
        // loading and has to be turned away later.
        pelnatest::placeFile(fs::path(PELNA_TEST_BINARY_DIR) / "modules" / "refusing_addin.so", refusing);
    }
    void TearDown() override
    {
        // The folder outlives the test, so both files must go here. Removing a file that is not
        // there returns false and throws nothing, so a SetUp that stopped early does no harm at
        // this point.
        fs::remove(broken);
        fs::remove(refusing);
        ProgramTest::TearDown();
    }

    // The enabled state the controllers give a command's item.
    static bool itemEnabled(unsigned id)
    {
        // Stands in for a menu item: Enable() records the state and touches no menu. It starts as
        // FALSE, so a command that no handler answers counts as disabled.
        struct State : CCmdUI {
            void Enable(BOOL on) override { enabled = on; }
            BOOL enabled = FALSE;
        } state;
        state.m_nID = id;
        auto* controllers = dynamic_cast<CCmdTarget*>(brisco::CoreMain::getManager({PRODUCT, 104}));
        // An ASSERT cannot be used in a function that returns a value, so the null case is
        // recorded as a failure and then skipped by the if below, which leaves the answer FALSE.
        EXPECT_NE(controllers, nullptr);
        if (controllers)
            controllers->OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &state, nullptr);
        return state.enabled;
    }

    // Full paths with the process id in the name. The start test searches the log for the first
    // and asks for a loaded module by the second.
    fs::path broken;
    fs::path refusing;
};

// The broken and refusing add-ins of these cases lie in the application folder the test process
// started its core from; the stage that users start holds only the add-ins the build made.
TEST_F(AddInProgram, TheStageHoldsNoTestAddIn)
{
    startProgram();
    EXPECT_EQ(fs::path(brisco::CoreMain::getApplicationPath()), fs::path(PELNA_APPLICATION_FOLDER));
    const fs::path stage = fs::path(PELNA_STAGE) / "ADDIN";
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(stage)) {
        const std::string name = entry.path().filename().string();
        // rfind with start position 0 can match at the beginning of the name alone, so this is a
        // prefix test. It finds such a file whichever process id its name carries.
        if (name.rfind("broken", 0) == 0 || name.rfind("refusing", 0) == 0)
            found.push_back(name);
    }
    // The text after << is evaluated only when the expectation fails, and then found has an
    // element, so front() is not called on an empty vector.
    EXPECT_TRUE(found.empty()) << found.front();
    // Without these two checks the test would also pass if SetUp had placed nothing at all.
    EXPECT_TRUE(fs::exists(broken));
    EXPECT_TRUE(fs::exists(refusing));
}

TEST_F(AddInProgram, StartsWithTheToolsOfItsAddInsAndPassesOverABrokenLibrary)
{
    // Capturing has to begin before startProgram(), since the line about the skipped library is
    // written during the start. It ends right after, so the log holds the start's output alone.
    testing::internal::CaptureStderr();
    startProgram();
    const std::string log = testing::internal::GetCapturedStderr();
    // The searched text stops after the colon. The reason that follows in the log is not compared.
    EXPECT_NE(log.find("add-in skipped: " + broken.string() + ": "), std::string::npos) << log;

    HMENU bar = GetMenu(frame->GetSafeHwnd());
    char title[64] = {};
    GetMenuString(bar, TOOLS_POSITION, title, sizeof title, MF_BYPOSITION);
    EXPECT_STREQ(title, "ツール(&T)");
    HMENU tools = GetSubMenu(bar, TOOLS_POSITION);
    // The refusing add-in was unloaded and added nothing.
    EXPECT_EQ(GetModuleHandle(refusing.c_str()), nullptr);
    // GetMenuState answers -1, as a UINT the largest value, for an id that the menu does not hold.
    EXPECT_EQ(GetMenuState(tools, 25999, MF_BYCOMMAND), static_cast<UINT>(-1));
    // The items of every add-in, in command-id order; the external tools' popup holds its settings item.
    std::vector<std::string> items;
    // A popup has no command id of its own (GetMenuItemID gives -1 for it), so it is written as
    // its text and the id of its first item, while a plain item is written as its id.
    for (int i = 0; i < GetMenuItemCount(tools); ++i) {
        char text[256] = {};
        GetMenuString(tools, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
        HMENU popup = GetSubMenu(tools, i);
        items.push_back(popup ? std::string(text) + " > " + std::to_string(GetMenuItemID(popup, 0))
                              : std::to_string(GetMenuItemID(tools, i)));
    }
    // The whole list is compared, so an add-in that is added, removed or given another id has to
    // be entered here at its place in the id order.
    EXPECT_EQ(items, (std::vector<std::string>{std::to_string(MEDIALABEL), std::to_string(TECRIS),
                                               std::to_string(ORGCHECK), "外部アプリケーション(&A) > 25111",
                                               std::to_string(PDFMAKER), std::to_string(OFFICEPROPS),
                                               std::to_string(SURVEY_IMPORT), std::to_string(WORKGUIDE),
                                               std::to_string(SURVEY_OPTIONS)}));
    EXPECT_EQ(itemText(tools, MEDIALABEL), "ラベル作成(&L)");
    EXPECT_EQ(itemText(tools, TECRIS), "TECRIS読込(&T)");
    EXPECT_EQ(itemText(tools, ORGCHECK), "オリジナルファイル禁則文字チェック(&O)");
    EXPECT_EQ(itemText(tools, PDFMAKER), "PDF変換・連結ツール(&W)");
    EXPECT_EQ(itemText(tools, OFFICEPROPS), "Officeプロパティ編集ツール(&E)");
    EXPECT_EQ(itemText(tools, WORKGUIDE), "作業ガイド表示(&G)");
    EXPECT_EQ(itemText(tools, SURVEY_OPTIONS), "測量オプション(&S)");
    EXPECT_TRUE(itemEnabled(OFFICEPROPS));
}


// Registers a two-page report, runs the check on it and reads the findings from the results grid
// while the dialog is open.
TEST_F(AddInProgram, OriginalFileCheckOfTheSelectedReportListsItsFindings)
{
    startProgram();
    ASSERT_TRUE(newProject());
    // The circled digit stands on the second page alone, so the check must give exactly one
    // finding, on page 2.
    const fs::path pdf = addintest::writePdfPages((home / "source" / "report.pdf").string(), {"報告書", "本文①です"});
    // The report is registered by command, without a file dialog: "Path" names the file and the
    // target is the id of the folder object that takes it.
    auto* bag = new veltro::CommandParameter({PRODUCT, 24682, 1});
    bag->setParameter("Path", new std::string(pdf.string()), nullptr);
    bag->setTarget(new unsigned(first(REPORT_FOLDER)->getID()));
    ASSERT_TRUE(veltro::processCommandWithParameter(24682, bag));
    settle();
    brisco::IPelna* report = first(REPORT_FILE);
    ASSERT_NE(report, nullptr);
    // The item serves a document or a folder holding one, not the index folder.
    selectInTree(first(INDEX_FOLDER));
    EXPECT_FALSE(itemEnabled(ORGCHECK));
    selectInTree(first(REPORT_FOLDER));
    EXPECT_TRUE(itemEnabled(ORGCHECK));
    selectInTree(report);
    EXPECT_TRUE(itemEnabled(ORGCHECK));

    // Answers the question that comes before the search. With OK the check goes on to the results
    // dialog.
    pelna::ScriptedMessageBox answers({IDOK});
    std::vector<std::vector<std::string>> rows;
    std::string picture;
    // The driver must be in place before menuCommand(), because a modal dialog holds that call
    // until it is closed. The cells are copied out here since the grid goes with the dialog.
    pelna::mfc::ModalDriverScope driver([&](CDialog& dialog) {
        auto* grid = dynamic_cast<CGrid*>(dialog.GetDlgItem(1000));
        ASSERT_NE(grid, nullptr);
        // Row 0 holds the column titles, so one finding gives two rows.
        for (long row = 0; row < grid->GetRows(); ++row) {
            rows.emplace_back();
            for (long col = 0; col < 4; ++col)
                rows.back().push_back(grid->GetTextMatrix(row, col));
        }
        picture = grab(dialog.GetSafeHwnd(), "origcheck_results.png");
        dialog.EndDialog(IDOK);
    });
    menuCommand(ORGCHECK);

    ASSERT_EQ(answers.shown().size(), 1u);
    EXPECT_EQ(answers.shown()[0].text,
              report->getName() + " ファイル内に含まれる禁則文字を検索します。\n検索を開始しますか？");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"ファイル名", "ページ番号", "禁則文字", "ファイルパス"}));
    EXPECT_EQ(rows[1][0], report->getName());
    // Pages are counted from 1 in the results.
    EXPECT_EQ(rows[1][1], "2");
    EXPECT_EQ(rows[1][2], "①");
    EXPECT_FALSE(picture.empty());
}

// Makes media so small that the delivery needs two, prints the labels into a PDF and finds the
// expected texts on the page by their position.
TEST_F(AddInProgram, MediaLabelsOfATwoMediumProjectPrintIntoAPdfFile)
{
    // Media of 12 MB, of which 10 MB are kept free, and two reports of 1.5 MB: the delivery
    // takes two media.
    const fs::path environment = home / "data" / "PELNA" / "1009" / "CODEMASTER.XML";
    // The master file is changed before startProgram(), so the program starts with the smaller
    // medium size already in place.
    std::string codes = readFile(environment);
    // The pattern includes the line break and the four spaces between the elements, so a change in
    // the layout of CODEMASTER.XML stops the test at the assertion below. Without that assertion,
    // replace() would throw on npos.
    const std::string size = "<条件>default</条件>\n    <データ>650</データ>";
    ASSERT_NE(codes.find(size), std::string::npos);
    codes.replace(codes.find(size), size.size(), "<条件>default</条件>\n    <データ>12</データ>");
    std::ofstream(environment, std::ios::binary | std::ios::trunc) << codes;
    startProgram();
    ASSERT_TRUE(newProject());
    for (const char* name : {"report1.pdf", "report2.pdf"}) {
        const fs::path pdf = addintest::writePdfPages((home / "source" / name).string(), {name});
        // 1536 * 1024 spaces add 1.5 MB behind the PDF's own content. With 12 - 10 = 2 MB usable
        // on each medium, one report fits and two (3 MB) do not, which makes the delivery take two
        // media.
        std::ofstream(pdf, std::ios::binary | std::ios::app) << std::string(1536 * 1024, ' ');
        auto* bag = new veltro::CommandParameter({PRODUCT, 24682, 1});
        bag->setParameter("Path", new std::string(pdf.string()), nullptr);
        bag->setTarget(new unsigned(first(REPORT_FOLDER)->getID()));
        ASSERT_TRUE(veltro::processCommandWithParameter(24682, bag));
        settle();
    }
    // The name is written straight into the index record. It is searched for on the printed page
    // further down.
    ASSERT_TRUE(recordOf(first(INDEX_FOLDER)).setData("業務名称", "試験川改修設計業務"));
    EXPECT_TRUE(itemEnabled(MEDIALABEL));

    const fs::path sheet = home / "source" / "labels.pdf";
    std::string picture;
    // One driver serves both dialogs of this command. The file dialog gets the target path, and
    // the other one, the label dialog, is photographed and confirmed.
    pelna::mfc::ModalDriverScope driver([&](CDialog& dialog) {
        if (auto* file = dynamic_cast<CFileDialog*>(&dialog)) {
            file->selectPath(sheet.c_str());
            dialog.EndDialog(IDOK);
            return;
        }
        picture = grab(dialog.GetSafeHwnd(), "medialabel_program.png");
        // The OK click is sent as a message so that the dialog's own handler runs. EndDialog would
        // close it without that handler.
        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    });
    menuCommand(MEDIALABEL);
    EXPECT_FALSE(picture.empty());

    auto document = Poppler::Document::load(QString::fromStdString(sheet.string()));
    ASSERT_NE(document, nullptr);
    ASSERT_EQ(document->numPages(), 1);
    // The sheet as it prints, to be looked at.
    const QImage page = document->page(0)->renderToImage(96, 96);
    EXPECT_FALSE(page.isNull());
    page.save(QString::fromStdString(std::string(PELNA_TEST_BINARY_DIR) + "/medialabel_sheet.png"));
    // Each of the two labels carries the project's name and, in the media-count field
    // (60-85 mm across, 95-101 mm down the label), the 2 media the delivery image needs.
    const double mm = 72.0 / 25.4;
    int names = 0, counts = 0;
    for (const auto& box : document->page(0)->textList()) {
        const QRectF at = box->boundingBox();
        if (box->text().toStdString().find("試験川改修設計業務") != std::string::npos)
            ++names;
        // The labels repeat every 128 mm, starting 20 mm down the page, and the remainder gives
        // the place within a label. A field at 115 mm gives 95, and the one below it at 243 mm
        // gives 223 - 128 = 95 as well.
        const double down = std::fmod(at.top() / mm - 20, 128);
        // The label begins 46 mm from the left, so the field spans 106 to 131 mm across the page.
        // Downwards 1 mm is allowed on either side of the field. A "2" elsewhere on the page, in a
        // date for instance, is not counted.
        if (box->text() == "2" && at.left() >= (46 + 60) * mm && at.right() <= (46 + 85) * mm && down >= 94 && down <= 102)
            ++counts;
    }
    EXPECT_EQ(names, 2);
    EXPECT_EQ(counts, 2);
}

// A survey project without index data: the label's texts are items of the index data alone, so
// ラベル作成 says why it makes no label, and opens no dialog.
TEST_F(AddInProgram, MediaLabelOfAProjectWithoutIndexDataSaysWhyItMakesNone)
{
    startProgram();
    // The pairs give a folder's number and its guideline. INDEX_FOLDER is not among them, which is
    // what leaves the project without index data; the assertions below confirm this starting
    // point.
    ASSERT_TRUE(newProject({{0, "DEFAULT"}, {6000, "DEF_2004_6"}}));
    ASSERT_EQ(first(INDEX_FOLDER), nullptr);
    ASSERT_NE(first(6001), nullptr) << "the survey management file";
    // The item stays enabled although no label can be made, since the explanation is given when
    // the command is run.
    EXPECT_TRUE(itemEnabled(MEDIALABEL));
    int dialogs = 0;
    pelna::ScriptedMessageBox answers({IDOK});
    // No dialog is expected. Should one open, it is counted and cancelled, so the test fails at
    // the count and does not hang in a modal loop.
    pelna::mfc::ModalDriverScope driver([&](CDialog& dialog) {
        ++dialogs;
        dialog.EndDialog(IDCANCEL);
    });
    menuCommand(MEDIALABEL);
    EXPECT_EQ(dialogs, 0);
    ASSERT_EQ(answers.shown().size(), 1u);
    EXPECT_EQ(answers.shown()[0].text, "このプロジェクトには業務管理ファイル（INDEX_D.XML）がありません。\n"
                                       "ラベルに載せる業務名称、発注者、受注者は業務管理ファイルの項目のため、ラベルを作成できません。");
}

// Sends the message a real click produces, with the control's handle as lParam. SendMessage
// returns after the handler has run, so the caller can check the result at once. The id must
// belong to a control of the dialog.
void clickButton(CWnd& dialog, int id)
{
    dialog.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(dialog.GetDlgItem(id)->GetSafeHwnd()));
}

// Gives an empty string when times is zero or negative.
std::string repeated(const std::string& text, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += text;
    return out;
}

// Presses Cancel twice during a check of three documents: the first is taken back and the check
// goes on, the second ends it. The answerer drives this, since the program's message boxes are the
// points where the test gets control during the run.
TEST_F(AddInProgram, CancelInTheProgressWindowStopsTheCheckBeforeTheThirdDocument)
{
    startProgram();
    ASSERT_TRUE(newProject());
    brisco::IPelna* folder = first(REPORT_FOLDER);
    for (const char* name : {"one.pdf", "two.pdf", "three.pdf"}) {
        const fs::path pdf = addintest::writePdfPages((home / "source" / name).string(), {"本文①です"});
        auto* bag = new veltro::CommandParameter({PRODUCT, 24682, 1});
        bag->setParameter("Path", new std::string(pdf.string()), nullptr);
        bag->setTarget(new unsigned(folder->getID()));
        ASSERT_TRUE(veltro::processCommandWithParameter(24682, bag));
    }
    settle();
    selectInTree(folder);

    // Finds the window by its title, anew at each call, so the same function can also show at the
    // end that the window is gone. Without a match it returns a null handle.
    auto progressWindow = [] {
        for (HWND window : pelna::topLevelWindows()) {
            char title[128] = {};
            GetWindowText(window, title, sizeof title);
            if (std::string(title) == "オリジナルファイル禁則文字チェック")
                return window;
        }
        return HWND{};
    };
    auto pressCancel = [&] {
        HWND progress = progressWindow();
        ASSERT_NE(progress, nullptr);
        HWND button = GetDlgItem(progress, 10);
        // Posted, not sent: the click waits in the queue until the running check handles messages.
        // Sending it would run the handler right here, inside the answer to a message box that is
        // still open.
        PostMessage(progress, WM_COMMAND, MAKEWPARAM(10, BN_CLICKED), reinterpret_cast<LPARAM>(button));
    };
    auto statusText = [&] {
        char text[256] = {};
        GetWindowText(GetDlgItem(progressWindow(), 11), text, sizeof text);
        return std::string(text);
    };
    std::vector<std::string> questions;
    std::vector<std::string> statuses;
    bool mainDisabled = false;
    // The number of questions so far serves as the state: 1 is the start question, 2 the first
    // Cancel (answered with IDCANCEL, so the check continues), 3 the second Cancel (answered with
    // IDOK, so it stops).
    pelna::MessageBoxAnswerer previous = pelna::setMessageBoxAnswerer([&](const pelna::MessageBoxRequest& box) {
        questions.push_back(box.text);
        if (questions.size() == 1) {  // the start question: Cancel is pressed as the run begins
            // Read while the start question is open, to show that the main window takes no input
            // during the check. The end of the test expects it enabled again.
            mainDisabled = !frame->IsWindowEnabled();
            pressCancel();
            return IDOK;
        }
        // The start question has returned above, so statuses has one entry less than questions:
        // statuses[0] belongs to questions[1].
        statuses.push_back(statusText());
        if (questions.size() == 2) {  // not yet: the check goes on, and Cancel is pressed again
            grab(progressWindow(), "origcheck_progress.png");
            pressCancel();
            return IDCANCEL;
        }
        return IDOK;
    });
    bool resultsShown = false;
    // A check that was cancelled must show no results. If the dialog does open, it is noted and
    // closed so that the test can go on to fail.
    pelna::mfc::ModalDriverScope driver([&](CDialog& dialog) {
        resultsShown = true;
        dialog.EndDialog(IDOK);
    });
    menuCommand(ORGCHECK);
    // The answerer refers to local variables of this test, so it has to be replaced before they go
    // out of scope.
    pelna::setMessageBoxAnswerer(previous);

    EXPECT_TRUE(mainDisabled);
    ASSERT_EQ(questions.size(), 3u);
    EXPECT_EQ(questions[1], "処理を中断します。よろしいですか？");
    EXPECT_EQ(questions[2], "処理を中断します。よろしいですか？");
    // Asked while the first document is checked (Cancel is looked at between two pages), or
    // after it at the latest; the third was never opened.
    ASSERT_EQ(statuses.size(), 2u);
    EXPECT_NE(statuses[0].find("(1/3)"), std::string::npos) << statuses[0];
    EXPECT_TRUE(statuses[1].find("(1/3)") != std::string::npos || statuses[1].find("(2/3)") != std::string::npos)
        << statuses[1];
    EXPECT_FALSE(resultsShown);
    EXPECT_TRUE(frame->IsWindowEnabled());
    EXPECT_EQ(progressWindow(), nullptr);
}

// Adds to the fixture what the import tests share: opening the index data in the XML input view,
// and running the import with its file dialog and data dialog answered. The work guide tests build
// on it as well, for indexFile().
class TecrisImportProgram : public AddInProgram {
protected:
    // Returns the first object with the index control file role, or null if the project has none.
    brisco::IPelna* indexFile()
    {
        for (brisco::IPelna* object : objects()) {
            if (object->hasRole(brisco::ROLE_INDEXCONTROLFILE))
                return object;
        }
        return nullptr;
    }
    // Collects the values of an element that may occur several times, such as 業務キーワード. The
    // getData() that returns a string gives a single value.
    static std::list<std::string> values(brisco::IPelna* object, const char* name)
    {
        std::list<std::string> found;
        recordOf(object).getData(name, found);
        return found;
    }
    // A new project (of INDEX 1.00, or the given guideline) with its index data in the XML input view.
    void openIndexInput(brisco::IPelna*& index, const char* guideline = nullptr)
    {
        startProgram();
        if (guideline) {
            ASSERT_TRUE(newProject({{0, "DEFAULT"}, {INDEX_FOLDER, guideline}, {REPORT_FOLDER, guideline}}));
        } else {
            ASSERT_TRUE(newProject());
        }
        index = indexFile();
        // A fatal assertion leaves only the function it stands in. That is why the index comes
        // back through a reference from a void function, and why callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_NE(index, nullptr);
        selectInTree(index);
        menuCommand(XML_INPUT);
        settle();
    }
    static fs::path sample(const char* name)
    {
        // The samples are shared with the fuzz corpus, so a change to one of them there also
        // changes the rows these tests expect.
        return fs::path(PELNA_SOURCE_DIR) / "addins" / "tecrisread" / "fuzz" / "corpus" / "tecrisregistration" / name;
    }
    // Tools > TECRIS読込 with the file and filter chosen; the rows the data dialog showed.
    std::vector<std::pair<std::string, std::string>> import(const fs::path& file, DWORD filter, bool confirm,
                                                            const char* picture = nullptr)
    {
        // Stays empty when the data dialog does not open, which is how the test of unreadable
        // files recognises a refused file.
        std::vector<std::pair<std::string, std::string>> rows;
        pelna::mfc::ModalDriverScope driver([&](CDialog& dialog) {
            if (auto* files = dynamic_cast<CFileDialog*>(&dialog)) {
                files->selectPath(file.c_str());
                // The filter index counts from 1. The tests pass 1 with the .csv samples and 2
                // with the .gyo sample.
                files->m_ofn.nFilterIndex = filter;
                files->EndDialog(IDOK);
                return;
            }
            auto* list = dynamic_cast<CListCtrl*>(dialog.GetDlgItem(1089));
            ASSERT_NE(list, nullptr);
            for (int row = 0; row < list->GetItemCount(); ++row)
                rows.emplace_back(list->GetItemText(row, 0).GetString(), list->GetItemText(row, 1).GetString());
            if (picture) {
                EXPECT_FALSE(grab(dialog.GetSafeHwnd(), picture).empty());
            }
            // A click, not EndDialog, so that the dialog's own handler asks the overwrite
            // question. The caller must have scripted an answer to it when confirm is true.
            clickButton(dialog, confirm ? IDOK : IDCANCEL);
        });
        menuCommand(TECRIS);
        settle();
        return rows;
    }
};

// Checks where the command is available, then imports one file of each kind and takes each import
// back with a single undo.
TEST_F(TecrisImportProgram, RegistrationFilesOfEachVersionFillTheIndexDataAsOneUndoStep)
{
    startProgram();
    ASSERT_TRUE(newProject());
    brisco::IPelna* index = indexFile();
    ASSERT_NE(index, nullptr);
    // The project has index data by now, but its input view is not open, and the command depends
    // on that. The same check after opening the view expects the opposite.
    EXPECT_FALSE(itemEnabled(TECRIS));
    selectInTree(index);
    menuCommand(XML_INPUT);
    settle();
    EXPECT_TRUE(itemEnabled(TECRIS));
    // The view's rebar carries the import's one-button bar, with its picture.
    bool button = false;
    bool picture = false;
    for (const auto& entry : windows()->getWndList()) {
        auto* view = entry.type == 3 && entry.window
                         ? dynamic_cast<veltro::XMLInputView*>(entry.window->GetDlgItem(AFX_IDW_PANE_FIRST))
                         : nullptr;
        // A window that is no XML input view gives a null rebar and so zero bands, and the inner
        // loop is passed over.
        CReBar* rebar = view ? view->getReBar() : nullptr;
        const LRESULT bands = rebar ? rebar->SendMessage(RB_GETBANDCOUNT, 0, 0) : 0;
        for (LRESULT band = 0; band < bands; ++band) {
            REBARBANDINFO info{};
            info.cbSize = sizeof info;
            info.fMask = RBBIM_CHILD;
            rebar->SendMessage(RB_GETBANDINFO, static_cast<WPARAM>(band), reinterpret_cast<LPARAM>(&info));
            // FromHandlePermanent returns the object the program itself attached to the handle, so
            // the cast can see its real class. A temporary wrapper would be a plain CWnd and the
            // cast would give null.
            auto* bar = dynamic_cast<CToolBar*>(CWnd::FromHandlePermanent(info.hwndChild));
            // CommandToIndex is negative for a bar without this command, so the view's other bars
            // are skipped.
            if (!bar || bar->CommandToIndex(TECRIS) < 0)
                continue;
            button = true;
            auto* shown = qobject_cast<QToolBar*>(pelna::mfc::widgetOf(bar->GetSafeHwnd()));
            picture = shown && shown->actions().size() == 1 && !shown->actions().front()->icon().isNull();
            grab(rebar->GetSafeHwnd(), "tecris_toolbar.png");
        }
    }
    EXPECT_TRUE(button);
    EXPECT_TRUE(picture);

    // What one file must give: the rows of the data dialog in order, the keywords stored, and the
    // engineer's name, which ends up in 予備. The first row must be 業務名称, because the loop compares
    // rows[0] with the stored name.
    struct Case {
        const char* file;
        DWORD filter;
        std::vector<std::pair<std::string, std::string>> rows;
        std::list<std::string> keywords;
        std::string engineer;
    };
    // The two files write their dates differently, 2003-04-01 and 20050401. With an index of
    // version 1.00 the dialog shows both as they stand in the file.
    const Case cases[] = {
        {"tecris40.csv", 1,
         {{"業務名称", "国道１号線橋梁詳細設計業務"}, {"住所", "東京都千代田区"}, {"発注者機関事務所名", "関東地方整備局"},
          {"受注者名", "株式会社テスト設計"}, {"履行期間-着手", "2003-04-01"}, {"履行期間-完了", "2004-03-31"},
          {"業務キーワード", "道路"}, {"業務キーワード", "橋梁"}, {"業務キーワード", "河川"},
          {"業務概要", "橋梁の詳細設計を行った"}},
         {"道路", "橋梁", "河川"}, "技術者乙"},
        {"tecris30.gyo", 2,
         {{"業務名称", "河川改修予備設計業務"}, {"発注者機関事務所名", "近畿地方整備局"}, {"受注者名", "テスト技研株式会社"},
          {"住所", "大阪府大阪市"}, {"履行期間-着手", "20050401"}, {"履行期間-完了", "20060331"},
          {"業務概要", "河川改修の予備設計"}, {"業務キーワード", "河川"}, {"業務キーワード", "砂防"}},
         {"河川", "砂防"}, "技術者丙"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Read anew for each file, as the value that the undo at the end of the pass must bring
        // back.
        const std::string nameBefore = recordOf(index).getData("業務名称");
        pelna::ScriptedMessageBox answers({IDYES});
        const auto rows = import(sample(c.file), c.filter, true, c.filter == 1 ? "tecris_data.png" : nullptr);
        EXPECT_EQ(rows, c.rows);
        ASSERT_EQ(answers.shown().size(), 1u);
        EXPECT_EQ(answers.shown()[0].text, "既に入力されている項目は上書きされます。よろしいですか？");
        EXPECT_EQ(recordOf(index).getData("業務名称"), c.rows[0].second);
        EXPECT_EQ(values(index, "業務キーワード"), c.keywords);
        EXPECT_EQ(values(index, "予備"), std::list<std::string>{c.engineer});
        // One undo takes the whole import back.
        menuCommand(UNDO);
        settle();
        EXPECT_EQ(recordOf(index).getData("業務名称"), nameBefore);
        // The keywords are checked as well as the name, since an import recorded as several undo
        // steps would leave part of its values behind after one undo.
        EXPECT_NE(values(index, "業務キーワード"), c.keywords);
    }
}

TEST_F(TecrisImportProgram, AFileThatCannotBeImportedIsNamedAndChangesNothing)
{
    brisco::IPelna* index = nullptr;
    ASSERT_NO_FATAL_FAILURE(openIndexInput(index));
    // The imported state the broken files must leave as it is.
    {
        // The inner block ends this scripted answer before the cases below install their own.
        pelna::ScriptedMessageBox answers({IDYES});
        import(sample("tecris40.csv"), 1, true);
    }
    const std::string name = recordOf(index).getData("業務名称");
    ASSERT_EQ(name, "国道１号線橋梁詳細設計業務");

    std::string good = readFile(sample("tecris40.csv"));
    struct Case {
        const char* name;
        std::string bytes;
        std::string message;
    };
    // The title line with its line break; the 2 covers the CR and LF characters. What follows it
    // is the record line that the first case cuts short.
    const std::string header = good.substr(0, good.find("\r\n") + 2);
    const std::string line = good.substr(header.size());
    // The first case cuts the record just before its last "2003-04-01", so column 13 is the first
    // one missing. In the second case the quote after "name, is followed by a letter where a comma
    // should stand, so the fault is reported at item 2; the 20 filler fields keep the line from
    // being refused for missing columns.
    const Case cases[] = {
        {"missing column", header + line.substr(0, line.rfind(",\"2003-04-01\"")) + "\r\n",
         "登録データのカラム13がありません。"},
        {"broken line", header + "\"0123\",\"name,\"addr\"," + repeated("\"x\",", 20) + "\r\n",
         "登録データの行が壊れています（2番目の項目）。"},
        {"another encoding", readFile(sample("utf8.csv")), "Shift-JISのTECRIS登録ファイルではありません。"},
        {"no record line", header + "\r\n", "登録データの行がありません。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = home / "source" / "broken.csv";
        // The cases share one path, so the file is truncated each time and keeps nothing of a
        // longer case before it.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << c.bytes;
        pelna::ScriptedMessageBox answers({IDOK});
        const auto rows = import(file, 1, true);
        EXPECT_TRUE(rows.empty());  // the data dialog never showed
        ASSERT_EQ(answers.shown().size(), 1u);
        // The message must name the file as well as the reason, so the two are searched for
        // separately.
        EXPECT_NE(answers.shown()[0].text.find(file.string()), std::string::npos);
        EXPECT_NE(answers.shown()[0].text.find(c.message), std::string::npos) << answers.shown()[0].text;
        EXPECT_EQ(recordOf(index).getData("業務名称"), name);
    }
    // Nothing was put on the undo stack: one undo takes back the good import.
    menuCommand(UNDO);
    settle();
    // If a refused file had left an undo step, that step would have been taken back here and the
    // imported name would still stand.
    EXPECT_EQ(recordOf(index).getData("業務名称"), "");
}

TEST_F(TecrisImportProgram, CancellingTheDataDialogOrAnsweringNoImportsNothing)
{
    brisco::IPelna* index = nullptr;
    ASSERT_NO_FATAL_FAILURE(openIndexInput(index));
    {
        pelna::ScriptedMessageBox answers;
        // All ten rows are shown before anything is decided. Cancelling at this point asks no
        // question and changes nothing.
        EXPECT_EQ(import(sample("tecris40.csv"), 1, false).size(), 10u);
        EXPECT_TRUE(answers.shown().empty());
    }
    EXPECT_EQ(recordOf(index).getData("業務名称"), "");
    // No to the question: told to cancel, the dialog stays; Cancel then ends it.
    pelna::ScriptedMessageBox answers({IDNO, IDOK});
    // import() clicks a single button in the data dialog, while this case needs two clicks in the
    // same dialog, so it has a driver of its own.
    pelna::mfc::ModalDriverScope driver([&](CDialog& dialog) {
        if (auto* files = dynamic_cast<CFileDialog*>(&dialog)) {
            files->selectPath(sample("tecris40.csv").c_str());
            files->EndDialog(IDOK);
            return;
        }
        clickButton(dialog, IDOK);
        // clickButton() returns after both message boxes have been answered, so this looks at the
        // dialog after the No and shows that it is still open.
        EXPECT_TRUE(::IsWindow(dialog.GetSafeHwnd()));
        clickButton(dialog, IDCANCEL);
    });
    menuCommand(TECRIS);
    settle();
    ASSERT_EQ(answers.shown().size(), 2u);
    EXPECT_EQ(answers.shown()[1].text, "キャンセルをクリックして下さい。");
    EXPECT_EQ(recordOf(index).getData("業務名称"), "");
}

TEST_F(TecrisImportProgram, AnIndexOfALaterGuidelineTakesThePeriodWithItsDatesConverted)
{
    // INDEX 2.00 carries the performance period only; its version turns the date conversion on.
    brisco::IPelna* index = nullptr;
    ASSERT_NO_FATAL_FAILURE(openIndexInput(index, "DEF_2004_6"));
    // Kept for comparison, because the engineer's name that goes into 予備 with INDEX 1.00 must not
    // appear there with this guideline.
    const std::list<std::string> spare = values(index, "予備");
    const std::string startBefore = recordOf(index).getData("履行期間-着手");
    // The .gyo file has its dates as 20050401, which must become 2005-04-01. Those of the .csv
    // file already have the dashes and must come through unchanged.
    const std::pair<const char*, DWORD> files[] = {{"tecris30.gyo", 2}, {"tecris40.csv", 1}};
    const std::vector<std::pair<std::string, std::string>> expected[] = {
        {{"履行期間-着手", "2005-04-01"}, {"履行期間-完了", "2006-03-31"}},
        {{"履行期間-着手", "2003-04-01"}, {"履行期間-完了", "2004-03-31"}},
    };
    for (std::size_t i = 0; i < std::size(files); ++i) {
        SCOPED_TRACE(files[i].first);
        pelna::ScriptedMessageBox answers({IDYES});
        EXPECT_EQ(import(sample(files[i].first), files[i].second, true), expected[i]);
        // Only the overwrite question: the engineer data had no element to go to, and no failure was shown.
        ASSERT_EQ(answers.shown().size(), 1u);
        EXPECT_EQ(recordOf(index).getData("履行期間-着手"), expected[i][0].second);
        EXPECT_EQ(recordOf(index).getData("履行期間-完了"), expected[i][1].second);
        EXPECT_EQ(recordOf(index).getData("業務名称"), "");
        EXPECT_EQ(values(index, "予備"), spare);
        // Brings the index back to its starting state, so the second file is imported under the
        // same conditions as the first.
        menuCommand(UNDO);
        settle();
        EXPECT_EQ(recordOf(index).getData("履行期間-着手"), startBefore);
    }
}


// The work guide of a new project: the guide files of its guidelines, their steps' buttons
// driving the main window, and the window gone with the project.
class WorkGuideProgram : public TecrisImportProgram {
protected:
    // The guide window while it is a window (a destroyed one's widget goes later).
    static QWidget* guideWindow()
    {
        // The title alone is not enough: a widget whose window is already destroyed can still be
        // in the list, but no longer carries a valid handle property. Null means that no guide
        // window exists.
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->windowTitle() == QString::fromUtf8("作業ガイド") && widget->property("pelna.hwnd").isValid())
                return widget;
        return nullptr;
    }
    static std::vector<std::string> rowTexts(QTreeWidget* list)
    {
        std::vector<std::string> rows;
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            rows.push_back(list->topLevelItem(i)->text(0).toStdString());
        return rows;
    }
    // The visible button of that caption laid over the row of that text.
    static QPushButton* buttonOf(QTreeWidget* list, const char* row, const char* caption)
    {
        QTreeWidgetItem* item = nullptr;
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            if (list->topLevelItem(i)->text(0) == QString::fromUtf8(row))
                item = list->topLevelItem(i);
        if (!item)
            return nullptr;
        // The row's rectangle and the buttons' geometry are both relative to the list's viewport,
        // so they can be compared directly.
        const QRect band = list->visualItemRect(item);
        for (QPushButton* button : list->viewport()->findChildren<QPushButton*>())
            if (button->isVisible() && button->text() == QString::fromUtf8(caption) &&
                band.contains(QPoint(band.center().x(), button->geometry().center().y())))
                return button;
        return nullptr;
    }
};

TEST_F(WorkGuideProgram, TheGuideListsTheStepsOfTheGuidelinesAndItsButtonsLeadTheMainWindow)
{
    startProgram();
    // Without a project there is nothing to guide through. The test ends with the same check after
    // the project is closed.
    EXPECT_FALSE(itemEnabled(WORKGUIDE));
    ASSERT_TRUE(newProject());
    EXPECT_TRUE(itemEnabled(WORKGUIDE));
    menuCommand(WORKGUIDE);
    settle();
    QWidget* window = guideWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    auto* list = window->findChild<QTreeWidget*>();
    ASSERT_NE(list, nullptr);
    // The index and report guides of INDEX 1.00 and REPORT 1.00, then the common guide.
    EXPECT_EQ(rowTexts(list), (std::vector<std::string>{"業務管理ファイルの入力", "業務名称", "履行期間", "報告書の登録",
                                                        "報告書管理ファイルの入力", "登録したファイルの確認", "データチェック",
                                                        "電子成果品の作成"}));
    // The step for the whole file has a 表示 button, while the step for the single element 業務名称 has
    // none. This also shows that buttonOf() tells the rows apart.
    EXPECT_NE(buttonOf(list, "業務管理ファイルの入力", "表示"), nullptr);
    EXPECT_EQ(buttonOf(list, "業務名称", "表示"), nullptr);
    EXPECT_FALSE(grab(reinterpret_cast<HWND>(window->property("pelna.hwnd").toULongLong()), "workguide_program.png").empty());

    // 実行 of 業務名称: the index file is selected in the tree and its input view opens on that element.
    brisco::IPelna* index = indexFile();
    ASSERT_NE(index, nullptr);
    QPushButton* run = buttonOf(list, "業務名称", "実行");
    ASSERT_NE(run, nullptr);
    run->click();
    settle();
    veltro::TreeObserver* tree = treeObserver();
    ASSERT_NE(tree, nullptr);
    // The tree is compared by item handle: the subject finds the item that belongs to the index
    // object's main reference, and that one must be selected.
    EXPECT_EQ(tree->getTreeCtrl()->GetSelectedItem(),
              static_cast<veltro::TreeSubject*>(tree->getSubject())->findData(index->getTreeMainRef()));
    CGrid* grid = nullptr;
    for (const auto& entry : windows()->getWndList())
        if (auto* view = entry.type == 3 && entry.window
                             ? dynamic_cast<veltro::XMLInputView*>(entry.window->GetDlgItem(AFX_IDW_PANE_FIRST))
                             : nullptr)
            grid = view->getGrid();
    ASSERT_NE(grid, nullptr);
    bool focused = false;
    // The column of the element name is not assumed; any cell of the current row may hold it.
    for (long col = 0; col < grid->GetCols(); ++col)
        focused = focused || grid->GetTextMatrix(grid->GetRow(), col) == "業務名称";
    EXPECT_TRUE(focused) << grid->GetRow();
    EXPECT_TRUE(window->isVisible());

    // Tools > 作業ガイド表示 hides it, again shows it as it was; closing the project takes it away.
    menuCommand(WORKGUIDE);
    settle();
    EXPECT_FALSE(window->isVisible());
    menuCommand(WORKGUIDE);
    settle();
    // The same widget must come back, which shows that the command hides the window and does not
    // build a new one.
    EXPECT_EQ(guideWindow(), window);
    EXPECT_TRUE(window->isVisible());
    menuCommand(CLOSE_PROJECT);
    // The window does not have to be gone when the close command returns, so messages are handled
    // through settle() until it is.
    pelnatest::awaitUntil([&] { return guideWindow() == nullptr; }, [&] { settle(); });
    EXPECT_EQ(guideWindow(), nullptr);
    EXPECT_FALSE(itemEnabled(WORKGUIDE));
}

// Starts a script that writes down its arguments, to show how the parameter text of the tool list
// is split and that no shell interprets it.
TEST_F(AddInProgram, AnExternalToolOfTheListStartsFromTheToolsMenuWithItsArguments)
{
    startProgram();
    const fs::path conf = fs::path(brisco::CoreMain::getMasterPath(PRODUCT)) / "conf";
    // The space in the script's name is intended: the path must reach the system as one piece.
    const fs::path script = home / "argv writer";
    const fs::path out = home / "argv.txt";
    // The script writes to a .part file and renames it when finished. The wait below looks only
    // for the final name, so it cannot find a file that is half written.
    std::ofstream(script) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" << out.string() << ".part'\n"
                          << "mv '" << out.string() << ".part' '" << out.string() << "'\n";
    ::chmod(script.c_str(), 0755);
    // The list is written before the popup's update, which reads it. The parameter text must give
    // four arguments: the quoted name with its space in one piece, a;b undivided, \"q\" with
    // literal quotes, and $(id) not executed.
    std::ofstream(conf / "ExternalApp.xml")
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ExternalApp><appinfo><command>引数の確認</command><exepath>"
        << script.string() << "</exepath><parameter>\"報告 書.pdf\" a;b \\\"q\\\" $(id)</parameter></appinfo></ExternalApp>\n";
    // Opening the popup (its settings item's update) puts the tool below the settings item.
    EXPECT_TRUE(itemEnabled(TOOL_SETTINGS));
    HMENU tools = GetSubMenu(GetMenu(frame->GetSafeHwnd()), TOOLS_POSITION);
    HMENU popup = nullptr;
    // The popup is recognised by its first item, the settings item, so its position among the
    // other Tools items does not matter.
    for (int i = 0; i < GetMenuItemCount(tools); ++i)
        if (HMENU inner = GetSubMenu(tools, i); inner && GetMenuItemID(inner, 0) == TOOL_SETTINGS)
            popup = inner;
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(itemText(popup, FIRST_TOOL), "引数の確認");
    menuCommand(FIRST_TOOL);
    // The tool runs as a process of its own, so its output may appear some time after
    // menuCommand() has returned.
    pelnatest::awaitUntil([&] { return fs::exists(out); });
    EXPECT_EQ(readFile(out), "報告 書.pdf\na;b\n\"q\"\n$(id)\n");
}

}  // namespace
