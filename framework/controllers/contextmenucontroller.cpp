#include "framework/controllers/contextmenucontroller.h"

#include <memory>

#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "framework/xmlinput/xmlobserver.h"
#include "platform/mfc/ccmdtarget.h"
#include "platform/mfc/cwnd.h"

namespace veltro {

int ContextMenuController::OnCommand(unsigned id, void* extra)
{
    return id == getCommandID() && action(extra) ? 1 : 0;
}

int ContextMenuController::OnUpdateCmdUI(CCmdUI* cmdUI)
{
    if (cmdUI->m_nID != getCommandID())
        return 0;
    cmdUI->Enable(TRUE);
    return 1;
}

bool ContextMenuController::action(void* point)
{
    if (!isActive())
        return false;
    auto* view = dynamic_cast<XMLObserver*>(getTargetObserver());
    auto* bag = new CommandParameter({getProductID(), getCommandID(), 0});
    bag->setTarget(new unsigned(view ? view->getSelPelnaObjID() : 0));
    CWnd* window = getTargetObserver()->getTargetWindow();
    bag->setParameter("WndHandle", new HWND(window ? window->GetSafeHwnd() : nullptr), nullptr);
    const auto* at = static_cast<const POINT*>(point);
    bag->setParameter("POINT_XY", new POINT(at ? *at : POINT{0, 0}), nullptr);
    std::unique_ptr<CommandParameter> owned(bag);
    std::unique_ptr<ICommand> command(createCommandWithParameter(getCommandID(), bag));
    if (!command)
        return true;
    owned.release();
    runInProcessCommand(command.get());
    return true;
}

}  // namespace veltro
