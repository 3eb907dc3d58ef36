#include "framework/controllers/assistfileregregistcontroller.h"

#include <unistd.h>

#include <string>

#include "framework/commands/assistfilereadreciver.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/mainwindow.h"
#include "framework/kernel/waitcursor.h"
#include "framework/panes/recentfileregister.h"
#include "platform/mfc/ccmdtarget.h"
#include "platform/win/message.h"
#include "framework/kernel/frameworkids.h"

namespace veltro {

namespace {
using frameworkids::CLOSE_PROJECT;
using frameworkids::OPEN;
}  // namespace

int AssistFileRegRegistController::OnCommand(unsigned id, void* extra)
{
    if (id >= FIRST_ENTRY && id <= LAST_ENTRY)
        return onRecentFileOpen(id, extra) ? 1 : 0;
    if (id == REGISTER)
        return registRecentFile(extra) ? 1 : 0;
    return 0;
}

int AssistFileRegRegistController::OnUpdateCmdUI(CCmdUI* cmdUI)
{
    return cmdUI->m_nID == FIRST_ENTRY && onUpdateMenu(cmdUI) ? 1 : 0;
}

bool AssistFileRegRegistController::registRecentFile(void* parameter)
{
    const std::string* path = getFirstParameter<std::string>(static_cast<CommandParameter*>(parameter), "Path");
    if (!path)
        return false;
    RecentFileRegister().registRecentFile(*path);
    return true;
}

bool AssistFileRegRegistController::onUpdateMenu(CCmdUI* cmdUI)
{
    if (!RecentFileRegister().updateMenu(cmdUI))
        cmdUI->Enable(FALSE);
    return true;
}

bool AssistFileRegRegistController::onRecentFileOpen(unsigned id, void*)
{
    WaitCursor cursor;
    const std::string path = RecentFileRegister().getRecentFile(id - FIRST_ENTRY);
    // The open project stays unless the file can replace it; a file that has gone is reported
    // and leaves the list.
    if (!AssistFileReadReciver::checkOpenable(getProductID(), path)) {
        if (::access(path.c_str(), F_OK) != 0)
            RecentFileRegister().removeRecentFile(path);
        return true;
    }
    if (!::SendMessage(mainwindow::handle(), WM_USER, CLOSE_PROJECT, 0))
        return true;
    auto* bag = new CommandParameter({getProductID(), OPEN, 0});
    bag->setParameter("Path", new std::string(path), nullptr);
    inProcessCommandWithParameter(OPEN, bag);
    return true;
}

}  // namespace veltro
