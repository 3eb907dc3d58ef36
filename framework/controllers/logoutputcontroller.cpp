#include "framework/controllers/logoutputcontroller.h"

#include <memory>

#include "core/runtime/managerfetch.h"
#include "framework/controllers/appcontrollers.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/windowmanager.h"
#include "framework/panes/findresultwnd.h"
#include "framework/panes/resultobserver.h"
#include "platform/mfc/ccmdtarget.h"

namespace veltro {

namespace {

constexpr unsigned LOG_OUTPUT = 32837;
constexpr unsigned SAVE_FILE = 32838;
constexpr unsigned COPY_CLIP = 32839;
constexpr unsigned CLEAR = 32840;
constexpr unsigned LOG_TAB = 3;

// The controller owns the bag it is handed: until a command takes it, and when
// no command of the id can be made, it is released here.
bool runWithBag(unsigned id, CommandParameter* bag)
{
    std::unique_ptr<CommandParameter> held(bag);
    std::unique_ptr<ICommand> command(createCommandWithParameter(id, held.get()));
    if (!command)
        return false;
    held.release();
    return runInProcessCommand(command.get());
}

bool runWithNewBag(unsigned productId, unsigned id)
{
    return runWithBag(id, new CommandParameter({productId, id, 0}));
}

}  // namespace

int LogOutputController::OnCommand(unsigned id, void* extra)
{
    switch (id) {
    case LOG_OUTPUT:
        return onLogOutput(extra);
    case SAVE_FILE:
        return onSaveFile();
    case COPY_CLIP:
        return onCopyClip();
    case CLEAR:
        return onClear();
    default:
        return 0;
    }
}

int LogOutputController::OnUpdateCmdUI(CCmdUI* cmdUI)
{
    switch (cmdUI->m_nID) {
    case LOG_OUTPUT:
        onUpdateLogOutput(cmdUI);
        return 1;
    case SAVE_FILE:
    case COPY_CLIP:
    case CLEAR:
        onUpdateSaveFile(cmdUI);
        return 1;
    default:
        return 0;
    }
}

void LogOutputController::onUpdateLogOutput(CCmdUI* cmdUI)
{
    cmdUI->Enable(isProjectOpen(getProductID()) ? TRUE : FALSE);
}

void LogOutputController::onUpdateSaveFile(CCmdUI* cmdUI)
{
    cmdUI->Enable(isLogData() ? TRUE : FALSE);
}

bool LogOutputController::onLogOutput(void* bag)
{
    runWithBag(LOG_OUTPUT, static_cast<CommandParameter*>(bag));
    return true;
}

bool LogOutputController::onClear()
{
    runWithNewBag(getProductID(), CLEAR);
    return true;
}

bool LogOutputController::onSaveFile()
{
    runWithNewBag(getProductID(), SAVE_FILE);
    return true;
}

bool LogOutputController::onCopyClip()
{
    runWithNewBag(getProductID(), COPY_CLIP);
    return true;
}

bool LogOutputController::isLogData()
{
    auto* windows = brisco::fetchManager<WindowManager>(getProductID(), WindowManager::MANAGER_ID);
    auto* bar = dynamic_cast<ResultObserver*>(windows->getResultBarObserver());
    Observer* log = bar ? bar->indexOf(LOG_TAB) : nullptr;
    auto* page = log ? dynamic_cast<FindResultWnd*>(log->getTargetWindow()) : nullptr;
    return page && page->isData();
}

}  // namespace veltro
