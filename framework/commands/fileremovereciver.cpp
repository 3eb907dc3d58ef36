/*
 * Takes a real or virtual file out of the tree and leaves a record that can put it back. action()
 * builds that record, runs the guideline's before hook, cuts the relations, hands the record to
 * the undo list, runs the action hooks, removes the node and then the object, and ends with the
 * after hook and the name updates of what follows. m_register owns the record until the undo list
 * takes it. The command's destructor frees the removed instances: the target's and those whose ids
 * are kept under "InstanceRemoveObject".
 */
#include "framework/commands/fileremovereciver.h"

#include <new>

#include "core/masters/commonfunction.h"
#include "core/rules/ifileremover.h"
#include "core/rules/rulesfactory.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "framework/commands/deliverynameelement.h"
#include "framework/commands/fileregistmement.h"
#include "framework/commands/guidelinelookup.h"
#include "framework/commands/placeofobject.h"
#include "framework/commands/regulationfolderremovereciver.h"
#include "framework/commands/relationremoval.h"
#include "framework/commands/targetcommand.h"
#include "framework/commands/virtualfileregistermement.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/frameworkids.h"

namespace veltro {

using namespace brisco;

namespace {

using frameworkids::IMAGE_NAME_UPDATE;

// These keys point at things the bag does not own: the undo record's bag and
// the tree node just taken out.
bool keepLinked(std::string key, void*)
{
    return key == "UndoUseParameter" || key == "TreeNode";
}

// The reference is to the object's own list, so a caller that needs the entries after a change
// must copy them. The object must have the relation role.
std::list<IPelna*>& relationsOf(IPelna* object)
{
    return dynamic_cast<PelnaRelate&>(object->getRole(ROLE_RELATE)).getRelateList();
}

}  // namespace

FileRemoveReciver::FileRemoveReciver(MacroMement* records, CommandParameter* bag) : Reciver(records, bag) {}

FileRemoveReciver::~FileRemoveReciver() = default;

IPelna* FileRemoveReciver::target()
{
    auto* objects = fetchManager<ObjectManager>(getProductID(), ObjectManager::MANAGER_ID);
    const unsigned* id = getFirstParameter<unsigned>(getParameter(), "Target");
    return id ? objects->getIPelna(*id) : nullptr;
}

// Looked up anew for each hook. The result may be null, which the hook methods treat as a refusal.
std::unique_ptr<IFileRemover> FileRemoveReciver::removerOf(IPelna* object)
{
    return std::unique_ptr<IFileRemover>(
        GuidelineLookup(getProductID()).findOperator<IFileRemover>(object, &RulesFactory::createFileRemover));
}

bool FileRemoveReciver::action()
{
    const unsigned productId = getProductID();
    // This case succeeds without a record, a hook or a change to the tree.
    if (takenOutAlready(productId, getParameter()))
        return true;
    auto* objects = fetchManager<ObjectManager>(productId, ObjectManager::MANAGER_ID);
    auto* hierarchy = fetchManager<HierarchyManager>(productId, HierarchyManager::MANAGER_ID);
    IPelna* object = target();
    TreeNode* node = object ? object->getTreeMainRef() : nullptr;
    if (!node)
        return false;
    // An object with both roles is treated as a real file; one with neither has no record that
    // could put it back and is refused before any hook runs.
    if (object->hasRole(ROLE_REALFILE)) {
        if (!createFileRegisterMement(object, node))
            return false;
    } else if (object->hasRole(ROLE_VIRTUALFILE)) {
        if (!createVirtualFileRegisterMement(object, node))
            return false;
    } else {
        return false;
    }
    if (!beforeAction_ruleVisitor())
        return false;
    keepPlaceAfterHooks(object);

    std::list<IPelna*> related;
    // Copied before the relations are cut, because ActionEx() is given the former partners
    // afterwards.
    getSenderRelateList(object, related);
    if (!executeRemoveRelate(object))
        return false;

    // Read while the node is still linked and the object exists; the steps after the removal
    // depend on both values.
    const unsigned typeId = object->getType().pelnaID;
    TreeNode* nextNode = node->getNextSibling();
    IPelna* next = nextNode ? nextNode->getReference() : nullptr;
    // The record is released only once the list has accepted it; on a refusal m_register still
    // frees it.
    if (!getMement()->appendMement(m_register.get()))
        return false;
    m_register.release();

    if (!ruleVisitor() || !ruleVisitorEx(related, typeId))
        return false;
    if (!hierarchy->remove(node))
        return false;
    CommandParameter* bag = getParameter();
    // The node is out of the tree by now, but the base action can still reach it through the bag.
    // The object itself is removed only after that.
    bag->setParameter("TreeNode", node, &keepLinked);
    Reciver::action();
    objects->remove(object);
    if (!afterAction_ruleVisitor(next, typeId) || !executeImageUpdate(nextNode, typeId))
        return false;
    // The ids of what the rule's operators removed along with the object stay with the command,
    // which frees their instances with its own (as the regulation-folder removal keeps them).
    std::list<void*> removed;
    // Swapped out of the bag so that the rollback finds this list empty and the ids outlive it.
    // They go back in afterwards, where the command's destructor reads them.
    if (std::list<void*>* ids = bag->getParameter("InstanceRemoveObject"))
        removed.swap(*ids);
    bag->rollback();
    for (void* id : removed)
        bag->setParameter("InstanceRemoveObject", id, nullptr);
    if (!removed.empty())
        bag->transaction();
    return true;
}

bool FileRemoveReciver::createFileRegisterMement(IPelna* target, TreeNode*)
{
    m_register.reset(new (std::nothrow) FileRegistMement(target));
    if (!m_register)
        return false;
    // The hooks are given this same bag, so they can reach the record's own parameters through it.
    getParameter()->setParameter("UndoUseParameter", m_register->getParameter(), &keepLinked);
    return true;
}

bool FileRemoveReciver::createVirtualFileRegisterMement(IPelna* target, TreeNode*)
{
    m_register.reset(new (std::nothrow) VirtualFileRegisterMement(target));
    if (!m_register)
        return false;
    getParameter()->setParameter("UndoUseParameter", m_register->getParameter(), &keepLinked);
    return true;
}

// The guideline's hooks may have taken along what followed the object (a data sheet's store
// folder). Their records are undone after the object's own one, so the object goes back before
// what follows it now, or last when nothing does.
void FileRemoveReciver::keepPlaceAfterHooks(IPelna* object)
{
    // A real file's record also notes anew whether a sub-folder stands before the object; the
    // virtual file's record renews only the next id.
    if (auto* file = dynamic_cast<FileRegistMement*>(m_register.get()))
        file->keepPlace(object);
    else if (auto* holder = dynamic_cast<VirtualFileRegisterMement*>(m_register.get()))
        holder->setNextID(placeOf(object).nextId);
}

bool FileRemoveReciver::beforeAction_ruleVisitor()
{
    IPelna* object = target();
    std::unique_ptr<IFileRemover> remover = removerOf(object);
    return remover && remover->beforeAction(object, getParameter());
}

bool FileRemoveReciver::ruleVisitor()
{
    IPelna* object = target();
    std::unique_ptr<IFileRemover> remover = removerOf(object);
    return remover && remover->action(object, getParameter());
}

bool FileRemoveReciver::ruleVisitorEx(std::list<IPelna*>& related, unsigned typeId)
{
    std::unique_ptr<IFileRemover> remover = removerOf(target());
    return remover && remover->ActionEx(related, typeId, getParameter());
}

bool FileRemoveReciver::afterAction_ruleVisitor(IPelna* next, unsigned typeId)
{
    if (next) {
        std::unique_ptr<IFileRemover> remover = removerOf(next);
        return remover && remover->afterAction(next, typeId, getParameter());
    }
    // With no follower there is no object to start from, so the type's folder serves for the
    // lookup and the hook itself gets null.
    IPelna* folder = CommonFunction::getSpecFolder(typeId);
    if (!folder)
        return false;
    // Looked up as for an object that follows: a guideline whose module hands out no remover
    // leaves its objects to the guideline above it (the soil-test folder beside BORING 1.40).
    std::unique_ptr<IFileRemover> remover(removerOf(folder));
    return remover && remover->afterAction(nullptr, typeId, getParameter());
}

bool FileRemoveReciver::isRelate(IPelna* object)
{
    return hasRelations(object);
}

// The list stays as it was when there are no relations. The result is true either way, so action()
// does not test it.
bool FileRemoveReciver::getSenderRelateList(IPelna* target, std::list<IPelna*>& related)
{
    if (target->hasRole(ROLE_RELATE) &&
        dynamic_cast<PelnaRelate&>(target->getRole(ROLE_RELATE)).getRelateCount() > 0)
        related = relationsOf(target);
    return true;
}

bool FileRemoveReciver::executeRemoveRelate(IPelna* target)
{
    return removeRelations(getProductID(), target);
}

// For a removed file A followed by sub-folder S and a file B of A's type, the walk passes S and
// starts at B. With no such file there is nothing to rename, which counts as success.
bool FileRemoveReciver::executeImageUpdate(TreeNode* node, unsigned typeId)
{
    m_takeOver = false;
    // A file of the type may stand behind a sub-folder (a data sheet moved into a folder goes
    // last), and its name counts the removed one as well.
    while (node && (!node->getReference() || node->getReference()->getType().pelnaID != typeId))
        node = node->getNextSibling();
    IPelna* object = node ? node->getReference() : nullptr;
    if (!object || !object->hasRole(ROLE_XMLDATA))
        return true;
    const DeliveryNameElement element = deliveryNameElement(dynamic_cast<PelnaXmlData&>(object->getRole(ROLE_XMLDATA)));
    if (!element.readable)
        return false;
    // The first follower's name decides for the later followers as well; related objects are
    // judged separately in updateRelateImageName().
    m_takeOver = element.serial;
    return updateImageName(object, typeId);
}

bool FileRemoveReciver::runNameUpdate(IPelna* object, bool takeOver)
{
    std::unique_ptr<ICommand> update = createTargetCommand(IMAGE_NAME_UPDATE, object->getID());
    if (!update)
        return false;
    // A serial name is the removal's to give back; any other the undone removal's registration
    // derives anew.
    if (!takeOver)
        return runInProcessCommand(update.get());
    return getManagerAs<CommandUtils>()->runNested(update.get());
}

bool FileRemoveReciver::updateImageName(IPelna* object, unsigned typeId)
{
    PelnaIDFilter sameType(typeId, true);
    NodeIterator nodes(object->getTreeMainRef(), false, &sameType);
    for (TreeNode* node = nodes.getNext(); node; node = nodes.getNext()) {
        // A locked follower is passed over together with its partners.
        if (node->getReference()->isLock())
            continue;
        if (!runNameUpdate(node->getReference(), m_takeOver) || !updateRelateImageName(node))
            return false;
    }
    return true;
}

bool FileRemoveReciver::updateRelateImageName(TreeNode* node)
{
    IPelna* object = node ? node->getReference() : nullptr;
    if (!object || !object->hasRole(ROLE_RELATE))
        return true;
    bool decided = false;
    bool takeOver = false;
    // A copy is walked, so that an update that changes the object's own list cannot invalidate the
    // loop.
    const std::list<IPelna*> partners = relationsOf(object);
    for (IPelna* partner : partners) {
        if (partner->isLock() || !partner->hasRole(ROLE_XMLDATA))
            continue;
        // Only the first partner that is unlocked and has XML data is read. If P1 is locked, P2
        // has a serial name and P3 comes last, P2 sets the choice and P3 follows it unread.
        if (!decided) {
            const DeliveryNameElement element =
                deliveryNameElement(dynamic_cast<PelnaXmlData&>(partner->getRole(ROLE_XMLDATA)));
            if (!element.readable)
                return false;
            takeOver = element.serial;
            decided = true;
        }
        if (!runNameUpdate(partner, takeOver))
            return false;
    }
    return true;
}

FileRemoveCommand::~FileRemoveCommand()
{
    if (!isRegistStack())
        return;
    // An exception leaving the destructor would end the program, so none may pass.
    try {
        removeInstance();
    } catch (...) {
        // Without an object manager there is nothing left to free.
    }
}

Reciver* FileRemoveCommand::createReceiver()
{
    if (getParameter())
        getParameter()->transaction();
    // The receiver works on the command's own bag, which is how the ids it keeps there reach
    // removeInstance().
    return new (std::nothrow) FileRemoveReciver(getMement(), getParameter());
}

void FileRemoveCommand::removeInstance()
{
    auto* objects = getManagerAs<ObjectManager>();
    // The entries are pointers to unsigned ids, not to the objects themselves.
    if (std::list<void*>* removed = getParameter() ? getParameter()->getParameter("InstanceRemoveObject") : nullptr) {
        for (void* id : *removed)
            objects->removeInstance(*static_cast<unsigned*>(id));
    }
    try {
        if (const unsigned* target = getFirstParameter<unsigned>(getParameter(), "Target"))
            objects->removeInstance(*target);
    } catch (...) {
    }
}

}  // namespace veltro
