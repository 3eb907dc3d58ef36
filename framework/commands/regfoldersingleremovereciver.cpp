#include "framework/commands/regfoldersingleremovereciver.h"

#include <memory>
#include <new>

#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/treenode.h"
#include "framework/commands/fileregistmement.h"
#include "framework/commands/placeofobject.h"
#include "framework/commands/relationremoval.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"

namespace veltro {

using namespace brisco;

namespace {

constexpr unsigned REGULATION_FOLDER_REGISTER = 32872;

// The node just taken out belongs to nobody now: the bag only points at it.
bool keepNode(std::string key, void*)
{
    return key == "TreeNode";
}

}  // namespace

bool RegFolderSingleRemoveReciver::action()
{
    const unsigned productId = getProductID();
    auto* objects = fetchManager<ObjectManager>(productId, ObjectManager::MANAGER_ID);
    auto* hierarchy = fetchManager<HierarchyManager>(productId, HierarchyManager::MANAGER_ID);
    CommandParameter* bag = getParameter();
    const unsigned* id = getFirstParameter<unsigned>(bag, "Target");
    IPelna* target = id ? objects->getIPelna(*id) : nullptr;
    if (!target)
        return false;
    executeRemoveRelate(target);
    TreeNode* node = target->getTreeMainRef();
    if (!node || !createMement(target))
        return false;
    if (!hierarchy->remove(node))
        return false;
    bag->setParameter("TreeNode", node, &keepNode);
    Reciver::action();
    const unsigned removed = target->getID();
    objects->remove(target);
    bag->rollback();
    // Kept past the rollback: the removal of the whole guideline folder
    // collects these ids from its nested removals.
    bag->setParameter("InstanceRemoveObject", new unsigned(removed), nullptr);
    return true;
}

bool RegFolderSingleRemoveReciver::createMement(IPelna* target)
{
    if (target->hasRole(ROLE_FOLDER))
        return appendFolderRegistMemento(target);
    if (target->hasRole(ROLE_REALFILE))
        return appendFileRegistMemento(target);
    return false;
}

bool RegFolderSingleRemoveReciver::appendFolderRegistMemento(IPelna* target)
{
    auto* record =
        new (std::nothrow) RegulationFolderRegistMement(placeOf(target).parentId, target->getID(), target->getName());
    return record && getMement()->appendMement(record);
}

bool RegFolderSingleRemoveReciver::appendFileRegistMemento(IPelna* target)
{
    auto* record = new (std::nothrow) FileRegistMement(target);
    return record && getMement()->appendMement(record);
}

bool RegFolderSingleRemoveReciver::executeRemoveRelate(IPelna* target)
{
    return removeRelations(getProductID(), target, *getMement());
}

bool RegFolderSingleRemoveReciver::isRelate(IPelna* object)
{
    return hasRelations(object);
}

RegulationFolderRegistMement::RegulationFolderRegistMement(unsigned parentId, unsigned objectId, std::string name)
    : m_parentId(parentId), m_objectId(objectId), m_name(std::move(name))
{
    if (IPelna* folder = getManagerAs<ObjectManager>()->getIPelna(objectId))
        m_pelnaId = folder->getType().pelnaID;
}

bool RegulationFolderRegistMement::action()
{
    std::unique_ptr<CommandParameter> bag(releaseParameter());
    std::unique_ptr<ICommand> command(getManagerAs<CommandUtils>()->createCommand(REGULATION_FOLDER_REGISTER));
    if (!command)
        return false;
    CommandParameter* parameter = bag.release();
    command->setParameter(parameter);
    parameter->setTarget(new unsigned(m_parentId));
    parameter->setParameter("ObjectID", new unsigned(m_objectId), nullptr);
    parameter->setParameter("PelnaID", new unsigned(m_pelnaId), nullptr);
    parameter->setParameter("name", new std::string(m_name), &CommandParameter::defaultDeleteFunc);
    parameter->setParameter("insertID", new unsigned(0), nullptr);
    runInProcessCommand(command.get());
    return true;
}

}  // namespace veltro
