/*
 * Holds what is needed to register a removed store folder again. The constructor reads the
 * folder's id, name, first related object and next sibling, so it must run while the folder is
 * still in the tree. action turns these into the parameters that StoreRegistReciver reads.
 */
#include "rules/rules_soiltest_120/storemementos.h"

#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/commandparameter.h"

namespace rules_soiltest_120 {

StoreFolderRegistMement::StoreFolderRegistMement(brisco::IPelna* folder, unsigned commandId)
    : m_folderId(folder->getID()), m_commandId(commandId), m_name(folder->getName())
{
    if (folder->hasRole(brisco::ROLE_RELATE)) {
        auto& relate = dynamic_cast<brisco::PelnaRelate&>(folder->getRole(brisco::ROLE_RELATE));
        if (!relate.getRelateList().empty() && relate.getRelateList().front())
            m_acceptorId = relate.getRelateList().front()->getID();
    }
    brisco::TreeNode* main = folder->getTreeMainRef();
    if (main && main->getNextSibling() && main->getNextSibling()->getReference())
        m_nextId = main->getNextSibling()->getReference()->getID();
}

StoreFolderRegistMement::~StoreFolderRegistMement() = default;

bool StoreFolderRegistMement::action()
{
    auto* bag = new veltro::CommandParameter({brisco::CoreMain::getActiveProductID(), m_commandId, 1});
    bag->setTarget(new unsigned(m_acceptorId));
    bag->setParameter("ObjectID", new unsigned(m_folderId), nullptr);
    // Passed even when it is 0, as for a folder that stood last: the parameter's mere presence
    // keeps StoreRegistReciver from choosing the place before the photo folder.
    bag->setParameter("insertID", new unsigned(m_nextId), nullptr);
    bag->setParameter("name", new std::string(m_name), nullptr);
    // Back where it stood, which need not be before the photo folder where a new one goes.
    bag->setParameter("Restore", new bool(true), nullptr);
    rules_soiltest_100::runSoilCommand(m_commandId, bag);
    return true;
}

}  // namespace rules_soiltest_120
