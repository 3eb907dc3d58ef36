/*
 * Creates a folder from a row of the object-type master, hangs it into the tree and lets the
 * guideline's file register act on it before and after the base class's action. The undo record is
 * added as soon as the folder exists, ahead of the tree change and the rule calls. The parameter
 * bag connects the steps: the rule calls find the folder through its "ObjectID" and not through a
 * pointer passed along.
 */
#include "framework/commands/regulationfolderregistreciver.h"

#include <memory>

#include "core/masters/commonmastermanager.h"
#include "core/masters/mastertype.h"
#include "core/masters/pelnatypemasteroperator.h"
#include "core/rules/ifileregister.h"
#include "core/rules/rulesfactory.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/treenode.h"
#include "framework/commands/guidelinelookup.h"
#include "framework/commands/userfolderregistreciver.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"

namespace veltro {

using namespace brisco;

namespace {

// A key the command cannot do without.
template <typename T>
T& required(CommandParameter* bag, const char* key)
{
    // A missing key leaves the command by exception, not by a false answer, because action() does
    // not catch it.
    T* value = getFirstParameter<T>(bag, key);
    if (!value)
        throw PelnaCoreException();
    return *value;
}

}  // namespace

bool RegulationFolderRegistReciver::action()
{
    const unsigned productId = getProductID();
    auto* objects = fetchManager<ObjectManager>(productId, ObjectManager::MANAGER_ID);
    auto* hierarchy = fetchManager<HierarchyManager>(productId, HierarchyManager::MANAGER_ID);
    IPelna* parent = objects->getIPelna(getParentObjID());
    // The key must be present even when no sibling is meant, in which case it holds 0.
    const unsigned insertId = getInsertObjID();
    IPelna* before = insertId ? objects->getIPelna(insertId) : nullptr;
    if (!parent || !parent->getTreeMainRef())
        return false;
    IPelna* folder = getNewFolder();
    if (!folder)
        return false;
    // Recorded before the folder enters the tree, so that the steps from here on already have
    // their undo.
    if (!getMement()->appendMement(new UserFolderRemoveMemento(folder->getID())))
        return false;
    // An insert id of 0, an unknown id and an object without a tree node all end in appending. The
    // parent's node was checked above and is there for that case.
    TreeNode* node = before && before->getTreeMainRef() ? hierarchy->insertBefore(folder, before->getTreeMainRef())
                                                        : hierarchy->appendChild(folder, parent->getTreeMainRef());
    if (!node)
        return false;
    CommandParameter* bag = getParameter();
    // askRegister needs this key. An id the caller gave stays as it is, and the value is set ahead
    // of transaction() so that it lies outside what the rollbacks take back.
    if (!bag->isExistParameter("ObjectID"))
        bag->setParameter("ObjectID", new unsigned(folder->getID()), nullptr);
    bag->transaction();
    if (!ruleVisitor())
        return false;
    bag->rollback();
    Reciver::action();
    bag->rollback();
    if (!afterAction_ruleVisitor())
        return false;
    bag->rollback();
    return true;
}

IPelna* RegulationFolderRegistReciver::getNewFolder()
{
    const unsigned productId = getProductID();
    auto* masters = fetchManager<CommonMasterManager>(productId, CommonMasterManager::MANAGER_ID);
    fetchManager<ObjectManager>(productId, ObjectManager::MANAGER_ID);
    PelnaTypeMasterOperator types(masters->getMaster({productId, MT_PELNATYPE}), false);
    if (!types.initData())
        return nullptr;
    // The master is asked again for each registration, and a type id without a row ends the
    // command before any object is made.
    MasterData row = types.getPelnaType(getPelnaID());
    if (row.isNull())
        return nullptr;
    IPelna* folder = createFolderOfRow(productId, row, getParameter(), ROLE_REGULATIONFOLDER);
    if (!folder)
        return nullptr;
    // getName() gives access to the stored name, so this assignment names the folder, and does so
    // before it is shown in the tree or passed to a rule.
    folder->getName() = getFolderName();
    return folder;
}

bool RegulationFolderRegistReciver::askRegister(bool after)
{
    const unsigned productId = getProductID();
    auto* objects = fetchManager<ObjectManager>(productId, ObjectManager::MANAGER_ID);
    fetchManager<RulesFactory>(productId, RulesFactory::MANAGER_ID);
    IPelna* folder = objects->getIPelna(required<unsigned>(getParameter(), "ObjectID"));
    if (!folder)
        return false;
    // Fetched anew for each call and destroyed at its end, so a register cannot carry member state
    // from action to afterAction; what has to pass between them must be stored elsewhere. A folder
    // for which no register is found fails the whole command.
    std::unique_ptr<IFileRegister> hooks(
        GuidelineLookup(productId).findOperator(folder, &RulesFactory::createFileRegister));
    if (!hooks)
        return false;
    return after ? hooks->afterAction(folder, getParameter()) : hooks->action(folder, getParameter());
}

bool RegulationFolderRegistReciver::ruleVisitor()
{
    return askRegister(false);
}

bool RegulationFolderRegistReciver::afterAction_ruleVisitor()
{
    return askRegister(true);
}

unsigned RegulationFolderRegistReciver::getPelnaID()
{
    return required<unsigned>(getParameter(), "PelnaID");
}

unsigned RegulationFolderRegistReciver::getParentObjID()
{
    return required<unsigned>(getParameter(), "Target");
}

std::string RegulationFolderRegistReciver::getFolderName()
{
    return required<std::string>(getParameter(), "name");
}

unsigned RegulationFolderRegistReciver::getInsertObjID()
{
    return required<unsigned>(getParameter(), "insertID");
}

}  // namespace veltro
