/*
 * Makes a sub-folder by running the guideline-folder command from inside a receiver, and records
 * how to take it back. The receiver gathers parent, type and name through its virtual getters,
 * runs the inner command and reads the new object's id from that command's parameters. The id goes
 * into the undo record and, on the first run, into the receiver's own parameters, where a redo
 * finds it.
 */
#include "rules/rules_drawing_300/subfolderregistcommand.h"

#include <memory>
#include <new>

#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/objectmanager.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "rules/rules_drawing_300/drawinguitree.h"

namespace rules_drawing_300 {

SubfolderRegistCommand::SubfolderRegistCommand(veltro::COMMAND_TYPE type) : ICommand(type) {}

veltro::Reciver* SubfolderRegistCommand::createReceiver()
{
    return new (std::nothrow) SubfolderRegistReceiver(getMement(), getParameter());
}

SubfolderRegistReceiver::SubfolderRegistReceiver(veltro::MacroMement* records, veltro::CommandParameter* bag)
    : Reciver(records, bag)
{
}

bool SubfolderRegistReceiver::action()
{
    brisco::fetchManager<brisco::ObjectManager>(getProductID(), brisco::ObjectManager::MANAGER_ID);
    const unsigned parent = getParentObjID();
    const unsigned insertId = getInsertObjID();
    const unsigned type = getPelnaID();
    const std::string name = getFolderName();
    // Absent on the first run and present on a redo, since the end of this method stores it;
    // objectId 0 stands for no id yet.
    const unsigned* kept = veltro::getFirstParameter<unsigned>(getParameter(), "ObjectID");
    const unsigned objectId = kept ? *kept : 0;

    auto* bag = new veltro::CommandParameter({getProductID(), CMD_FOLDER_REGISTER, 1});
    bag->setTarget(new unsigned(parent));
    putText(bag, "name", name);
    putUnsigned(bag, "PelnaID", type);
    putUnsigned(bag, "insertID", insertId);
    if (objectId)
        putUnsigned(bag, "ObjectID", objectId);
    std::unique_ptr<veltro::ICommand> command(veltro::createCommandWithParameter(CMD_FOLDER_REGISTER, bag));
    // The bag is deleted here only because no command was made to hold it.
    if (!command) {
        delete bag;
        return false;
    }
    if (!veltro::runInProcessCommand(command.get()))
        return false;
    const unsigned* made = veltro::getFirstParameter<unsigned>(command->getParameter(), "ObjectID");
    // Without an id the record holds 0 and its action does nothing. When appending fails, the
    // action removes the folder just made, so that none stays behind without an undo record.
    auto record = std::make_unique<FolderRemoveMement>(made ? *made : 0);
    if (!made || !getMement()->appendMement(record.get())) {
        record->action();
        return false;
    }
    // Once appended, the record belongs to the list of undo records, so the local pointer must let
    // go of it or it would be deleted twice.
    record.release();
    // A redo makes the folder again under the same id, which later commands of the macro find.
    if (!kept) {
        putUnsigned(getParameter(), "ObjectID", *made);
        getParameter()->transaction();
    }
    Reciver::action();
    return true;
}

unsigned SubfolderRegistReceiver::getPelnaID()
{
    return DRAWING_SUBFOLDER;
}

unsigned SubfolderRegistReceiver::getParentObjID()
{
    brisco::IPelna* drawing = firstInTree(DRAWING_FOLDER);
    return drawing ? drawing->getID() : 0;
}

std::string SubfolderRegistReceiver::getFolderName()
{
    const std::string* name = veltro::getFirstParameter<std::string>(getParameter(), "name");
    return name ? *name : std::string();
}

unsigned SubfolderRegistReceiver::getInsertObjID()
{
    return 0;
}

FolderRemoveMement::FolderRemoveMement(unsigned folderId) : m_folderId(folderId) {}

bool FolderRemoveMement::action()
{
    if (!m_folderId)
        return false;
    auto* objects = veltro::getManagerAs<brisco::ObjectManager>();
    // The folder is looked up by id when the undo runs; if it is no longer found, nothing is
    // removed and the answer is false.
    brisco::IPelna* folder = objects->getIPelna(m_folderId);
    if (!folder)
        return false;
    auto* bag = newBag(CMD_FOLDER_REMOVE_ONE, folder);
    return veltro::inProcessCommandWithParameter(CMD_FOLDER_REMOVE_ONE, bag);
}

}  // namespace rules_drawing_300
