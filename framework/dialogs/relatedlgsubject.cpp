/*
 * Works out what the relate dialog shows and lets Cancel take its changes back. The filter turns
 * each notification into data: the opening one gives the owner type, the owners and the
 * sub-categories, and the others rebuild the related and unrelated lists for the chosen owner and
 * category. The filter has no data of its own and writes everything into the subject. From
 * initUpdate() until its destruction the subject also keeps its own command stack active in place
 * of the previous one.
 */
#include "framework/dialogs/relatedlgsubject.h"

#include <algorithm>
#include <vector>

#include "core/masters/commonmastermanager.h"
#include "core/masters/mastertype.h"
#include "core/masters/relatemasteroperator.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/commandmanager.h"
#include "framework/dialogs/relatedlg.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/commandstack.h"
#include "framework/kernel/helpers.h"

namespace veltro {

using namespace brisco;

namespace {


// The operator comes back unloaded: each caller has to call initData() and handle its failure
// before asking anything.
RelateMasterOperator relationsOf(unsigned productId)
{
    auto* masters = fetchManager<CommonMasterManager>(productId, CommonMasterManager::MANAGER_ID);
    return RelateMasterOperator(masters->getMaster({productId, MT_PELNATYPE}));
}

// Null when the bag has no value under the key, so callers need a single test for a missing
// parameter and a missing object.
IPelna* objectOfFirst(unsigned productId, CommandParameter* bag, const char* key)
{
    const unsigned* id = getFirstParameter<unsigned>(bag, key);
    return id ? fetchManager<ObjectManager>(productId, ObjectManager::MANAGER_ID)->getIPelna(*id) : nullptr;
}

// The first main node of a type in the whole tree.
TreeNode* firstOfType(unsigned productId, unsigned pelnaId)
{
    auto* hierarchy = fetchManager<HierarchyManager>(productId, HierarchyManager::MANAGER_ID);
    PelnaIDFilter filter(pelnaId, true);
    NodeIterator walk(hierarchy->getRoot(), true, &filter);
    return walk.getNext();
}

// Climbs from the node to the root. The top counts as within itself, and a null node is within
// nothing.
bool isWithin(TreeNode* node, TreeNode* top)
{
    for (; node; node = node->getParentNode()) {
        if (node == top)
            return true;
    }
    return false;
}

}  // namespace

RelateDlgSubject::RelateDlgSubject(unsigned productID) : Subject(productID) {}

// Puts the earlier stack back while m_stack still exists. Members are destroyed after this body,
// so the command manager is not left pointing at a freed stack. If the manager is gone, there is
// nothing to restore.
RelateDlgSubject::~RelateDlgSubject()
{
    if (m_stackActive) {
        if (auto* commands =
                dynamic_cast<CommandManager*>(CoreMain::getManager({getProductID(), CommandManager::MANAGER_ID})))
            commands->setActiveStack(m_previousStack);
    }
}

bool RelateDlgSubject::initUpdate()
{
    auto* commands = fetchManager<CommandManager>(getProductID(), CommandManager::MANAGER_ID);
    auto stack = std::make_unique<CommandStack>();
    CommandStack* previous = commands->setActiveStack(stack.get());
    // On a repeated call the stack just replaced is this subject's own, which the assignment to
    // m_stack below frees. Remembering only the first one keeps m_previousStack pointing at the
    // stack from before the dialog. The new stack is already active when the old one is freed.
    if (!m_stackActive)
        m_previousStack = previous;
    m_stack = std::move(stack);
    m_stackActive = true;
    return Subject::initUpdate();
}

// Cancel is answered here and does not reach the base class; every other notification, and a null
// bag, is passed on.
bool RelateDlgSubject::update(CommandParameter* bag)
{
    if (bag && bag->getType().commandId == relatedlg::DIALOG_CANCEL)
        return stackCancel();
    return Subject::update(bag);
}

SubjectFilter* RelateDlgSubject::createFilter()
{
    return new RelateDlgSubjectFilter(this);
}

// Undoing goes through the command manager while the loop watches m_stack, so m_stack must still
// be the active stack. The first failed undo ends the loop and leaves the remaining commands done.
// An empty or never created stack counts as success, and an exception becomes false.
bool RelateDlgSubject::stackCancel()
{
    try {
        auto* commands = fetchManager<CommandManager>(getProductID(), CommandManager::MANAGER_ID);
        while (m_stack && !m_stack->empty()) {
            if (!commands->undo())
                return false;
        }
        return true;
    } catch (...) {
        return false;
    }
}

bool RelateDlgSubject::setInitSelectObject(IPelna* object)
{
    m_initObject = object;
    return true;
}

// Only stores the choice. The two lists still belong to the former owner until updateSubList()
// runs.
bool RelateDlgSubject::setSelectOwner(IPelna* owner)
{
    m_selectOwner = owner;
    return true;
}

bool RelateDlgSubject::setSelectSubCategory(unsigned pelnaId)
{
    if (std::find(m_subCategories.begin(), m_subCategories.end(), pelnaId) == m_subCategories.end())
        return false;
    m_selectSubCategory = pelnaId;
    return true;
}

bool RelateDlgSubject::setOwnerPelnaID(unsigned pelnaId)
{
    m_ownerPelnaId = pelnaId;
    return true;
}

RelateDlgSubjectFilter::RelateDlgSubjectFilter(Subject* subject) : SubjectFilter(subject) {}

// The cast is unchecked, so the filter may only be built on a RelateDlgSubject, as createFilter()
// does.
RelateDlgSubject& RelateDlgSubjectFilter::subject() const
{
    return *static_cast<RelateDlgSubject*>(getSubject());
}

bool RelateDlgSubjectFilter::get(CommandParameter* bag)
{
    if (!bag)
        return false;
    switch (bag->getType().commandId) {
    case relatedlg::RELATE:
    // Owner and category stay as they are after a relate or unrelate; only the division between
    // the two lists has changed.
    case relatedlg::UNRELATE: return updateSubList();
    case relatedlg::DIALOG_INIT: return initRelateData(bag);
    case relatedlg::OWNER_CHANGED: return selectChangedOwner(bag);
    case relatedlg::CATEGORY_CHANGED: return selectChangedSubCategory(bag);
    default: return false;
    }
}

bool RelateDlgSubjectFilter::initRelateData(CommandParameter* bag)
{
    IPelna* object = objectOfFirst(subject().getProductID(), bag, "Target");
    if (!object)
        return false;
    // Stored before the type is looked at, so the object stays recorded even when its type turns
    // out to have no part in relations.
    setInitSelectObject(object);
    switch (isOwner(object->getType().pelnaID)) {
    case RelateMasterOperator::RELATE_OWNER: return initOwner(object);
    case RelateMasterOperator::RELATE_SUB: return initSub(object);
    default: return false;
    }
}

// Zero already means "neither", so a master that cannot be loaded is reported by an exception,
// which initRelateData() does not catch.
unsigned RelateDlgSubjectFilter::isOwner(unsigned pelnaId)
{
    RelateMasterOperator relations = relationsOf(subject().getProductID());
    if (!relations.initData())
        throw PelnaCoreException();
    return relations.isOwner(pelnaId);
}

// Needs the owner type set beforehand, since it filters by it. Among the siblings it takes an
// object only at its main node, so a mere reference to an object whose main node is elsewhere is
// passed over, as is an object of another type. A null first node gives no owners, but the
// sub-categories are still loaded.
bool RelateDlgSubjectFilter::collectOwners(TreeNode* first)
{
    std::list<IPelna*>& owners = subject().getOwners();
    owners.clear();
    for (TreeNode* node = first; node; node = node->getNextSibling()) {
        IPelna* object = node->getReference();
        if (object && object->getTreeMainRef() == node && object->getType().pelnaID == subject().getOwnerPelnaID())
            owners.push_back(object);
    }
    return initSubCategoryList(subject().getOwnerPelnaID());
}

bool RelateDlgSubjectFilter::initOwner(IPelna* object)
{
    subject().setOwnerPelnaID(object->getType().pelnaID);
    TreeNode* main = object->getTreeMainRef();
    TreeNode* parent = main ? main->getParentNode() : nullptr;
    // Starting at the parent's first child also catches owners that stand before this object.
    // Without a parent the walk starts at the object's own node.
    return collectOwners(parent ? parent->getFirstChild() : main);
}

// Goes from the sub object to its first owner type, then to the type the master names as that
// type's parent, and collects the owners under the first such folder in the tree. False if no type
// owns this one or the folder is absent.
bool RelateDlgSubjectFilter::initSub(IPelna* object)
{
    RelateMasterOperator relations = relationsOf(subject().getProductID());
    if (!relations.initData())
        return false;
    std::vector<unsigned> ownerTypes;
    relations.getRelateList(object->getType().pelnaID, RelateMasterOperator::RELATE_SUB, ownerTypes);
    if (ownerTypes.empty())
        return false;
    subject().setOwnerPelnaID(ownerTypes.front());
    TreeNode* folder = firstOfType(subject().getProductID(), relations.getParentID(ownerTypes.front()));
    if (!folder)
        return false;
    return collectOwners(folder->getFirstChild());
}

bool RelateDlgSubjectFilter::initSubCategoryList(unsigned ownerType)
{
    RelateMasterOperator relations = relationsOf(subject().getProductID());
    if (!relations.initData())
        return false;
    std::vector<unsigned> types;
    relations.getRelateList(ownerType, RelateMasterOperator::RELATE_OWNER, types);
    std::list<unsigned>& categories = subject().getSubCategory();
    categories.clear();
    for (unsigned type : types) {
        // Zero entries are dropped: types 5, 0, 9 give the categories 5 and 9, and 5 becomes the
        // chosen one.
        if (type)
            categories.push_back(type);
    }
    // Must follow the filling of the list, because the setter refuses a type that is not in it.
    // With no categories the former choice stays.
    if (!categories.empty())
        subject().setSelectSubCategory(categories.front());
    return true;
}

bool RelateDlgSubjectFilter::selectChangedOwner(CommandParameter* bag)
{
    IPelna* owner = objectOfFirst(subject().getProductID(), bag, "Target");
    if (!owner)
        return false;
    subject().setSelectOwner(owner);
    return updateSubList();
}

bool RelateDlgSubjectFilter::selectChangedSubCategory(CommandParameter* bag)
{
    // A missing or unknown type leaves the former category chosen, and the lists are rebuilt for
    // that one.
    if (const unsigned* type = getFirstParameter<unsigned>(bag, "PelnaID"))
        subject().setSelectSubCategory(*type);
    return updateSubList();
}

bool RelateDlgSubjectFilter::updateSubList()
{
    // Before an owner is chosen there is nothing to divide, which counts as success and leaves
    // both lists untouched.
    if (!subject().getSelectOwner())
        return true;
    try {
        // The related list has to come first: the unrelated one is everything in the category that
        // is not in it. If the first step fails, the second is skipped.
        return updateRelatedSubList() && updateUnrelatedSubList();
    } catch (...) {
        return false;
    }
}

bool RelateDlgSubjectFilter::updateRelatedSubList()
{
    IPelna* owner = subject().getSelectOwner();
    // An owner without the relate role gives false and leaves the previous related list standing.
    if (!owner->hasRole(ROLE_RELATE))
        return false;
    PelnaRelate::RelateList related;
    dynamic_cast<PelnaRelate&>(owner->getRole(ROLE_RELATE)).getRelateByPelnaID(subject().getSelectSubCategory(), related);
    subject().getRelatedSubs().assign(related.begin(), related.end());
    return true;
}

// Collects the objects of the category below the first folder of its parent type and leaves out
// the related ones. With objects 1, 2 and 3 there and 2 related, the list becomes 1 and 3.
bool RelateDlgSubjectFilter::updateUnrelatedSubList()
{
    const unsigned productId = subject().getProductID();
    RelateMasterOperator relations = relationsOf(productId);
    if (!relations.initData())
        return false;
    const unsigned category = subject().getSelectSubCategory();
    TreeNode* top = firstOfType(productId, relations.getParentID(category));
    if (!top)
        return false;
    const std::list<IPelna*>& related = subject().getRelatedSubs();
    std::list<IPelna*>& unrelated = subject().getUnRelatedSubs();
    unrelated.clear();
    PelnaIDFilter filter(category, true);
    NodeIterator walk(top, true, &filter);
    // The walk ends at the first node that does not lie under top, so objects of the same type in
    // other branches stay out of the list.
    for (TreeNode* node = walk.getNext(); node && isWithin(node, top); node = walk.getNext()) {
        IPelna* object = node->getReference();
        if (std::find(related.begin(), related.end(), object) == related.end())
            unrelated.push_back(object);
    }
    return true;
}

bool RelateDlgSubjectFilter::setInitSelectObject(IPelna* object)
{
    return subject().setInitSelectObject(object);
}

}  // namespace veltro
