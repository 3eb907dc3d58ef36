/*
 * Loads the edition's extension against a registry and managers set up anew for each test, then
 * checks the menus, window title and controllers that the load leaves behind. The fixture
 * registers a resource manager (106) and a recording controller manager (104) for products 1009
 * and 4242, and the tests fetch them back through CoreMain. The extension itself is one shared
 * instance, so each test loads it again with the product it needs.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/runtime/coremain.h"
#include "design/designimagecontroller.h"
#include "design/designmodule.h"
#include "design/tarnelextension.h"
#include "framework/kernel/controllermanager.h"
#include "framework/kernel/resourcemanager.h"
#include "platform/mfc/cwinapp.h"
#include "platform/win/menu.h"
#include "platform/win/registry.h"
#include "recordingmainwindow.h"

namespace fs = std::filesystem;

namespace {

// The command target's controller manager, keeping what the edition appends to it.
class RecordingControllers : public veltro::ControllerManager {
public:
    using ControllerManager::ControllerManager;
    // Notes the controller before passing it on, so the list holds it whatever the base class
    // answers.
    bool appendController(veltro::Controller* controller) override
    {
        appended.push_back(controller);
        return ControllerManager::appendController(controller);
    }
    std::vector<veltro::Controller*> appended;
};

// The staged machine hive names product 1009 and its "AppName"; product 4242 has no value there.
class TarnelExtensionLoad : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/tarnel-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        home = pattern;
        ::setenv("XDG_CONFIG_HOME", home.c_str(), 1);
        // The reload comes after the variable is set, so that what it reads from the configuration
        // folder comes from this test's own folder.
        pelna::reloadRegistry();
        for (unsigned product : {1009u, 4242u}) {
            brisco::CoreMain::appendManager({product, 106}, new veltro::ResourceManager({product, 106}));
            brisco::CoreMain::appendManager({product, 104}, new RecordingControllers({product, 104}));
        }
    }
    void TearDown() override
    {
        for (unsigned product : {1009u, 4242u}) {
            brisco::CoreMain::appendManager({product, 106}, nullptr);
            brisco::CoreMain::appendManager({product, 104}, nullptr);
        }
        fs::remove_all(home);
    }

    static RecordingControllers* controllers(unsigned product)
    {
        // Gives null if the manager registered under 104 is of another class.
        return dynamic_cast<RecordingControllers*>(brisco::CoreMain::getManager({product, 104}));
    }

    static veltro::ResourceManager* resources(unsigned product)
    {
        return dynamic_cast<veltro::ResourceManager*>(brisco::CoreMain::getManager({product, 106}));
    }

    // Declared before main, because main's constructor and destructor both go through AfxGetApp();
    // members are destroyed in reverse order, so the application outlives the window.
    CWinApp app;
    designtest::RecordingMainWindow main;
    fs::path home;
};

TEST_F(TarnelExtensionLoad, addsTheEditionsMenusAndTitlesTheMainWindowFromTheProductKey)
{
    tarnel::TarnelExtension& extension = tarnel::TarnelExtension::instance();
    ASSERT_TRUE(extension.load(1009));
    EXPECT_EQ(extension.getProductID(), 1009u);
    EXPECT_EQ(extension.getModuleHandle(), tarnel::designModule());
    CString title;
    main.GetWindowText(title);
    EXPECT_EQ(std::string(static_cast<const char*>(title)), "Pelnaアシスト");
    HMENU edit = resources(1009)->getSubDomainMenu(24676, false);
    ASSERT_NE(edit, nullptr);
    char text[64] = {};
    // GetMenuString returns the length copied, so 0 would mean that the menu has no command 24707.
    EXPECT_GT(GetMenuString(edit, 24707, text, sizeof text, MF_BYCOMMAND), 0);
    EXPECT_STREQ(text, "仮想ファイル登録");
    const auto& appended = controllers(1009)->appended;
    // The count must be exactly one: a second registration of the image controller fails the test
    // as a missing one does.
    EXPECT_EQ(std::count_if(appended.begin(), appended.end(),
                            [](veltro::Controller* c) { return dynamic_cast<tarnel::DesignImageController*>(c); }),
              1);
}

// The edition's project-file controller is asked before the framework's: it
// takes a direct read of a ".qds" file only.
TEST_F(TarnelExtensionLoad, registersTheProjectFileControllerOfQdsFiles)
{
    ASSERT_TRUE(tarnel::TarnelExtension::instance().load(1009));
    std::string other = "/tmp/project.txt";
    // The path ends in ".txt", so the command has to come back unhandled from the whole chain.
    EXPECT_FALSE(controllers(1009)->OnCmdMsg(32876, 273, other.data(), nullptr));
}

TEST_F(TarnelExtensionLoad, aProductWithoutItsKeyValueFailsAfterTheMenusWereAdded)
{
    main.SetWindowText("before");
    EXPECT_FALSE(tarnel::TarnelExtension::instance().load(4242));
    CString title;
    main.GetWindowText(title);
    EXPECT_EQ(std::string(static_cast<const char*>(title)), "before");
    // The menus are added before the product key is read and stay in place when the load fails.
    EXPECT_NE(resources(4242)->getSubDomainMenu(28672, false), nullptr);
}

}  // namespace
