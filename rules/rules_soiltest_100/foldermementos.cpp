/*
 * Undo records that replay the opposite folder command. FolderRegistMemento reads the folder's
 * ids, place and name in its constructor, and its action packs them into a parameter bag;
 * FolderRemoveMement packs the folder's id alone. Both hand the bag to runSoilCommand, which
 * executes the command inside the one now running. The records hold ids and no pointers, so they
 * do not depend on the folder object staying alive.
 */
#include "rules/rules_soiltest_100/foldermementos.h"

#include <memory>

#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/commandutils.h"
#include "framework/kernel/icommand.h"
#include "rules/rules_soiltest_100/soiltesttypes.h"

namespace rules_soiltest_100 {

using brisco::IPelna;
using brisco::TreeNode;

bool runSoilCommand(unsigned id, veltro::CommandParameter* bag)
{
    // Takes the bag over at once, so it is freed when no command is created or the fetch throws.
    std::unique_ptr<veltro::CommandParameter> owned(bag);
    auto* utils = brisco::fetchActiveManager<veltro::CommandUtils>(veltro::CommandUtils::MANAGER_ID);
    std::unique_ptr<veltro::ICommand> command(utils->createCommand(id));
    if (!command)
        return false;
    command->setParameter(owned.release());
    // The command stays owned by this function and is destroyed on return, unlike one released to
    // processCommand.
    return utils->inProcessCommand(command.get());
}

FolderRemoveMement::FolderRemoveMement(unsigned folderId, unsigned commandId)
    : m_folderId(folderId), m_commandId(commandId)
{
}

FolderRemoveMement::~FolderRemoveMement() = default;

bool FolderRemoveMement::action()
{
    // Id 0 stands for no folder.
    if (m_folderId == 0)
        return false;
    brisco::fetchActiveManager<brisco::ObjectManager>(brisco::ObjectManager::MANAGER_ID);
    auto* bag = new veltro::CommandParameter({brisco::CoreMain::getActiveProductID(), m_commandId, 1});
    bag->setTarget(new unsigned(m_folderId));
    return runSoilCommand(m_commandId, bag);
}

FolderRegistMemento::FolderRegistMemento(IPelna* folder, unsigned commandId)
    : FolderRegistMemento(folder, commandId, ORG_FOLDER)
{
}

// The sub-folder, parent and next ids stay 0 where there is no such object; a folder without a
// tree node leaves all three at 0.
FolderRegistMemento::FolderRegistMemento(IPelna* folder, unsigned commandId, unsigned subFolderType)
    : m_folderId(folder->getID()), m_commandId(commandId), m_name(folder->getName())
{
    TreeNode* main = folder->getTreeMainRef();
    if (!main)
        return;
    if (main->getFirstChild()) {
        brisco::PelnaIDFilter filter(subFolderType, true);
        brisco::NodeIterator walk(main->getFirstChild(), false, &filter);
        if (TreeNode* org = walk.getNext(); org && org->getReference())
            m_orgId = org->getReference()->getID();
    }
    if (main->getParentNode() && main->getParentNode()->getReference())
        m_parentId = main->getParentNode()->getReference()->getID();
    // The place is kept as the sibling that follows: removing 8 from 7, 8, 9 stores 9, and
    // removing 9 stores 0.
    if (main->getNextSibling() && main->getNextSibling()->getReference())
        m_nextId = main->getNextSibling()->getReference()->getID();
}

FolderRegistMemento::~FolderRegistMemento() = default;

bool FolderRegistMemento::action()
{
    auto* bag = new veltro::CommandParameter({brisco::CoreMain::getActiveProductID(), m_commandId, 1});
    bag->setTarget(new unsigned(m_parentId));
    // ObjectID is set twice, the folder first and its sub-folder second. Nothing else in the bag
    // tells the two ids apart, so the order must stay.
    bag->setParameter("ObjectID", new unsigned(m_folderId), nullptr);
    bag->setParameter("ObjectID", new unsigned(m_orgId), nullptr);
    bag->setParameter("insertID", new unsigned(m_nextId), nullptr);
    bag->setParameter("name", new std::string(m_name), nullptr);
    runSoilCommand(m_commandId, bag);
    return true;
}

}  // namespace rules_soiltest_100
