/*
 * Takes one sub-folder out of the tree and keeps what is needed to put it back. The command
 * creates a receiver, which snapshots the target folder in a memento, runs the folder removal
 * command and then hands the memento to the undo records. On undo, the memento rebuilds a
 * registration command from the ids and the name it stored. It holds ids and not pointers, because
 * the folder object is gone by then.
 */
#include "rules/rules_drawing_300/subfolderremovecommand.h"

#include <memory>
#include <new>

#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "rules/rules_drawing_300/drawinguitree.h"

namespace rules_drawing_300 {

SubfolderRemoveCommand::SubfolderRemoveCommand(veltro::COMMAND_TYPE type) : ICommand(type) {}

veltro::Reciver* SubfolderRemoveCommand::createReceiver()
{
    return new (std::nothrow) SubfolderRemoveReceiver(getMement(), getParameter());
}

SubfolderRemoveReceiver::SubfolderRemoveReceiver(veltro::MacroMement* records, veltro::CommandParameter* bag)
    : Reciver(records, bag)
{
}

bool SubfolderRemoveReceiver::action()
{
    auto* objects = brisco::fetchManager<brisco::ObjectManager>(getProductID(), brisco::ObjectManager::MANAGER_ID);
    const unsigned* id = veltro::getFirstParameter<unsigned>(getParameter(), "Target");
    brisco::IPelna* folder = id ? objects->getIPelna(*id) : nullptr;
    if (!folder)
        return false;
    // Taken while the folder stands; kept only once it is gone, so that a removal that failed
    // leaves no record registering a folder that is still there.
    auto record = std::make_unique<FolderRegistMemento>(folder);
    // The snapshot must come before this call, since the folder's name, parent and sibling cannot
    // be read afterwards.
    if (!veltro::inProcessCommandWithParameter(CMD_FOLDER_REMOVE_ONE, newBag(CMD_FOLDER_REMOVE_ONE, folder)))
        return false;
    // When the record cannot be stored, the folder is registered again at once, so no removal
    // stays without an undo.
    if (!getMement()->appendMement(record.get())) {
        record->action();
        return false;
    }
    record.release();
    Reciver::action();
    return true;
}

FolderRegistMemento::FolderRegistMemento(brisco::IPelna* folder)
{
    m_folderId = folder->getID();
    m_typeId = typeOf(folder);
    m_name = folder->getName();
    if (brisco::IPelna* parent = parentObject(folder))
        m_parentId = parent->getID();
    // Of siblings A, B, C, removing B stores C's id; a last child leaves 0.
    brisco::TreeNode* node = folder->getTreeMainRef();
    brisco::TreeNode* next = node ? node->getNextSibling() : nullptr;
    if (next && next->getReference())
        m_insertId = next->getReference()->getID();
}

bool FolderRegistMemento::action()
{
    auto* bag = new veltro::CommandParameter({brisco::CoreMain::getActiveProductID(), CMD_FOLDER_REGISTER, 1});
    bag->setTarget(new unsigned(m_parentId));
    putUnsigned(bag, "ObjectID", m_folderId);
    putUnsigned(bag, "PelnaID", m_typeId);
    putUnsigned(bag, "insertID", m_insertId);
    putText(bag, "name", m_name);
    return veltro::inProcessCommandWithParameter(CMD_FOLDER_REGISTER, bag);
}

}  // namespace rules_drawing_300
