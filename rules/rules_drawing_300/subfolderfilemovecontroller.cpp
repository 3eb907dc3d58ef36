/*
 * Opens the file-move dialog and runs the moves it gathers as one command, and clears the added
 * drawing types after a project closes. OnCommand receives three requests: the menu command, the
 * close command and a message that actionAppClose posts back to this controller. The close is
 * therefore handled in two passes, first posting, then emptying the master if the project is no
 * longer open.
 */
#include "rules/rules_drawing_300/subfolderfilemovecontroller.h"

#include "core/masters/commonmastermanager.h"
#include "core/masters/commonmasteroperator.h"
#include "core/runtime/coremain.h"
#include "core/runtime/managerfetch.h"
#include "framework/controllers/appcontrollers.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/mainwindow.h"
#include "platform/win/message.h"
#include "framework/kernel/icommand.h"
#include "platform/mfc/ccmdtarget.h"
#include "platform/win/resource.h"
#include "rules/rules_drawing_300/dlg_filemove.h"
#include "rules/rules_drawing_300/drawinguitree.h"

namespace rules_drawing_300 {

namespace {

constexpr unsigned CLOSE_PROJECT = 24581;

// The request this controller posts to itself: the close has run its course.
const int closeDone = 0;

void emptyAddedTypes(unsigned productId)
{
    auto* masters = brisco::fetchManager<brisco::CommonMasterManager>(productId, brisco::CommonMasterManager::MANAGER_ID);
    brisco::CommonMasterOperator added(masters->getMaster({productId, MT_ADDED_DRAWING_TYPES}), true);
    if (!added.initData())
        return;
    // Entries are numbered from 1 and removed from the last down, so no removal can shift one
    // still to come: with three entries the order is 3, 2, 1.
    for (unsigned n = added.getCount(); n >= 1; --n)
        added.removeData(n);
}

}  // namespace

SubfolderFileMoveController::SubfolderFileMoveController(unsigned productId) : Controller(productId) {}

SubfolderFileMoveController::~SubfolderFileMoveController() = default;

int SubfolderFileMoveController::OnCommand(unsigned id, void* extra)
{
    // The address of closeDone tells the posted request from a menu click with the same command
    // id, so this test has to come before the plain one.
    if (id == CMD_FILE_MOVE && extra == &closeDone) {
        if (!veltro::isProjectOpen(getProductID()))
            emptyAddedTypes(getProductID());
        return 1;
    }
    if (id == CMD_FILE_MOVE)
        return action(extra) ? 1 : 0;
    if (id == CLOSE_PROJECT)
        return actionAppClose() ? 1 : 0;
    return 0;
}

int SubfolderFileMoveController::OnUpdateCmdUI(CCmdUI* cmdUI)
{
    return cmdUI && cmdUI->m_nID == CMD_FILE_MOVE && onUpdate(cmdUI) ? 1 : 0;
}

bool SubfolderFileMoveController::onUpdate(CCmdUI* cmdUI)
{
    return updateTreeMenu(cmdUI);
}

bool SubfolderFileMoveController::action(void*)
{
    pelna::ResourceModuleScope resources(brisco::CoreMain::getSpecLibraryHandle(getProductID(), SPEC_DRAWING));
    CDlg_FileMove dialog;
    veltro::MacroCommand* macro = newMacro(CMD_FILE_MOVE, loadCommandName(getProductID(), SPEC_DRAWING, CMD_FILE_MOVE));
    dialog.setMacroCommand(macro);
    // Cancel, or OK without a single move, leaves nothing to undo: the macro is not run and is
    // deleted here.
    if (dialog.DoModal() == IDOK && macro->getCount() > 0)
        veltro::runProcessCommand(macro);
    else
        delete macro;
    return true;
}

// The master is emptied once the close has run: the project file that the close may save still
// holds the entries, and a close the user cancels keeps them.
bool SubfolderFileMoveController::actionAppClose()
{
    brisco::fetchManager<brisco::CommonMasterManager>(getProductID(), brisco::CommonMasterManager::MANAGER_ID);
    HWND main = veltro::mainwindow::handle();
    // PostMessage only queues the request, so the close goes first. Without a window, or when
    // posting fails, no second pass will come and the master is emptied at once.
    if (!main || !::PostMessage(main, WM_USER, CMD_FILE_MOVE, reinterpret_cast<LPARAM>(&closeDone)))
        emptyAddedTypes(getProductID());
    return false;
}

}  // namespace rules_drawing_300
