/*
 * Runs the built-in application commands by number, without a main window. A test fills a
 * parameter bag with the named values a command looks for, passes it to `run`, and reads the
 * effect where the command leaves it: in a caller's buffer, in the log, in a recorded message box
 * or in a dialog. The fixture installs the command managers, the resource manager and a window
 * manager that shows nothing before each test.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "framework/kernel/appreceivers.h"
#include "framework/kernel/frameworkmodule.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/resourcemanager.h"
#include "framework/kernel/windowmanager.h"
#include "interfaces/modinfo/cversionview.h"
#include "kernelfixture.h"
#include "platform/mfc/cdialog.h"
#include "platform/win/scriptedmessagebox.h"
#include "testreset/nowindows.h"

namespace {

// The edition's part of the window manager: nothing is shown here.
class TestWindowManager : public pelnatest::NoWindows {
public:
    using NoWindows::NoWindows;
    // Answers false without touching a window.
    bool destroyAllWnd() override { return false; }
    using WindowManager::isCreateWindow;
};

class AppReceiversTest : public fwtest::KernelFixture {
protected:
    void SetUp() override
    {
        KernelFixture::SetUp();
        installCommandManagers();
        resources = install<veltro::ResourceManager>();
        // Done before a test runs, since the status text test expects strings from the framework's
        // resources.
        resources->setResourceModule(veltro::frameworkModule());
        windows = install<TestWindowManager>();
    }

    // The tests create the bag and its values with new and neither delete nor read them after this
    // call; what a command gives back is read elsewhere, such as in the buffer a value points to.
    bool run(unsigned id, veltro::CommandParameter* bag) { return veltro::inProcessCommandWithParameter(id, bag); }

    veltro::ResourceManager* resources = nullptr;
    TestWindowManager* windows = nullptr;
};

TEST_F(AppReceiversTest, theStatusTextIsTheFirstLineOfTheCommandsString)
{
    struct Case {
        unsigned short id;
        const char* text;
    };
    // 99 stands for a command without a string: the request still succeeds and the text is empty.
    const Case cases[] = {{24578, "Pelnaアシスト文書を開く"}, {24782, "最新の情報に更新"}, {99, ""}};
    for (const Case& c : cases) {
        char buffer[veltro::STRING_REQUEST_SIZE];
        // Filled with x and without a terminator, so the empty text expected for 99 proves that
        // the command wrote to the buffer.
        std::memset(buffer, 'x', sizeof buffer);
        auto* bag = new veltro::CommandParameter({fwtest::PRODUCT, 32857, 0});
        bag->setParameter("GetStringResource", new char*(buffer), nullptr);
        bag->setParameter("GetStringResourceID", new unsigned short(c.id), nullptr);
        EXPECT_TRUE(run(32857, bag)) << c.id;
        EXPECT_STREQ(buffer, c.text) << c.id;
    }
}

TEST_F(AppReceiversTest, closingAWindowTheManagerDoesNotKnowFails)
{
    auto* bag = new veltro::CommandParameter({fwtest::PRODUCT, 32770, 0});
    // A made-up handle, never registered with the window manager; it is only looked up.
    bag->setParameter("WndHandle", new HWND(reinterpret_cast<HWND>(0x1234)), nullptr);
    EXPECT_FALSE(run(32770, bag));
    EXPECT_EQ(logLines().size(), 2u);
}

TEST_F(AppReceiversTest, closingAllViewsWithNoneOpenSendsNothing)
{
    // With no view open the command still reports success.
    EXPECT_TRUE(run(25177, new veltro::CommandParameter({fwtest::PRODUCT, 25177, 0})));
}

TEST_F(AppReceiversTest, theVersionBoxShowsTheProductOfTheMachineKey)
{
    std::vector<std::string> shown;
    // Called in place of the user while a dialog is modal. It must end every dialog, or the
    // command would not return, and it copies the texts because the box is there only during the
    // modal loop.
    pelna::mfc::ModalDriverScope driver([&](CDialog& dialog) {
        if (auto* box = dynamic_cast<CVersionView*>(&dialog)) {
            shown = {box->value(0), box->value(1), box->value(5), box->dataPath()};
        }
        dialog.EndDialog(IDOK);
    });
    auto* bag = new veltro::CommandParameter({fwtest::PRODUCT, 25277, 0});
    bag->setParameter("Path", new std::string("/opt/pelna/version.dat"), nullptr);
    EXPECT_TRUE(run(25277, bag));
    // Stops the test if no version box came up, since `shown` would then be empty and the indexing
    // below out of range.
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[0], "Pelnaアシストのバージョン情報");
    EXPECT_EQ(shown[1], "Pelnaアシスト");
    EXPECT_FALSE(shown[2].empty());
    EXPECT_EQ(shown[3], "/opt/pelna/version.dat");
}

// ヘルプ > ヘルプ names why no help opens, as every help button does: the master set has no help
// files, and nothing here shows the other platform's compiled help.
TEST_F(AppReceiversTest, theHelpCommandSaysWhyNoHelpOpens)
{
    // Has to exist before the command runs, to take the box that would otherwise wait for an
    // answer.
    pelna::ScriptedMessageBox boxes;
    auto* bag = new veltro::CommandParameter({fwtest::PRODUCT, 25278, 0});
    bag->setParameter("Path", new std::string("/opt/pelna/HELP/1009/help.chm"), nullptr);
    // The command counts as done although no help opens; the message, ending in the path asked
    // for, is the only effect checked.
    EXPECT_TRUE(run(25278, bag));
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text,
              "ヘルプを表示できません。ヘルプファイルはマスタセットに含まれていません。また、この環境には"
              "HTMLヘルプ（.chm）形式のヘルプを表示するビューアがありません。\n/opt/pelna/HELP/1009/help.chm");
}

TEST_F(AppReceiversTest, theApplicationCommandsAreBuiltIn)
{
    struct Case {
        unsigned id;
        const char* name;
    };
    // The last two have no name but must still be created, so an empty name does not mean an
    // unknown command.
    const Case cases[] = {{24581, "閉じる"}, {25177, "すべて閉じる"}, {25277, "バージョン情報"}, {25278, "ヘルプ表示"},
                          {25279, "Pelnaアシスト よくある質問"}, {32770, ""}, {32857, ""}};
    for (const Case& c : cases) {
        // createCommand hands over ownership, so the pointer frees each command at the end of its
        // round.
        std::unique_ptr<veltro::ICommand> command(utils->createCommand(c.id));
        ASSERT_NE(command, nullptr) << c.id;
        EXPECT_EQ(command->getName(), c.name) << c.id;
        EXPECT_FALSE(command->getType().isUndoable()) << c.id;
    }
}

TEST_F(AppReceiversTest, aWindowStillToBeCreatedIsNotListed)
{
    veltro::WindowManager::WindowType key;
    key.type = 3;
    key.id = 7;
    EXPECT_TRUE(windows->isCreateWindow(key));
    EXPECT_FALSE(windows->destroyWnd(nullptr));
    // An unknown handle is answered with a record of nulls and zeros, so callers have to look at
    // `window` before using the rest.
    const veltro::WindowManager::WindowType none = windows->getWnd(reinterpret_cast<HWND>(0x1234));
    EXPECT_EQ(none.window, nullptr);
    EXPECT_EQ(none.observer, nullptr);
    EXPECT_EQ(none.type, 0u);
    EXPECT_EQ(none.id, 0u);
}

}  // namespace
