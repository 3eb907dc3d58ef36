// The start of the program: an empty command line shows the start-up guide when the environment
// master asks for it, its buttons run their tasks and its check box is kept; "-0x806C|path|" opens
// the project file, and a missing or broken one is reported and leaves an empty program.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "apptestenvironment.h"
#include "core/masters/commonmastermanager.h"
#include "core/masters/commonmasteroperator.h"
#include "core/masters/imaster.h"
#include "core/masters/mastertype.h"
#include "core/runtime/managerfetch.h"
#include "framework/dialogs/selectspecdlg.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/startguidedlg.h"
#include "framework/kernel/windowmanager.h"
#include "platform/mfc/afxwin.h"
#include "platform/mfc/cdialog.h"
#include "platform/mfc/widgetpeer.h"
#include "platform/win/message.h"
#include "platform/win/scriptedmessagebox.h"
#include "programfixture.h"

namespace {

namespace fs = std::filesystem;
using namespace apptest;
using veltro::StartGuideDlg;

// Goes in WM_USER's wParam, with the address of the request line in lParam.
constexpr unsigned STARTING = 32878;

// The 条件 of the guide's option (その他オプション, データ "2") in the environment master.
std::string guideOption()
{
    auto* masters = brisco::fetchManager<brisco::CommonMasterManager>(PRODUCT, brisco::CommonMasterManager::MANAGER_ID);
    brisco::CommonMasterOperator options(masters->getMaster({PRODUCT, brisco::MT_CODE}), false);
    std::vector<brisco::MasterData> entries;
    if (options.initData())
        options.getData(entries, "その他オプション", "");
    for (const brisco::MasterData& entry : entries) {
        if (entry.getParam(brisco::CommonMasterOperator::PRT_DATA).toString() == "2")
            return entry.getParam(brisco::CommonMasterOperator::PRT_CONDITION).toString();
    }
    // An entry whose condition is cleared answers an empty string, so this value tells a missing
    // entry from a cleared one.
    return "<none>";
}

// Sets the condition on each entry whose data is "2"; with no such entry it changes nothing and
// reports nothing. A failed ASSERT leaves only this helper, not the test that called it.
void setGuideOption(const std::string& condition)
{
    auto* masters = brisco::fetchManager<brisco::CommonMasterManager>(PRODUCT, brisco::CommonMasterManager::MANAGER_ID);
    brisco::CommonMasterOperator options(masters->getMaster({PRODUCT, brisco::MT_CODE}), true);
    std::vector<brisco::MasterData> entries;
    ASSERT_TRUE(options.initData());
    options.getData(entries, "その他オプション", "");
    for (brisco::MasterData& entry : entries) {
        if (entry.getParam(brisco::CommonMasterOperator::PRT_DATA).toString() == "2")
            entry.setParam(brisco::CommonMasterOperator::PRT_CONDITION, condition);
    }
}

// Delivers a key press, without a release, straight to the control's widget. sendEvent handles the
// event before it returns and takes no ownership, so the event can live on the stack.
void key(CWnd* control, int code)
{
    QWidget* widget = pelna::mfc::widgetOf(control->GetSafeHwnd());
    widget->setFocus();
    QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
}

// The tests set the option after the program has started and then send the start-up request
// themselves, so one running program can be asked more than once.
class StartUpGuide : public ProgramTest {
protected:
    void SetUp() override
    {
        makeHome("/tmp/pelnastart-XXXXXX");
        startProgram();
    }

    // The start-up request with an empty line, as the program sends it; the guides shown.
    std::vector<std::string> startEmpty(const std::function<void(StartGuideDlg&)>& user)
    {
        std::vector<std::string> shown;
        // The driver must be in place before the message is sent, because the dialogs run while
        // SendMessage is still waiting. It notes them in the order they appear.
        pelna::mfc::ModalDriverScope driver([&](CDialog& dialog) {
            if (auto* guide = dynamic_cast<StartGuideDlg*>(&dialog)) {
                CString caption;
                guide->GetWindowText(caption);
                shown.push_back(caption.GetString());
                // The callback has to end the guide itself, by a button or a key; nothing here
                // closes it afterwards.
                user(*guide);
                return;
            }
            // Making a new project asks for its guidelines; one version is ticked for the index
            // folder before OK is clicked.
            if (dynamic_cast<veltro::SelectSpecDlg*>(&dialog)) {
                shown.push_back("guidelines");
                tickFirstVersion(dialog, INDEX_FOLDER);
                dialog.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
                return;
            }
            // An unexpected dialog is cancelled so that the run goes on, and the "other" entry
            // then fails the caller's comparison of the list.
            shown.push_back("other");
            dialog.EndDialog(IDCANCEL);
        });
        // The message carries only a raw pointer, so the string needs a name and must live until
        // SendMessage returns.
        std::string line;
        ::SendMessage(frame->GetSafeHwnd(), WM_USER, STARTING, reinterpret_cast<LPARAM>(line.c_str()));
        settle();
        return shown;
    }
};

TEST_F(StartUpGuide, withItsOptionSetTheGuideShowsAndItsNewProjectButtonRunsNewProject)
{
    setGuideOption("default");
    const auto shown = startEmpty([](StartGuideDlg& guide) {
        const QImage look = pelna::mfc::widgetOf(guide.GetSafeHwnd())->grab().toImage();
        look.save(QString::fromStdString((fs::current_path() / "startguide.png").string()));
        EXPECT_EQ(guide.IsDlgButtonChecked(StartGuideDlg::IDC_SHOW_NEXT), static_cast<UINT>(BST_CHECKED));
        CString text;
        guide.GetDlgItem(StartGuideDlg::IDC_NEW_TEXT)->GetWindowText(text);
        EXPECT_EQ(std::string(text.GetString()), "媒体イメージの新規作成");
        guide.GetDlgItem(StartGuideDlg::IDC_NEW)->SendMessage(BM_CLICK);
    });
    // The order matters: the guide comes first, and its button then leads to the guideline choice
    // of the new project.
    EXPECT_EQ(shown, (std::vector<std::string>{"Pelnaアシストの開始", "guidelines"}));
    EXPECT_NE(windows()->getMainTreeObserver(), nullptr) << "24577 made the project";
    EXPECT_EQ(guideOption(), "default");
}

TEST_F(StartUpGuide, withItsOptionClearedNoGuideShows)
{
    // The option is already empty after a plain start, so this test sets nothing; the check guards
    // that starting point.
    ASSERT_EQ(guideOption(), "");
    EXPECT_EQ(startEmpty([](StartGuideDlg&) { ADD_FAILURE() << "shown"; }), std::vector<std::string>{});
    EXPECT_EQ(windows()->getMainTreeObserver(), nullptr);
}

// Each case: what the user does with the check box and how the guide ends.
struct GuideEnd {
    const char* name;
    // The box starts checked while the option is "default", so a single click clears it.
    bool clearBox;
    int button;
    std::string optionAfter;
    bool projectMade;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in GuideEnd's namespace;
// without it a failure would print the raw bytes of the struct.
void PrintTo(const GuideEnd& end, std::ostream* out)
{
    *out << end.name;
}

class StartUpGuideEnds : public StartUpGuide, public ::testing::WithParamInterface<GuideEnd> {};

TEST_P(StartUpGuideEnds, theCheckBoxIsKeptInTheEnvironmentMasterHoweverTheGuideEnds)
{
    setGuideOption("default");
    const GuideEnd& c = GetParam();
    startEmpty([&](StartGuideDlg& guide) {
        if (c.clearBox)
            guide.GetDlgItem(StartGuideDlg::IDC_SHOW_NEXT)->SendMessage(BM_CLICK);
        guide.GetDlgItem(c.button)->SendMessage(BM_CLICK);
    });
    EXPECT_EQ(guideOption(), c.optionAfter);
    EXPECT_EQ(windows()->getMainTreeObserver() != nullptr, c.projectMade);
    if (c.clearBox) {
        // Reading the file shows that the change was stored and not just held in memory. The
        // searched text includes the line breaks and the four-space indent, so a change in how the
        // XML is laid out fails here too.
        const std::string saved = readFile(home / "data" / "PELNA" / "1009" / "CODEMASTER.XML");
        EXPECT_NE(saved.find("<対象>その他オプション</対象>\n    <条件></条件>\n    <データ>2</データ>"), std::string::npos)
            << "the cleared option is stored";
        // A second request in the same run must show no guide. In the newProjectCleared case it
        // arrives while a project is open.
        EXPECT_EQ(startEmpty([](StartGuideDlg&) { ADD_FAILURE() << "shown again"; }), std::vector<std::string>{});
    }
}

// In closedCleared, one click unchecks the box and IDCANCEL ends the guide, so "default" becomes
// "" and no project exists. newProjectCleared ends with the new-project button instead, so the
// option is cleared and a project is made.
const GuideEnd kGuideEnds[] = {
    {"closedKept", false, IDCANCEL, "default", false},
    {"closedCleared", true, IDCANCEL, "", false},
    {"newProjectCleared", true, StartGuideDlg::IDC_NEW, "", true},
};

// The names become part of the test names, which may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Ends, StartUpGuideEnds, ::testing::ValuesIn(kGuideEnds),
                         [](const ::testing::TestParamInfo<GuideEnd>& info) { return std::string(info.param.name); });

TEST_F(StartUpGuide, returnOnTheNewProjectButtonChoosesItAndEscapeDoesNothing)
{
    setGuideOption("default");
    const auto shown = startEmpty([](StartGuideDlg& guide) {
        // Escape must leave the guide open, because the Return below still needs its new-project
        // button.
        key(guide.GetDlgItem(StartGuideDlg::IDC_READ), Qt::Key_Escape);
        EXPECT_TRUE(::IsWindowVisible(guide.GetSafeHwnd())) << "Escape is swallowed";
        key(guide.GetDlgItem(StartGuideDlg::IDC_NEW), Qt::Key_Return);
    });
    EXPECT_EQ(shown, (std::vector<std::string>{"Pelnaアシストの開始", "guidelines"}));
    EXPECT_NE(windows()->getMainTreeObserver(), nullptr);
}

// A project file saved in this run, opened by the start-up line as the program sends it.
TEST_F(StartUpGuide, theLineOpensTheProjectFileItNames)
{
    ASSERT_TRUE(newProject());
    // The space and the Japanese characters check that the path between the bars arrives whole.
    const fs::path saved = home / "現場 一.qds";
    auto* save = new veltro::CommandParameter({PRODUCT, 24580, 0});
    save->setParameter("Path", new std::string(saved.string()), nullptr);
    ASSERT_TRUE(veltro::processCommandWithParameter(24580, save));
    menuCommand(24581);
    ASSERT_EQ(windows()->getMainTreeObserver(), nullptr);

    // 0x806C is 32876, not the 32878 sent as STARTING: the id inside the line and the id of the
    // message are different values.
    const std::string line = "-0x806C|" + saved.string() + "|";
    EXPECT_EQ(::SendMessage(frame->GetSafeHwnd(), WM_USER, STARTING, reinterpret_cast<LPARAM>(line.c_str())), 1);
    settle();
    EXPECT_NE(windows()->getMainTreeObserver(), nullptr);
    EXPECT_EQ(titleOf(frame), saved.string());
}

// The program started with a line naming a file that cannot be opened: one message, no project.
struct BadStart {
    const char* name;
    const char* file;
    // With nullptr the file is never created, which makes the missing case.
    const char* content;
    // With nullptr only the number of message boxes is checked, not the text.
    const char* message;  // after the path and a line break
};

void PrintTo(const BadStart& start, std::ostream* out)
{
    *out << start.name;
}

class StartUpLine : public ProgramTest, public ::testing::WithParamInterface<BadStart> {};

TEST_P(StartUpLine, aMissingOrBrokenFileIsReportedAndTheProgramStaysEmpty)
{
    // The home folder is made here and not in a SetUp, because the argument needs its path before
    // the program starts.
    makeHome("/tmp/pelnaline-XXXXXX");
    const fs::path file = home / GetParam().file;
    if (GetParam().content)
        std::ofstream(file, std::ios::binary) << GetParam().content;
    std::string program = "pelna";
    std::string argument = "-0x806C|" + file.string() + "|";
    char* arguments[] = {program.data(), argument.data(), nullptr};
    app.argc = 2;
    app.argv = arguments;
    // Must exist before startProgram(), since the message box appears during the start.
    pelna::ScriptedMessageBox boxes;
    startProgram();
    // An ASSERT that fails inside startProgram() returns only from that function, so the test has
    // to stop itself here.
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(boxes.shown().size(), 1u);
    if (GetParam().message) {
        // For the missing case this is the full path of gone.qds, a line break and the table's
        // message.
        EXPECT_EQ(boxes.shown()[0].text, file.string() + "\n" + GetParam().message);
    }
    EXPECT_EQ(windows()->getMainTreeObserver(), nullptr);
    // app points into the local arguments array, so it is reset before that array goes out of
    // scope.
    app.argc = 0;
    app.argv = nullptr;
}

const BadStart kBadStarts[] = {
    {"missing", "gone.qds", nullptr, "Pelnaアシスト文書が存在しません。"},
    {"broken", "broken.qds", "not a project file", nullptr},
};

INSTANTIATE_TEST_SUITE_P(Files, StartUpLine, ::testing::ValuesIn(kBadStarts),
                         [](const ::testing::TestParamInfo<BadStart>& info) { return std::string(info.param.name); });

}  // namespace
