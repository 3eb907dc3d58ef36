/*
 * Opens the template dialog and passes the dialog's messages on as change commands. OnCommand
 * sorts the ids; onNotify gives each notification a bag, either the dialog's own or a new one, and
 * runs the change. Most notifications run nested and are deleted here, while the cancel is handed
 * over to the command processing. The menu item is enabled only while a project is open.
 */
#include "framework/controllers/templatedlgcontroller.h"

#include <cstdint>
#include <memory>

#include "framework/controllers/appcontrollers.h"
#include "framework/dialogs/templatedlgsubject.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/commandutils.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/icommand.h"
#include "platform/mfc/ccmdtarget.h"

namespace veltro {


namespace {
constexpr unsigned TEMPLATE_DIALOG = 24586;
}  // namespace

int TemplateDlgController::OnCommand(unsigned id, void* extra)
{
    switch (id) {
    case TEMPLATE_DIALOG: return onTemplate() ? 1 : 0;
    case templatedlg::DIALOG_INIT:
    case templatedlg::TREE_SELECTED:
    case templatedlg::TEMPLATE_CHECKED:
    case templatedlg::ADD_PRESSED:
    case templatedlg::OK_PRESSED:
    case templatedlg::TEMPLATE_SELECTED:
    case templatedlg::DATA_EDITED:
    case templatedlg::FILE_REMOVED:
    case templatedlg::DIALOG_CANCEL:
    case templatedlg::FOLDER_CHANGED: return onNotify(id, extra) ? 1 : 0;
    default: return 0;
    }
}

int TemplateDlgController::OnUpdateCmdUI(CCmdUI* cmdUI)
{
    if (cmdUI->m_nID != TEMPLATE_DIALOG)
        return 0;
    cmdUI->Enable(isProjectOpen(getProductID()) ? TRUE : FALSE);
    return 1;
}

bool TemplateDlgController::onTemplate()
{
    ICommand* command = getManagerAs<CommandUtils>()->createCommand(TEMPLATE_DIALOG);
    if (!command)
        throw brisco::PelnaCoreException();
    command->setParameter(new CommandParameter(command->getType()));
    // The command is handed over and not deleted here. A command that cannot be created is an
    // exception, unlike in onNotify, where it is answered with false.
    return runProcessCommand(command);
}

// The notification takes over the dialog's bag; the cancel runs as a command of
// its own, so that it can undo what the dialog's stack holds.
bool TemplateDlgController::onNotify(unsigned id, void* extra)
{
    CommandParameter* bag = nullptr;
    // This id has to be tested first: its extra is a number carried in the pointer, not an
    // address, so it must not reach isParameter. An extra of 7 becomes a bag whose PelnaID is 7.
    if (id == templatedlg::TREE_SELECTED) {
        bag = new CommandParameter({getProductID(), id, 0});
        bag->setParameter("PelnaID", new unsigned(static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(extra))),
                          nullptr);
    } else if (CommandParameter::isParameter(extra)) {
        bag = static_cast<CommandParameter*>(extra);
    } else {
        // An extra that is no bag, null included, is dropped, and the notification goes out with
        // an empty bag.
        bag = new CommandParameter({getProductID(), id, 0});
    }
    ICommand* change = createChangeCommand(getProductID(), id, 0, bag);
    // No command took the bag, so it is deleted here, the dialog's own bag included. The sender
    // must not use its bag after this call, even when the answer is false.
    if (!change) {
        delete bag;
        return false;
    }
    if (id == templatedlg::DIALOG_CANCEL)
        return runProcessCommand(change);
    // The nested run leaves ownership here, so the command is deleted on return.
    std::unique_ptr<ICommand> owned(change);
    return runInProcessCommand(owned.get());
}

}  // namespace veltro
