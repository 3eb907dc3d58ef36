// The entry points through which the core drives the framework library.

#include <memory>

#include "core/runtime/coremain.h"
#include "core/runtime/exportlookup.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/managertype.h"
#include "framework/kernel/changemanager.h"
#include "framework/xmlinput/schemainfomationdlg.h"
#include "framework/kernel/commandmanager.h"
#include "framework/kernel/commandutils.h"
#include "framework/kernel/controllerfactory.h"
#include "framework/kernel/controllermanager.h"
#include "framework/kernel/frameworkmodule.h"
#include "framework/kernel/logmanager.h"
#include "framework/kernel/mainwindow.h"
#include "framework/kernel/resourcemanager.h"
#include "framework/kernel/threadmanager.h"
#include "framework/kernel/veltroextension.h"
#include "framework/kernel/veltrotoolbarcreater.h"
#include "platform/win/menu.h"
#include "platform/win/module.h"

namespace {

using veltro::ResourceManager;

// Builds the manager for the key's manager ID and gives it the whole key. Null stands for an ID
// not listed here or a manager that could not start, and createManager reports both as false.
std::unique_ptr<brisco::PelnaManager> makeManager(brisco::MANAGER_TYPE key)
{
    switch (key.managerID) {
    case veltro::CommandUtils::MANAGER_ID: return std::make_unique<veltro::CommandUtils>(key);
    case veltro::CommandManager::MANAGER_ID: return std::make_unique<veltro::CommandManager>(key);
    case veltro::ChangeManager::MANAGER_ID: return std::make_unique<veltro::ChangeManager>(key);
    case veltro::ControllerManager::MANAGER_ID: {
        auto controllers = std::make_unique<veltro::ControllerManager>(key);
        // A controller manager that fails to start as command target is deleted here by its
        // unique_ptr and never reaches the registry.
        if (!controllers->startAsCommandTarget())
            return nullptr;
        return controllers;
    }
    case ResourceManager::MANAGER_ID: return std::make_unique<ResourceManager>(key);
    case veltro::ControllerFactory::MANAGER_ID: return std::make_unique<veltro::ControllerFactory>(key);
    case veltro::ThreadManager::MANAGER_ID: return std::make_unique<veltro::ThreadManager>(key);
    case veltro::LogManager::MANAGER_ID: return std::make_unique<veltro::LogManager>(key);
    default: return nullptr;  // 105 is the edition's
    }
}

// The order of this list is the order in which createResouce adds the domains to the main menu.
const unsigned mainMenuDomains[] = {24576, 24676, 24776, 24876, 24976, 25076, 25176, 25276};
constexpr unsigned TOOLS_DOMAIN = 25076;
constexpr unsigned short ACCELERATORS = 128;

}  // namespace

extern "C" {

brisco::IExtension* getExtension()
{
    return &veltro::VeltroExtension::instance();
}

// Exceptions end here as false, so a failing constructor does not throw through the C entry point.
bool createManager(unsigned productId, unsigned managerId, brisco::ManagerMap& registry)
{
    try {
        std::unique_ptr<brisco::PelnaManager> manager = makeManager({productId, managerId});
        if (!manager)
            return false;
        // An entry already there is replaced, not deleted.
        registry[{productId, managerId}] = manager.get();
        // Ownership is given up only after the entry is stored; if the map insertion throws, the
        // unique_ptr still deletes the manager.
        manager.release();
        return true;
    } catch (...) {
        return false;
    }
}

// Refills the main menu, creating it first if the window has none, and then sets up the tool bar
// and accelerators. The resource manager must already be registered for the product. The result
// reports only the tool bar.
bool createResouce(unsigned productId)
{
    auto* resources = brisco::fetchManager<ResourceManager>(productId, ResourceManager::MANAGER_ID);
    HWND main = veltro::mainwindow::handle();
    HMENU menu = main ? GetMenu(main) : nullptr;
    if (main && !menu) {
        menu = CreateMenu();
        SetMenu(main, menu);
    }
    if (menu) {
        // Removing an item shifts the rest down, so position 0 is removed until none is left. This
        // keeps a repeated call from adding the menus twice.
        while (GetMenuItemCount(menu) > 0)
            RemoveMenu(menu, 0, MF_BYPOSITION);
        for (unsigned domain : mainMenuDomains)
            resources->getSubDomainMenu(domain, menu, domain == TOOLS_DOMAIN);
        DrawMenuBar(main);
    }
    const bool toolBar = resources->createMainToolBar(0);
    resources->changeAccelerator(veltro::frameworkModule(), ACCELERATORS);
    return toolBar;
}

// Both numbers must match: ID 142 is accepted for kinds 3 and 4, but 103 with kind 4 gives null.
// Only the navigator and the schema dialog receive the subject; the other bars ignore it.
CWnd* createToolBar(unsigned kind, unsigned id, CWnd* parent, veltro::Subject* subject)
{
    veltro::VeltroToolBarCreater creater;
    if (kind == 0 && id == 128)
        return creater.createMainToolBar(parent);
    if (kind == 3 && id == 146)
        return creater.createInputXmlToolBar(parent);
    if (kind == 3 && id == 103)
        return creater.createInputXmlNavigator(parent, subject);
    if (kind == 4 && id == 130)
        return creater.createFileListToolBar(parent);
    if ((kind == 3 || kind == 4) && id == 142)
        return veltro::SchemaInfomationDlg::create(parent, subject);
    if (kind == 8 && id == 138)
        return creater.createPreViewToolBar(parent);
    return nullptr;
}

int runtest()
{
    // The export is looked up at run time, and 0 is returned when it is not found, the same as a
    // core run that answers 0.
    auto coreRuntest = brisco::lookupExport<int (*)()>(GetModuleHandle("pelnabase.so"), "runtest");
    return coreRuntest ? coreRuntest() : 0;
}

}  // extern "C"

// The same entries under the names of their ordinals.
extern "C" {
// These forward unchanged, so behaviour belongs in the named entries above.
int ordinal_1() { return runtest(); }
bool ordinal_2(unsigned productId, unsigned managerId, brisco::ManagerMap& registry)
{
    return createManager(productId, managerId, registry);
}
brisco::IExtension* ordinal_3() { return getExtension(); }
bool ordinal_4(unsigned productId) { return createResouce(productId); }
CWnd* ordinal_5(unsigned kind, unsigned id, CWnd* parent, veltro::Subject* subject)
{
    return createToolBar(kind, id, parent, subject);
}
}  // extern "C"
