/*
 * Small controllers that turn an incoming id and its parameter into a command and run it. They
 * differ in who owns what afterwards: input mode and image name updates run in place and are
 * deleted with the sender's bag, master changes are handed over to be processed, the input rule
 * returns the bag to its sender, and the name update builds its own bag from a plain object id.
 * Check which of these applies before changing a sender, since touching a bag after it was taken
 * over is a use after free.
 */
#include "framework/controllers/requestrelaycontrollers.h"

#include <memory>

#include "core/runtime/pelnacoreexception.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/icommand.h"
#include "platform/mfc/ccmdtarget.h"
#include "framework/kernel/frameworkids.h"

namespace veltro {

namespace {

using frameworkids::INPUT_RULE;
constexpr unsigned NAME_UPDATE = 32820;
using frameworkids::IMAGE_NAME_UPDATE;
using frameworkids::MASTER_UPDATE;
using frameworkids::MASTER_APPEND;
using frameworkids::MASTER_REMOVE;
using frameworkids::MASTER_ITEM_APPEND;
using frameworkids::MASTER_ITEM_REMOVE;
using frameworkids::INPUT_MODE;
using frameworkids::MASTER_FILE_COPY;
using frameworkids::MASTER_FILE_REMOVE;

// The command of the id with the sender's bag, which it owns from here on;
// without a command for the id the bag is released here.
std::unique_ptr<ICommand> commandWith(unsigned id, void* parameter)
{
    auto* bag = static_cast<CommandParameter*>(parameter);
    std::unique_ptr<ICommand> command(createCommandWithParameter(id, bag));
    // A null bag is harmless here, since deleting null does nothing.
    if (!command)
        delete bag;
    return command;
}

// Run without an undo record and deleted with the bag.
bool runAndDelete(unsigned id, void* parameter)
{
    if (std::unique_ptr<ICommand> command = commandWith(id, parameter))
        runInProcessCommand(command.get());
    // True whether or not a command was found: the bag is gone in both cases, so the sender must
    // not use it again.
    return true;
}

}  // namespace

int InputModeController::OnCommand(unsigned id, void* extra)
{
    return id == INPUT_MODE && onInputMode(extra) ? 1 : 0;
}

int InputModeController::OnUpdateCmdUI(CCmdUI* cmdUI)
{
    if (cmdUI->m_nID == INPUT_MODE)
        cmdUI->Enable(TRUE);
    return 0;
}

bool InputModeController::onInputMode(void* parameter)
{
    return runAndDelete(INPUT_MODE, parameter);
}

int InputRuleController::OnCommand(unsigned id, void* extra)
{
    return id == INPUT_RULE && action(extra) ? 1 : 0;
}

int InputRuleController::OnUpdateCmdUI(CCmdUI* cmdUI)
{
    if (cmdUI->m_nID != INPUT_RULE)
        return 0;
    cmdUI->Enable(TRUE);
    return 1;
}

bool InputRuleController::action(void* parameter)
{
    auto* bag = static_cast<CommandParameter*>(parameter);
    std::unique_ptr<ICommand> command(createCommandWithParameter(INPUT_RULE, bag));
    // The bag has not been attached to anything, so it stays with the sender, without answers.
    if (!command)
        return true;
    // The sender reads its answers from the bag and deletes it itself.
    struct GiveBack {
        ICommand* command;
        // Puts a fresh bag of the same type into the command, so the command no longer holds the
        // sender's bag when it is deleted. The guard is declared after the command and therefore
        // runs before the command's deletion, also when running it throws.
        ~GiveBack() { command->setParameter(new CommandParameter(command->getType())); }
    } giveBack{command.get()};
    runInProcessCommand(command.get());
    return true;
}

int ImageNameUpdateController::OnCommand(unsigned id, void* extra)
{
    return id == IMAGE_NAME_UPDATE && action(extra) ? 1 : 0;
}

bool ImageNameUpdateController::action(void* parameter)
{
    return runAndDelete(IMAGE_NAME_UPDATE, parameter);
}

// Here the parameter is a pointer to an object id, not a bag as in the other controllers of this
// group.
int NameUpdateController::OnCommand(unsigned id, void* extra)
{
    return id == NAME_UPDATE && onNameUpdate(static_cast<unsigned*>(extra)) ? 1 : 0;
}

bool NameUpdateController::onNameUpdate(unsigned* objectId)
{
    if (!objectId)
        return false;
    auto* bag = new CommandParameter({getProductID(), NAME_UPDATE, 0});
    // The id is copied into a new unsigned for the bag, so the sender keeps its own variable,
    // which may be a local one.
    bag->setTarget(new unsigned(*objectId));
    std::unique_ptr<ICommand> change(createChangeCommand(getProductID(), NAME_UPDATE, 0, bag));
    if (!change) {
        // Freed before the throw, because neither a command nor a smart pointer holds the bag at
        // this point.
        delete bag;
        throw brisco::PelnaCoreException();
    }
    runInProcessCommand(change.get());
    return true;
}

// Each id maps to one handler, and each handler passes its own id on to action, so the sender's
// bag takes the same path in every case.
int MasterController::OnCommand(unsigned id, void* extra)
{
    switch (id) {
    case MASTER_UPDATE: return onUpdate(extra) ? 1 : 0;
    case MASTER_APPEND: return onAppend(extra) ? 1 : 0;
    case MASTER_REMOVE: return onRemove(extra) ? 1 : 0;
    case MASTER_ITEM_APPEND: return onItemAppend(extra) ? 1 : 0;
    case MASTER_ITEM_REMOVE: return onItemRemove(extra) ? 1 : 0;
    case MASTER_FILE_COPY: return copyFile(extra) ? 1 : 0;
    case MASTER_FILE_REMOVE: return removeFile(extra) ? 1 : 0;
    default: return 0;
    }
}

bool MasterController::onUpdate(void* parameter)
{
    return action(MASTER_UPDATE, parameter);
}

bool MasterController::onAppend(void* parameter)
{
    return action(MASTER_APPEND, parameter);
}

bool MasterController::onRemove(void* parameter)
{
    return action(MASTER_REMOVE, parameter);
}

bool MasterController::onItemAppend(void* parameter)
{
    return action(MASTER_ITEM_APPEND, parameter);
}

bool MasterController::onItemRemove(void* parameter)
{
    return action(MASTER_ITEM_REMOVE, parameter);
}

bool MasterController::copyFile(void* parameter)
{
    return action(MASTER_FILE_COPY, parameter);
}

bool MasterController::removeFile(void* parameter)
{
    return action(MASTER_FILE_REMOVE, parameter);
}

// Shared end of the master handlers. It reports true even without a command, as commandWith has
// then already freed the bag.
bool MasterController::action(unsigned id, void* parameter)
{
    if (std::unique_ptr<ICommand> command = commandWith(id, parameter))
        runProcessCommand(command.release());
    return true;
}

}  // namespace veltro
