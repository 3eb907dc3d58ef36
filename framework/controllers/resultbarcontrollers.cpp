/*
 * Turns the result bar's menu command, the announcement of a new result tab and the result list's
 * context menu into framework commands. The first two go through notify, which wraps a bag in a
 * change command and runs it as a command of its own; the bar is not touched here. The context
 * menu command runs nested and is deleted here. In these paths the bag belongs to the command once
 * one exists, and is freed here otherwise.
 */
#include "framework/controllers/resultbarcontrollers.h"

#include <memory>

#include "core/runtime/managerfetch.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/observer.h"
#include "framework/kernel/windowmanager.h"
#include "platform/mfc/ccmdtarget.h"
#include "platform/mfc/cwnd.h"
#include "framework/kernel/frameworkids.h"

namespace veltro {

namespace {

constexpr unsigned VIEW_RESULT_BAR = 24783;
using frameworkids::ADD_RESULT_TAB;
using frameworkids::RESULT_MENU;

// Takes over the bag in both outcomes: a created command receives it, and without a command it is
// deleted here. The answer is true either way, so the request counts as handled even when nobody
// could be notified.
bool notify(unsigned productId, unsigned id, CommandParameter* bag)
{
    ICommand* change = createChangeCommand(productId, id, 0, bag);
    if (!change) {
        delete bag;
        return true;
    }
    runProcessCommand(change);
    return true;
}

}  // namespace

int ResultBarController::OnCommand(unsigned id, void* extra)
{
    switch (id) {
    case VIEW_RESULT_BAR: return onViewResultBar();
    case ADD_RESULT_TAB: return onResultTabAdd(extra);
    default: return 0;
    }
}

int ResultBarController::OnUpdateCmdUI(CCmdUI* cmdUI)
{
    if (cmdUI->m_nID != VIEW_RESULT_BAR)
        return 0;
    onUpdateoViewResultBar(cmdUI);
    return 1;
}

bool ResultBarController::onViewResultBar()
{
    getManagerAs<CommandUtils>();
    return notify(getProductID(), VIEW_RESULT_BAR, new CommandParameter({getProductID(), VIEW_RESULT_BAR, 0}));
}

bool ResultBarController::onResultTabAdd(void* bag)
{
    getManagerAs<CommandUtils>();
    return notify(getProductID(), ADD_RESULT_TAB, static_cast<CommandParameter*>(bag));
}

// The item is disabled while there is no main tree observer. Otherwise its check mark follows the
// WS_VISIBLE style of the bar's window; when the bar has no window yet, or asking for it throws,
// the check mark is left as it was.
bool ResultBarController::onUpdateoViewResultBar(CCmdUI* cmdUI)
{
    auto* windows = brisco::fetchManager<WindowManager>(getProductID(), WindowManager::MANAGER_ID);
    if (!windows->getMainTreeObserver()) {
        cmdUI->Enable(FALSE);
        return true;
    }
    try {
        Observer* bar = windows->getResultBarObserver();
        CWnd* window = bar ? bar->getTargetWindow() : nullptr;
        if (window)
            cmdUI->SetCheck((window->GetStyle() & WS_VISIBLE) ? 1 : 0);
    } catch (...) {
    }
    return true;
}

int ResultContextMenuController::OnCommand(unsigned id, void* extra)
{
    return id == RESULT_MENU ? action(extra) : 0;
}

int ResultContextMenuController::OnUpdateCmdUI(CCmdUI* cmdUI)
{
    if (cmdUI->m_nID != RESULT_MENU)
        return 0;
    cmdUI->Enable(TRUE);
    return 1;
}

bool ResultContextMenuController::action(void* bag)
{
    // The bag stays held until a command has really been created, so a failed creation frees it on
    // return. After that the command owns it, and release() prevents a second delete.
    std::unique_ptr<CommandParameter> held(static_cast<CommandParameter*>(bag));
    std::unique_ptr<ICommand> command(createCommandWithParameter(RESULT_MENU, held.get()));
    if (command) {
        held.release();
        runInProcessCommand(command.get());
    }
    return true;
}

}  // namespace veltro
