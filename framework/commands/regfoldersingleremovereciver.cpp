/*
 * Removes a single folder node in a fixed order: relations first, then the object itself, then its
 * id goes into the bag for an enclosing removal. The undo record keeps ids and the name instead of
 * pointers and runs the registration command with them, which builds the folder anew under its old
 * id.
 */
#include "framework/commands/regfoldersingleremovereciver.h"

#include <memory>
#include <new>

#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/objectmanager.h"
#include "framework/commands/placeofobject.h"
#include "framework/commands/regulationfolderremovereciver.h"
#include "framework/commands/relationremoval.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/frameworkids.h"

namespace veltro {

using namespace brisco;

namespace {

using frameworkids::REGULATION_FOLDER_REGISTER;

}  // namespace

bool RegFolderSingleRemoveReciver::action()
{
    // Answers true so that the macro of the enclosing removal goes on to its next command.
    if (takenOutAlready(getProductID(), getParameter()))
        return true;
    IPelna* target = removalTarget();
    if (!target)
        return false;
    if (!executeRemoveRelate(target))
        return false;
    // Read before takeOut, after which the object is no longer to be relied on.
    const unsigned removed = target->getID();
    if (!takeOut(target))
        return false;
    // Kept past the rollback: the removal of the whole guideline folder
    // collects these ids from its nested removals.
    getParameter()->setParameter("InstanceRemoveObject", new unsigned(removed), nullptr);
    return true;
}

bool RegFolderSingleRemoveReciver::appendFolderRegistMemento(IPelna* target)
{
    // Has to run while the folder is still in the tree: placeOf would otherwise give parent 0, and
    // the undo would have no folder to register under.
    auto* record =
        new (std::nothrow) RegulationFolderRegistMement(placeOf(target).parentId, target->getID(), target->getName());
    return record && getMement()->appendMement(record);
}

bool RegFolderSingleRemoveReciver::executeRemoveRelate(IPelna* target)
{
    return removeRelations(getProductID(), target);
}

bool RegFolderSingleRemoveReciver::isRelate(IPelna* object)
{
    return hasRelations(object);
}

RegulationFolderRegistMement::RegulationFolderRegistMement(unsigned parentId, unsigned objectId, std::string name)
    : m_parentId(parentId), m_objectId(objectId), m_name(std::move(name))
{
    // The type is looked up through the object manager, so the record must be made before the
    // folder leaves it; otherwise the type id stays 0.
    if (IPelna* folder = getManagerAs<ObjectManager>()->getIPelna(objectId))
        m_pelnaId = folder->getType().pelnaID;
}

bool RegulationFolderRegistMement::action()
{
    auto* objects = getManagerAs<ObjectManager>();
    std::unique_ptr<ICommand> command(getManagerAs<CommandUtils>()->createCommand(REGULATION_FOLDER_REGISTER));
    if (!command)
        return false;
    setForTry("Target", new unsigned(m_parentId));
    setForTry("ObjectID", new unsigned(m_objectId));
    setForTry("PelnaID", new unsigned(m_pelnaId));
    setForTry("name", new std::string(m_name));
    // The registration throws when this key is absent; 0 tells it to append the folder as the last
    // child.
    setForTry("insertID", new unsigned(0));
    return tryWithParameter(*command, [&] {
        // A command that reports success is not enough: the folder must also be found under its
        // old id, since other undo records refer to it by that id.
        return runInProcessCommand(command.get()) && objects->getIPelna(m_objectId) != nullptr;
    });
}

}  // namespace veltro
