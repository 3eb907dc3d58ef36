/*
 * Takes a folder or file out of the project and can bring a folder back. A removal runs in a fixed
 * order: undo record, tree node, notification, object manager. The object itself is only set aside
 * by this; the command's destructor frees it for good if the removal still stands by then. Undo
 * runs the registration command with the stored id, name, parent and next sibling.
 */
#include "framework/commands/userfolderremovereciver.h"

#include <list>
#include <memory>
#include <new>

#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/treenode.h"
#include "framework/commands/fileregistmement.h"
#include "framework/commands/placeofobject.h"
#include "framework/commands/regulationfolderremovereciver.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/frameworkids.h"

namespace veltro {

using namespace brisco;

namespace {

using frameworkids::USER_FOLDER_REGISTER;

// The removed node belongs to nobody now: the bag only names it.
bool keepNode(std::string key, void*)
{
    return key == "TreeNode";
}

}  // namespace

bool UserFolderRemoveReciver::action()
{
    // An object that is already out counts as removed, and no second undo record is made for it.
    if (takenOutAlready(getProductID(), getParameter()))
        return true;
    IPelna* target = removalTarget();
    return target && takeOut(target);
}

IPelna* UserFolderRemoveReciver::removalTarget()
{
    auto* objects = fetchManager<ObjectManager>(getProductID(), ObjectManager::MANAGER_ID);
    const unsigned* targetId = getFirstParameter<unsigned>(getParameter(), "Target");
    return targetId ? objects->getIPelna(*targetId) : nullptr;
}

bool UserFolderRemoveReciver::takeOut(IPelna* target)
{
    const unsigned productId = getProductID();
    auto* objects = fetchManager<ObjectManager>(productId, ObjectManager::MANAGER_ID);
    auto* hierarchy = fetchManager<HierarchyManager>(productId, HierarchyManager::MANAGER_ID);
    CommandParameter* bag = getParameter();
    TreeNode* node = target->getTreeMainRef();
    // The record comes first because it notes the parent and next sibling, which are known only
    // while the node is in the tree. If it cannot be made, nothing has been changed yet.
    if (!node || !createMement(target))
        return false;
    if (!hierarchy->remove(node))
        return false;
    // Lets the receivers of the notification find the detached node; rollback() takes the entry
    // out again.
    bag->setParameter("TreeNode", node, &keepNode);
    try {
        Reciver::action();
    } catch (...) {
        // A follow-up refused the removal: the object leaves the project all the same, so that the
        // take-back registers it again in its place as the removal's undo does.
        objects->remove(target);
        bag->rollback();
        throw;
    }
    // Comes after the notification, so that the object can still be found by its id while the
    // views are being told.
    objects->remove(target);
    bag->rollback();
    return true;
}

// The folder role is tested before the file role. An object with neither gets no record, and so
// takeOut() refuses to remove it.
bool UserFolderRemoveReciver::createMement(IPelna* object)
{
    if (object->hasRole(ROLE_FOLDER))
        return appendFolderRegistMemento(object);
    if (object->hasRole(ROLE_REALFILE))
        return appendFileRegistMemento(object);
    return false;
}

bool UserFolderRemoveReciver::appendFolderRegistMemento(IPelna* object)
{
    // The non-throwing `new` turns a failed allocation into false, which stops the removal before
    // the tree is touched.
    auto* record = new (std::nothrow) UserFolderRegistMement(object);
    return record && getMement()->appendMement(record);
}

bool UserFolderRemoveReciver::appendFileRegistMemento(IPelna* object)
{
    auto* record = new (std::nothrow) FileRegistMement(object);
    return record && getMement()->appendMement(record);
}

UserFolderRemoveCommand::~UserFolderRemoveCommand()
{
    // Undone, the command sits on the redo side: what it removed is back in the project.
    if (!isRegistStack())
        return;
    // An exception leaving a destructor would end the program, so whatever the lookups throw stops
    // here.
    try {
        auto* objects = getManagerAs<ObjectManager>();
        // Further ids noted in the bag during the removal are freed first, the target itself after
        // them.
        if (std::list<void*>* removed = getParameter() ? getParameter()->getParameter("InstanceRemoveObject") : nullptr) {
            for (void* id : *removed)
                objects->removeInstance(*static_cast<unsigned*>(id));
        }
        if (const unsigned* target = getFirstParameter<unsigned>(getParameter(), "Target"))
            objects->removeInstance(*target);
    } catch (...) {
        // Without an object manager there is nothing left to free.
    }
}

Reciver* UserFolderRemoveCommand::createReceiver()
{
    // Opened before the receiver exists, so that rollback() takes back just what the removal adds.
    // Entries already in the bag, such as "Target", stay for the destructor to read.
    if (getParameter())
        getParameter()->transaction();
    return new (std::nothrow) UserFolderRemoveReciver(getMement(), getParameter());
}

UserFolderRegistMement::UserFolderRegistMement(IPelna* folder)
{
    // Called from a constructor, the virtual call reaches this class's version even when a derived
    // object is being built.
    initSetting(folder);
}

// Keeps ids and a copy of the name instead of pointers, as the object and its neighbours may leave
// the project before the undo runs.
void UserFolderRegistMement::initSetting(IPelna* folder)
{
    const PlaceOfObject place = placeOf(folder);
    m_objectId = folder->getID();
    m_parentId = place.parentId;
    m_nextId = place.nextId;
    m_name = folder->getName();
}

bool UserFolderRegistMement::action()
{
    auto* objects = getManagerAs<ObjectManager>();
    std::unique_ptr<ICommand> command(getManagerAs<CommandUtils>()->createCommand(USER_FOLDER_REGISTER));
    if (!command)
        return false;
    setForTry("Target", new unsigned(m_parentId));
    setForTry("ObjectID", new unsigned(m_objectId));
    setForTry("Rename", new std::string(m_name));
    setForTry("insertID", new unsigned(m_nextId));
    // Success is judged by the result: the old id must lead to an object again, whatever the
    // command itself returned.
    return tryWithParameter(*command, [&] {
        runInProcessCommand(command.get());
        return objects->getIPelna(m_objectId) != nullptr;
    });
}

}  // namespace veltro
