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
#include "framework/kernel/frameworkids.h"

namespace veltro {

namespace {

using frameworkids::LOG_OUTPUT;
using frameworkids::LOG_SAVE_FILE;
using frameworkids::LOG_COPY_CLIP;
using frameworkids::LOG_CLEAR;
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
    case LOG_SAVE_FILE:
        return onSaveFile();
    case LOG_COPY_CLIP:
        return onCopyClip();
    case LOG_CLEAR:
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
    case LOG_SAVE_FILE:
    case LOG_COPY_CLIP:
    case LOG_CLEAR:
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
    runWithNewBag(getProductID(), LOG_CLEAR);
    return true;
}

bool LogOutputController::onSaveFile()
{
    runWithNewBag(getProductID(), LOG_SAVE_FILE);
    return true;
}

bool LogOutputController::onCopyClip()
{
    runWithNewBag(getProductID(), LOG_COPY_CLIP);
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
