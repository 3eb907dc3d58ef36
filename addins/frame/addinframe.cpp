/*
 * Registers an add-in with the framework on load and holds two helpers for its library. Loading
 * registers the command id first, then the controller, then the menu, through managers fetched by
 * product id. ResourceScope swaps MFC's resource handle for the length of a scope, and the forward
 * functions call another library's exports by name.
 */
#include "addins/frame/addinframe.h"

#include "core/runtime/exportlookup.h"
#include "core/runtime/managerfetch.h"
#include "framework/kernel/commandutils.h"
#include "framework/kernel/controller.h"
#include "framework/kernel/controllermanager.h"
#include "framework/kernel/resourcemanager.h"
#include "platform/mfc/afxwin.h"
#include "platform/win/module.h"

namespace addinframe {

SimpleAddIn::SimpleAddIn(std::string name, std::string comment, unsigned commandId, HINSTANCE module)
    : m_name(std::move(name)), m_comment(std::move(comment)), m_commandId(commandId), m_module(module)
{
}

bool SimpleAddIn::load(unsigned productId)
{
    // Stored first, because the manager lookups here and in registerMenuTemplate read it back
    // through getProductID().
    setProductID(productId);
    auto* commands = brisco::fetchManager<veltro::CommandUtils>(getProductID(), veltro::CommandUtils::MANAGER_ID);
    commands->setExtensionCommand({m_commandId, getModuleHandle(), m_commandFlag});
    auto* controllers =
        brisco::fetchManager<veltro::ControllerManager>(getProductID(), veltro::ControllerManager::MANAGER_ID);
    veltro::Controller* controller = createController(productId);
    // A refused controller still belongs to this method, so it is deleted here.
    if (!controllers->appendController(controller)) {
        delete controller;
        return false;
    }
    return registerMenuTemplate();
}

bool SimpleAddIn::registerMenuTemplate()
{
    auto* resources =
        brisco::fetchManager<veltro::ResourceManager>(getProductID(), veltro::ResourceManager::MANAGER_ID);
    return resources->setMenu(TOOLS_MENU, TOOLS_MENU, getModuleHandle());
}

// The old handle is read before the body replaces it, so nested scopes unwind in order.
ResourceScope::ResourceScope(HINSTANCE module) : m_saved(AfxGetResourceHandle())
{
    AfxSetResourceHandle(module);
}

ResourceScope::~ResourceScope()
{
    AfxSetResourceHandle(m_saved);
}

bool forwardCreateResouce(unsigned productId)
{
    auto create = brisco::lookupExport<bool (*)(unsigned)>(GetModuleHandle("pelnaui.so"), "createResouce");
    return create && create(productId);
}

int forwardRuntest(const char* library)
{
    auto run = brisco::lookupExport<int (*)()>(GetModuleHandle(library), "runtest");
    // A missing export also answers 0, the same as a runtest that returns 0.
    return run ? run() : 0;
}

}  // namespace addinframe
