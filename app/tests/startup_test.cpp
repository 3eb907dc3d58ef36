#include <gtest/gtest.h>

#include <typeinfo>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <QAction>
#include <QCoreApplication>
#include <QToolBar>

#include "app/corvelapp.h"
#include "app/mainframe.h"
#include "apptestenvironment.h"
#include "core/runtime/coremain.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/icommand.h"
#include "framework/kernel/statusbarwithprogress.h"
#include "framework/kernel/veltroextension.h"
#include "platform/mfc/afxwin.h"
#include "platform/win/kernel.h"
#include "platform/win/menu.h"
#include "testreset/testshared.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

const fs::path stage = PELNA_STAGE;

// The user's folders in a temporary place, with the installation's master set
// (and so its PELNA.XML) already current.
class StartupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/pelnastart-XXXXXX";
        home = mkdtemp(pattern);
        fs::create_directories(home / "config");
        fs::create_directories(home / "run");
        fs::permissions(home / "run", fs::perms::owner_all, fs::perm_options::replace);
        fs::create_directories(masterFolder());
        fs::copy(stage / "MASTER" / "1009", masterFolder(), fs::copy_options::recursive);
        setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
        setenv("XDG_RUNTIME_DIR", (home / "run").c_str(), 1);
    }
    void TearDown() override { fs::remove_all(home); }

    fs::path masterFolder() const { return home / "data" / "PELNA" / "1009"; }

    std::vector<std::string> lines(const char* name) const
    {
        std::vector<std::string> result;
        std::ifstream file(masterFolder() / name);
        for (std::string line; std::getline(file, line);)
            result.push_back(line);
        return result;
    }

    // Starts the staged program with `arguments`; answers its process id.
    pid_t start(std::vector<std::string> arguments = {}) const
    {
        arguments.insert(arguments.begin(), (stage / "pelna").string());
        std::vector<char*> argv;
        for (std::string& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        pid_t pid = 0;
        EXPECT_EQ(posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ), 0);
        return pid;
    }

    // Waits for the process to end; false when it still runs after the hang guard's limit.
    static bool ended(pid_t pid)
    {
        return pelnatest::awaitUntil([pid] {
            int status = 0;
            return waitpid(pid, &status, WNOHANG) == pid;
        });
    }

    static void stop(pid_t pid)
    {
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
    }

    template <typename Condition>
    static bool waitFor(Condition condition)
    {
        return pelnatest::awaitUntil(condition);
    }

    fs::path home;
};

TEST_F(StartupTest, aSecondStartEndsAtOnce)
{
    HANDLE running = CreateMutex(nullptr, FALSE, "h_PelnaAssist_PrevInstance");
    ASSERT_NE(running, nullptr);
    const pid_t second = start();
    const bool quick = ended(second);
    if (!quick)
        stop(second);
    CloseHandle(running);
    EXPECT_TRUE(quick);
    EXPECT_FALSE(fs::exists(masterFolder() / "Pelna.log"));
}

// The first instance's check alone, with what reaches it from later starts kept.
class FirstInstance : public CCorvelApp {
public:
    using CCorvelApp::checkPrevInstance;
    std::vector<std::string> lines;

protected:
    void takeRequest(const std::string& line) override { lines.push_back(line); }
};

TEST_F(StartupTest, aSecondStartHandsItsCommandLineToTheFirstAndEnds)
{
    FirstInstance first;
    ASSERT_TRUE(first.checkPrevInstance());
    const pid_t second = start({"a.qds", "/x", "b c"});
    const bool quick = ended(second);
    if (!quick)
        stop(second);
    EXPECT_TRUE(quick);
    EXPECT_TRUE(waitFor([&] {
        QCoreApplication::processEvents();
        return !first.lines.empty();
    }));
    EXPECT_EQ(first.lines, std::vector<std::string>{"a.qds -x b c"});
    EXPECT_FALSE(fs::exists(masterFolder() / "Pelna.log"));
    first.ExitInstance();
}

// Programs started at the same moment: the check is one step, so exactly one goes on.
TEST_F(StartupTest, startsAtTheSameMomentLeaveOneProgramRunning)
{
    std::vector<pid_t> programs;
    for (int i = 0; i < 4; ++i)
        programs.push_back(start());
    std::vector<bool> gone(programs.size(), false);
    auto running = [&] {
        std::size_t count = 0;
        for (std::size_t i = 0; i < programs.size(); ++i) {
            int status = 0;
            if (!gone[i] && waitpid(programs[i], &status, WNOHANG) == programs[i])
                gone[i] = true;
            count += gone[i] ? 0 : 1;
        }
        return count;
    };
    const bool one = waitFor([&] { return running() <= 1; });
    // The one left is the program that started: it has started the core, which writes the start
    // line, and it goes on running past it.
    const bool started = waitFor([&] { return lines("Pelna.log").size() == 1; });
    const std::size_t left = running();
    for (std::size_t i = 0; i < programs.size(); ++i) {
        if (!gone[i])
            stop(programs[i]);
    }
    EXPECT_TRUE(one);
    EXPECT_TRUE(started);
    EXPECT_EQ(left, 1u);
}

TEST_F(StartupTest, eachStartWritesTheStartLineAndRotatesTheLog)
{
    for (int run = 0; run < 2; ++run) {
        const pid_t program = start();
        // The rotation first, then the new log: read the other way round, the old log could
        // pass for the new one just before it is moved away.
        const bool started = waitFor([&] {
            return (run == 0 || fs::exists(masterFolder() / "Pelna1.log")) && lines("Pelna.log").size() == 1;
        });
        stop(program);
        ASSERT_TRUE(started) << "start " << run;
    }
    const pelnatest::Pattern startLine(R"(0x00000000,\d{4}/\d{2}/\d{2} \d{2}:\d{2},0)");
    ASSERT_EQ(lines("Pelna.log").size(), 1u);
    EXPECT_TRUE(startLine.matches(lines("Pelna.log")[0]));
    ASSERT_EQ(lines("Pelna1.log").size(), 1u);
    EXPECT_TRUE(startLine.matches(lines("Pelna1.log")[0]));
}

std::vector<std::string> menuTexts(HMENU menu)
{
    std::vector<std::string> texts;
    for (const pelna::MenuItemView& item : pelna::menuItems(menu))
        texts.push_back(item.text);
    return texts;
}

TEST_F(StartupTest, theOnlineUpdateGetsThePackageCodeAndMayStopTheStart)
{
    const fs::path record = home / "package.txt";
    setenv("PELNA_TEST_UPDATE_RECORD", record.c_str(), 1);
    setenv("PELNA_TEST_UPDATE_STOP", "1", 1);
    CCorvelApp app;
    EXPECT_FALSE(app.InitInstance());
    std::string code;
    std::ifstream(record) >> code;
    EXPECT_EQ(code, "PELNA1009");
    // The core was not started.
    EXPECT_FALSE(fs::exists(masterFolder() / "Pelna.log"));
    if (CWnd* frame = AfxGetMainWnd())
        frame->DestroyWindow();
    apptest::settle();
    app.ExitInstance();
}

// Records the status bar's progress while it runs.
class ProgressProbe : public veltro::ICommand {
public:
    ProgressProbe(veltro::COMMAND_TYPE type, std::vector<std::pair<int, int>>* seen) : ICommand(type), m_seen(seen) {}
    veltro::Reciver* createReceiver() override { return new Receiver(this); }

private:
    class Receiver : public veltro::Reciver {
    public:
        explicit Receiver(ProgressProbe* command) : Reciver(command->getMement(), command->getParameter()), m_c(command) {}
        bool action() override
        {
            StatusBarWithProgress* status = veltro::VeltroExtension::instance().getStatusBar();
            int lower = 0;
            int upper = 0;
            status->getProgressRange(lower, upper);
            m_c->m_seen->push_back({upper, status->getProgressPos()});
            return status->isProgressShown();
        }

    private:
        ProgressProbe* m_c;
    };
    std::vector<std::pair<int, int>>* m_seen;
};

// The program's start-up run in this process, so that its window can be
// looked at: the core beside the test binary is the staged one.
TEST_F(StartupTest, theCoreStartsTheFrameworkForTheEdition)
{
    CCorvelApp app;
    const auto started = std::chrono::steady_clock::now();
    ASSERT_TRUE(app.InitInstance());
    EXPECT_GE(std::chrono::steady_clock::now() - started, 2s);
    apptest::settle();

    auto* frame = dynamic_cast<CMainFrame*>(AfxGetMainWnd());
    ASSERT_NE(frame, nullptr);
    // The framework's managers of the product; the window manager is the edition's.
    for (unsigned id : {101u, 102u, 103u, 104u, 105u, 106u, 107u, 108u, 109u})
        EXPECT_NE(brisco::CoreMain::getManager({1009, id}), nullptr) << id;
    EXPECT_EQ(frame->getCommandTarget()->GetSafeHwnd(), brisco::CoreMain::getCommandTarget(1009));
    // The design edition's library made managers 101, 104 and 105, added its Edit item and titled the frame.
    const HINSTANCE design = brisco::CoreMain::getLibraryHandle("designui.so");
    ASSERT_NE(design, nullptr);
    for (unsigned id : {101u, 104u, 105u}) {
        brisco::PelnaManager* manager = brisco::CoreMain::getManager({1009, id});
        EXPECT_NE(std::string(typeid(*manager).name()).find("tarnel"), std::string::npos) << id;
    }
    CString title;
    frame->GetWindowText(title);
    EXPECT_EQ(std::string(static_cast<const char*>(title)), "Pelnaアシスト");
    EXPECT_NE(GetMenuState(GetSubMenu(GetMenu(frame->GetSafeHwnd()), 1), 24707, MF_BYCOMMAND), static_cast<UINT>(-1));

    EXPECT_EQ(menuTexts(GetMenu(frame->GetSafeHwnd())),
              (std::vector<std::string>{"ファイル(&F)", "編集(&E)", "表示(&V)", "データ(&D)", "イメージ(&I)",
                                        "ツール(&T)", "ウィンドウ(&W)", "ヘルプ(&H)"}));
    // The framework's bar, the work guide's "ガイド表示" and the survey import's "測量成果取込".
    const std::vector<CWnd*> bars = frame->toolBars();
    ASSERT_EQ(bars.size(), 3u);
    CToolBar* toolBar = nullptr;
    CToolBar* guideBar = nullptr;
    CToolBar* importBar = nullptr;
    for (CWnd* bar : bars) {
        if (auto* shown = dynamic_cast<CToolBar*>(bar)) {
            const UINT first = shown->GetItemID(0);
            (first == 24577u ? toolBar : first == 25157u ? importBar : guideBar) = shown;
        }
    }
    ASSERT_NE(toolBar, nullptr);
    ASSERT_NE(guideBar, nullptr);
    ASSERT_NE(importBar, nullptr);
    EXPECT_EQ(importBar->buttonCount(), 1);
    EXPECT_EQ(guideBar->buttonCount(), 1);
    EXPECT_EQ(guideBar->GetItemID(0), 25165u);
    EXPECT_EQ(toolBar->buttonCount(), 15);
    EXPECT_EQ(toolBar->GetItemID(0), 24577u);
    // Undo and redo open the command stack's lists from their arrows.
    for (UINT id : {24680u, 24681u})
        EXPECT_TRUE(toolBar->GetButtonStyle(toolBar->CommandToIndex(id)) & TBSTYLE_DROPDOWN) << id;
    // Every button shows a picture from the desktop's icon theme above its text.
    auto* shownBar = qobject_cast<QToolBar*>(pelna::mfc::widgetOf(toolBar->GetSafeHwnd()));
    ASSERT_NE(shownBar, nullptr);
    EXPECT_EQ(shownBar->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    for (QAction* action : shownBar->actions()) {
        if (!action->isSeparator()) {
            EXPECT_FALSE(action->icon().isNull()) << action->text().toStdString();
        }
    }
    StatusBarWithProgress* status = veltro::VeltroExtension::instance().getStatusBar();
    ASSERT_NE(status, nullptr);
    EXPECT_TRUE(status->progress().GetSafeHwnd() != nullptr);
    EXPECT_NE(frame->m_hAccelTable, nullptr);

    const std::vector<std::string> log = lines("Pelna.log");
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].substr(0, 11), "0x00000000,");

    // While a command runs the status bar's progress counts its steps.
    std::vector<std::pair<int, int>> seen;
    veltro::MacroCommand* macro = veltro::createMacroCommandWithParameter(24590, false);
    ASSERT_NE(macro, nullptr);
    for (int i = 0; i < 4; ++i) {
        auto* child = new ProgressProbe({1009, 24590, 0}, &seen);
        child->setParameter(new veltro::CommandParameter(child->getType()));
        macro->appendCommand(child);
    }
    EXPECT_TRUE(veltro::runProcessCommand(macro));
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].first, 5);  // the upper end: four children and one
    EXPECT_EQ(seen[3].second, seen[0].second + 3);
    EXPECT_FALSE(status->isProgressShown());

    const std::string picture = apptest::grab(frame->GetSafeHwnd(), "pelna-main-window.png");
    EXPECT_TRUE(fs::exists(picture));

    // Closing the window closes the project first (the edition's window
    // manager lets it), then the window.
    const HWND window = frame->GetSafeHwnd();
    ::SendMessage(window, WM_CLOSE, 0, 0);
    apptest::settle();
    EXPECT_FALSE(::IsWindow(window));
    app.ExitInstance();
}

}  // namespace
