/*
 * Adds the edition's two menus and two controllers to the managers of one product and then titles
 * the main window from the registry. load() runs these steps in that order and stops at the first
 * that fails, so a false result can leave earlier registrations in place. The product id is set
 * first because the later steps read it back to find their managers and the product key.
 */
#include "design/tarnelextension.h"

#include "core/runtime/managerfetch.h"
#include "design/designassistfilecontroller.h"
#include "design/designimagecontroller.h"
#include "design/designmodule.h"
#include "framework/kernel/controllermanager.h"
#include "framework/kernel/mainwindow.h"
#include "framework/kernel/productkey.h"
#include "framework/kernel/resourcemanager.h"
#include "platform/mfc/cwnd.h"
#include "platform/win/registry.h"

namespace tarnel {

namespace {

// The Edit menu and the folder tree's context menu gain the edition's items.
constexpr unsigned short EDIT_MENU = 24676;
constexpr unsigned short TREE_MENU_RESOURCE = 28672;

const std::string& moduleName()
{
    static const std::string name = "Design Edition Module";
    return name;
}

}  // namespace

TarnelExtension::TarnelExtension() = default;
TarnelExtension::~TarnelExtension() = default;

TarnelExtension& TarnelExtension::instance()
{
    // Built on the first call; the language lets only one thread construct it.
    static TarnelExtension extension;
    return extension;
}

const std::string& TarnelExtension::getName()
{
    return moduleName();
}

const std::string& TarnelExtension::getComment()
{
    return moduleName();
}

HINSTANCE TarnelExtension::getModuleHandle()
{
    return designModule();
}

bool TarnelExtension::load(unsigned productId)
{
    setProductID(productId);
    if (!registerMenus() || !registerControllers())
        return false;
    return setMainWindowTitle();
}

bool TarnelExtension::registerMenus()
{
    auto* resources =
        brisco::fetchManager<veltro::ResourceManager>(getProductID(), veltro::ResourceManager::MANAGER_ID);
    // If the first menu is refused, && stops there and the second is not tried.
    return resources->setMenu(EDIT_MENU, EDIT_MENU, getModuleHandle()) &&
           resources->setMenu(TREE_MENU_RESOURCE, TREE_MENU_RESOURCE, getModuleHandle());
}

// Registered after the framework's, so they are asked first for the ids both serve.
bool TarnelExtension::registerControllers()
{
    auto* controllers =
        brisco::fetchManager<veltro::ControllerManager>(getProductID(), veltro::ControllerManager::MANAGER_ID);
    // Nothing here keeps or deletes the controllers once they are appended.
    controllers->appendController(new DesignAssistFileController(getProductID()));
    controllers->appendController(new DesignImageController(getProductID()));
    return true;
}

// The title is set only when the product key and its "AppName" can both be read.
bool TarnelExtension::setMainWindowTitle()
{
    const std::string productKey = veltro::getProductKeyPath(getProductID());
    if (productKey.empty())
        return false;
    std::string title;
    if (!pelna::readRegistryText(HKEY_LOCAL_MACHINE, productKey, "AppName", title))
        return false;
    // Without a main window there is nothing to title, and the step still counts as done.
    if (CWnd* main = veltro::mainwindow::get())
        main->SetWindowText(title.c_str());
    return true;
}

}  // namespace tarnel
