#include "framework/commands/filemovereceiver.h"

#include <list>
#include <memory>
#include <string>
#include <vector>

#include "core/masters/commonfunction.h"
#include "core/masters/commonmastermanager.h"
#include "core/masters/mastertype.h"
#include "core/masters/relatemasteroperator.h"
#include "core/rules/ifilemover.h"
#include "core/rules/rulesfactory.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treenode.h"
#include "framework/commands/deliverynameelement.h"
#include "framework/commands/targetcommand.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/frameworkmodule.h"
#include "framework/kernel/helpers.h"
#include "platform/win/messagebox.h"
#include "framework/kernel/frameworkids.h"

namespace veltro {

using namespace brisco;

namespace {

using frameworkids::FILE_MOVE;
using frameworkids::IMAGE_NAME_UPDATE;

IPelna* objectOf(TreeNode* node)
{
    return node ? node->getReference() : nullptr;
}

bool isRestorePoint(IPelna* object)
{
    return object &&
           (object->hasRole(ROLE_REALFILE) || object->hasRole(ROLE_VIRTUALFILE) || object->hasRole(ROLE_FOLDER)) &&
           !object->hasRole(ROLE_SCHEMA);
}

bool appendNameUpdate(MacroCommand* macro, IPelna* object)
{
    std::unique_ptr<ICommand> update = createTargetCommand(IMAGE_NAME_UPDATE, object->getID());
    if (!update)
        throw PelnaCoreException();
    macro->appendCommand(update.release());
    return true;
}

const char* const BAD_PLACE = "フォルダをそのフォルダ自身やその下へ、またファイルの下へ移動することはできません。";

// A folder may hold the moved node unless it is the node itself or lies below it: the
// hierarchy would cut that branch out of the tree.
bool isPlaceFor(TreeNode* moved, TreeNode* parent)
{
    // Its own parent holds it already, a result its files say: a move there only changes its
    // place among its siblings, as the file list's buttons do.
    if (parent && parent == moved->getParentNode())
        return true;
    if (!parent || !objectOf(parent) || !objectOf(parent)->hasRole(ROLE_FOLDER))
        return false;
    for (TreeNode* up = parent; up; up = up->getParentNode()) {
        if (up == moved)
            return false;
    }
    return true;
}

// The guideline folder whose management file holds the object's entry, or null for one that no
// guideline holds (a user folder's, the root's).
IPelna* guidelineFolderOf(IPelna* object, HierarchyManager* hierarchy)
{
    IPelna* folder = object ? CommonFunction::getSpecFolder(object->getType().pelnaID) : nullptr;
    TreeNode* root = hierarchy->getRoot();
    return folder && !(root && objectOf(root) == folder) ? folder : nullptr;
}

// A file of one guideline dropped into a folder of another (a core photo into a soil test's
// folder): no management file of either would hold it, so the project file and the medium lose it.
std::string otherGuidelinesPlace(IPelna* moved, TreeNode* parent, HierarchyManager* hierarchy)
{
    IPelna* own = guidelineFolderOf(moved, hierarchy);
    IPelna* there = guidelineFolderOf(objectOf(parent), hierarchy);
    if (!own || !there || own == there)
        return std::string();
    return "「" + moved->getName() + "」は" + own->getName() + "フォルダの要領のファイルです。別の要領のフォルダ「" +
           objectOf(parent)->getName() + "」へは移動できません。";
}

// Set while a move is being taken back. A move-back that the guideline refuses
// fails and would take itself back again, and so on without end: the record of
// that nested move-back leaves the object where the first undo put it.
bool replaying = false;

class ReplayScope {
public:
    ReplayScope() { replaying = true; }
    ~ReplayScope() { replaying = false; }
    ReplayScope(const ReplayScope&) = delete;
    ReplayScope& operator=(const ReplayScope&) = delete;
};

}  // namespace

bool FileMoveReceiver::action()
{
    const unsigned productId = getProductID();
    auto* objects = fetchManager<ObjectManager>(productId, ObjectManager::MANAGER_ID);
    auto* hierarchy = fetchManager<HierarchyManager>(productId, HierarchyManager::MANAGER_ID);
    CommandParameter* bag = getParameter();
    const unsigned* movedId = getFirstParameter<unsigned>(bag, "Target");
    IPelna* moved = movedId ? objects->getIPelna(*movedId) : nullptr;
    TreeNode* node = moved ? moved->getTreeMainRef() : nullptr;
    if (!node || !node->getParentNode())
        return false;

    const unsigned* referenceId = getFirstParameter<unsigned>(bag, "ObjectID");
    const bool explicitPlace = referenceId != nullptr;
    IPelna* reference = nullptr;
    if (explicitPlace) {
        reference = objects->getIPelna(*referenceId);
    } else {
        for (TreeNode* next = node->getNextSibling(); next && !reference; next = next->getNextSibling()) {
            if (objectOf(next) && objectOf(next)->hasRole(ROLE_FOLDER))
                reference = objectOf(next);
        }
    }
    IPelna* oldParent = objectOf(node->getParentNode());
    const unsigned* destinationId = getFirstParameter<unsigned>(bag, "ParentObjectID");
    IPelna* destination = destinationId ? objects->getIPelna(*destinationId) : nullptr;
    IPelna* next = objectOf(node->getNextSibling());
    const unsigned nextId = isRestorePoint(next) ? next->getID() : 0;
    // The undo puts the object back before its old next sibling, or at the end of its old folder
    // when it was the last there: a drag before an object of another folder leaves that folder too.
    const unsigned restoreParent = !nextId && oldParent ? oldParent->getID() : 0;
    if (destination && ((oldParent && destination->getID() == oldParent->getID()) || (reference && explicitPlace)))
        destination = nullptr;

    TreeNode* newParent = destination && destination->getTreeMainRef() ? destination->getTreeMainRef()
                          : reference && reference->getTreeMainRef()   ? reference->getTreeMainRef()->getParentNode()
                                                                        : node->getParentNode();
    if (!isPlaceFor(node, newParent)) {
        frameworkMessageBox(BAD_PLACE, MB_OK | MB_ICONWARNING);
        return false;
    }
    const std::string otherGuideline = otherGuidelinesPlace(moved, newParent, hierarchy);
    if (!otherGuideline.empty()) {
        frameworkMessageBox(otherGuideline, MB_OK | MB_ICONWARNING);
        return false;
    }

    if (!getMement()->appendMement(new FileMoveMemento(moved->getID(), restoreParent, nextId)))
        return false;
    if (destination && destination->getTreeMainRef())
        hierarchy->appendChild(destination->getTreeMainRef(), node);
    else if (reference && reference->getTreeMainRef())
        hierarchy->insertBefore(node, reference->getTreeMainRef());
    else
        hierarchy->appendChild(node->getParentNode(), node);

    if (!ruleVisitor())
        return false;
    Reciver::action();
    if (!afterAction_ruleVisitor())
        return false;
    bag->rollback();
    return true;
}

bool FileMoveReceiver::askMover(bool after)
{
    const unsigned productId = getProductID();
    auto* objects = fetchManager<ObjectManager>(productId, ObjectManager::MANAGER_ID);
    auto* rules = fetchManager<RulesFactory>(productId, RulesFactory::MANAGER_ID);
    CommandParameter* bag = getParameter();
    const unsigned* movedId = getFirstParameter<unsigned>(bag, "Target");
    IPelna* moved = movedId ? objects->getIPelna(*movedId) : nullptr;
    if (!moved)
        return false;
    const unsigned* referenceId = getFirstParameter<unsigned>(bag, "ObjectID");
    IPelna* reference = referenceId ? objects->getIPelna(*referenceId) : nullptr;
    // The mover of the object's own guideline: a move does not climb the tree.
    IPelna* folder = CommonFunction::getSpecFolder(moved->getType().pelnaID);
    std::unique_ptr<IFileMover> mover(folder ? rules->createFileMover(folder->getType().pelnaID) : nullptr);
    if (!mover)
        return true;
    if (after) {
        mover->afterActionParam(moved, reference, bag);
        return mover->afterAction(moved, reference);
    }
    mover->actionParam(moved, reference, bag);
    return mover->action(moved, reference);
}

bool FileMoveReceiver::ruleVisitor()
{
    return askMover(false);
}

bool FileMoveReceiver::afterAction_ruleVisitor()
{
    return askMover(true);
}

FileMoveMemento::FileMoveMemento(unsigned objectId, unsigned oldParentId, unsigned nextSiblingId)
    : m_objectId(objectId), m_nextSiblingId(nextSiblingId), m_oldParentId(oldParentId)
{
}

bool FileMoveMemento::action()
{
    IPelna* moved = getManagerAs<ObjectManager>()->getIPelna(m_objectId);
    if (!moved || replaying)
        return false;
    ReplayScope scope;
    std::unique_ptr<MacroCommand> macro(createMacroCommandWithParameter(FILE_MOVE, true));
    if (!macro)
        throw PelnaCoreException();
    std::unique_ptr<ICommand> back = createTargetCommand(FILE_MOVE, m_objectId);
    if (!back)
        throw PelnaCoreException();
    // Back to the end of its folder: one moved within that folder goes last there again (a drop on
    // the folder it stands in would keep it in front of the folder's sub-folders).
    TreeNode* parent = moved->getTreeMainRef() ? moved->getTreeMainRef()->getParentNode() : nullptr;
    if (m_oldParentId && !m_nextSiblingId && objectOf(parent) && objectOf(parent)->getID() == m_oldParentId)
        back->getParameter()->setParameter("ObjectID", new unsigned(0), nullptr);
    else if (m_oldParentId)
        back->getParameter()->setParameter("ParentObjectID", new unsigned(m_oldParentId), nullptr);
    if (m_nextSiblingId)
        back->getParameter()->setParameter("ObjectID", new unsigned(m_nextSiblingId), nullptr);
    // The guideline's follow-up of the move back is told that it undoes: what the move changed
    // comes back by the move's own records, not derived anew.
    back->getParameter()->setParameter("Restore", new bool(true), nullptr);
    macro->appendCommand(back.release());

    if (moved->hasRole(ROLE_XMLDATA)) {
        const DeliveryNameElement element =
            deliveryNameElement(dynamic_cast<PelnaXmlData&>(moved->getRole(ROLE_XMLDATA)));
        if (!element.readable)
            return false;
        // A name numbered over its followers comes back with the move itself.
        if (!element.name.empty() && element.serial)
            return runInProcessCommand(macro.get());
    }
    appendNameUpdate(macro.get(), moved);
    appendRelateImageNameUpdateCommand(macro.get(), moved);
    TreeNode* node = moved->getTreeMainRef();
    for (TreeNode* neighbour : {node ? node->getPreviousSibling() : nullptr, node ? node->getNextSibling() : nullptr}) {
        IPelna* object = objectOf(neighbour);
        if (object && object->hasRole(ROLE_XMLDATA)) {
            appendNameUpdate(macro.get(), object);
            appendRelateImageNameUpdateCommand(macro.get(), object);
        }
    }
    runInProcessCommand(macro.get());
    return true;
}

bool FileMoveMemento::appendRelateImageNameUpdateCommand(MacroCommand* macro, IPelna* object)
{
    if (!object->hasRole(ROLE_RELATE))
        return true;
    getManagerAs<CommandUtils>();
    const unsigned productId = CoreMain::getActiveProductID();
    auto* masters = fetchManager<CommonMasterManager>(productId, CommonMasterManager::MANAGER_ID);
    RelateMasterOperator relations(masters->getMaster({productId, MT_PELNATYPE}));
    if (!relations.initData())
        return false;
    std::vector<unsigned> types;
    relations.getRelateList(object->getType().pelnaID, RelateMasterOperator::RELATE_OWNER, types);
    auto& relate = dynamic_cast<PelnaRelate&>(object->getRole(ROLE_RELATE));
    for (unsigned type : types) {
        PelnaRelate::RelateList partners;
        relate.getRelateByPelnaID(type, partners);
        for (IPelna* partner : partners) {
            if (partner->hasRole(ROLE_XMLDATA) && partner->isLock())
                return false;
            if (!partner->isLock())
                appendNameUpdate(macro, partner);
        }
    }
    return true;
}

}  // namespace veltro
