/*
 * Finds a controller's command manager through its product id, and tells from the keyboard focus
 * whether the controller's view is in use.
 */
#include "framework/kernel/controller.h"

#include "core/runtime/managerfetch.h"
#include "framework/kernel/commandutils.h"
#include "framework/kernel/controllermanager.h"
#include "framework/kernel/observer.h"

namespace veltro {

CommandUtils* Controller::getCommandUtils()
{
    return brisco::fetchManager<CommandUtils>(m_productId, CommandUtils::MANAGER_ID);
}

bool Controller::isActive()
{
    // A controller counts as inactive until setTargetObserver has given it a view.
    if (!m_targetObserver)
        return false;
    auto* controllers = brisco::fetchManager<ControllerManager>(m_productId, ControllerManager::MANAGER_ID);
    HWND focus = controllers->getActiveHwnd();
    if (!focus)
        return false;
    return m_targetObserver->IsIncludeWnd(focus);
}

}  // namespace veltro
