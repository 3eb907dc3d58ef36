/*
 * Calls createManager directly for product 1009 and checks which manager ids it serves and what it
 * puts into the caller's map. The map holds plain pointers, so the tests delete the objects they
 * get from it. Both tests first set up an application object and a recording main window.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/runtime/coremain.h"
#include "core/runtime/pelnamanager.h"
#include "design/designcommandutils.h"
#include "design/designcontrollermanager.h"
#include "design/renumberdrawcontroller.h"
#include "framework/controllers/filelistcontrollers.h"
#include "recordingmainwindow.h"

extern "C" bool createManager(unsigned productId, unsigned managerId, brisco::ManagerMap& registry);

namespace {

TEST(DesignManagers, onlyTheEditionsManagersAreMade)
{
    CWinApp app;
    designtest::RecordingMainWindow main;
    brisco::ManagerMap map;
    for (unsigned id : {1u, 102u, 103u, 106u})
        EXPECT_FALSE(createManager(1009, id, map)) << id;
    // A refused id must not leave even a null entry behind; operator[] would insert one, so it is
    // used only after this check.
    EXPECT_TRUE(map.empty());

    ASSERT_TRUE(createManager(1009, 101, map));
    EXPECT_NE(dynamic_cast<tarnel::DesignCommandUtils*>(map[{1009, 101}]), nullptr);
    delete map[{1009, 101}];
}

TEST(DesignManagers, theControllerManagerIsAHiddenChildOfTheMainWindowAndTheCommandTarget)
{
    CWinApp app;
    designtest::RecordingMainWindow main;
    brisco::ManagerMap map;
    ASSERT_TRUE(createManager(1009, 104, map));
    auto* controllers = dynamic_cast<tarnel::DesignControllerManager*>(map[{1009, 104}]);
    ASSERT_NE(controllers, nullptr);
    EXPECT_EQ(controllers->GetParent(), &main);
    EXPECT_FALSE(controllers->IsWindowVisible());
    EXPECT_EQ(brisco::CoreMain::getCommandTarget(1009), controllers->GetSafeHwnd());
    // The command target is withdrawn before the manager is deleted, so the core does not keep the
    // handle of a window that is gone.
    brisco::CoreMain::appendCommandTarget(1009, nullptr);

    // The file list's renumbering is the edition's; the other controllers are the framework's.
    std::unique_ptr<veltro::Controller> renumber(controllers->createController(32819, 1009));
    EXPECT_NE(dynamic_cast<tarnel::RenumberDrawController*>(renumber.get()), nullptr);
    std::unique_ptr<veltro::Controller> list(controllers->createController(24780, 1009));
    EXPECT_NE(dynamic_cast<veltro::FileListController*>(list.get()), nullptr);
    delete controllers;
}

}  // namespace
