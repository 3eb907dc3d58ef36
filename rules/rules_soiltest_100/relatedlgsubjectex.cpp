/*
 * Fills the relate dialog's lists from the tree around the object it was opened for. The filter's
 * initSub sets the owner type from the object-type master and lists the owners; once an owner and
 * a sub category are selected, updateUnrelatedSubList lists what can still be related to that
 * owner. Both write straight into the lists held by the shared subject, so the owners have to be
 * filled before the second step has an owner to start from.
 */
#include "rules/rules_soiltest_100/relatedlgsubjectex.h"

#include <algorithm>
#include <vector>

#include "core/masters/commonmastermanager.h"
#include "core/masters/mastertype.h"
#include "core/masters/relatemasteroperator.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/treenode.h"
#include "rules/rules_soiltest_100/soiltesttypes.h"

namespace rules_soiltest_100 {

using brisco::IPelna;
using brisco::TreeNode;

namespace {

// The entries of a folder (main nodes only) of the type, in tree order.
std::vector<IPelna*> entriesOfType(TreeNode* folder, unsigned pelnaId)
{
    // A null folder gives an empty list, so callers can pass the result of a failed climb up the
    // tree.
    std::vector<IPelna*> entries;
    for (TreeNode* node = folder ? folder->getFirstChild() : nullptr; node; node = node->getNextSibling()) {
        IPelna* object = node->getReference();
        // An object can also be shown by nodes other than its main one; the test keeps such a node
        // from listing it in a folder that is not its own.
        if (object && object->getTreeMainRef() == node && object->getType().pelnaID == pelnaId)
            entries.push_back(object);
    }
    return entries;
}

}  // namespace

veltro::SubjectFilter* RelateDlgSubjectEx::createFilter()
{
    return new RelateDlgSubjectFilterEx(this);
}

bool RelateDlgSubjectFilterEx::initSub(IPelna* object)
{
    const unsigned productId = subject().getProductID();
    auto* masters = brisco::fetchManager<brisco::CommonMasterManager>(productId, brisco::CommonMasterManager::MANAGER_ID);
    brisco::RelateMasterOperator relations(masters->getMaster({productId, brisco::MT_PELNATYPE}));
    if (!relations.initData())
        return false;
    // Only the first owner type of the master is used; with none the type is 0.
    std::vector<unsigned> ownerTypes;
    relations.getRelateList(object->getType().pelnaID, brisco::RelateMasterOperator::RELATE_SUB, ownerTypes);
    const unsigned ownerType = ownerTypes.empty() ? 0 : ownerTypes.front();
    subject().setOwnerPelnaID(ownerType);
    // The climb is object, its folder, the folder around that. If a level is missing the owner
    // list just ends up empty, and the method still returns true.
    TreeNode* main = object->getTreeMainRef();
    TreeNode* parent = main ? main->getParentNode() : nullptr;
    TreeNode* folder = parent ? parent->getParentNode() : nullptr;
    std::list<IPelna*>& owners = subject().getOwners();
    owners.clear();
    for (IPelna* owner : entriesOfType(folder, ownerType))
        owners.push_back(owner);
    initSubCategoryList(ownerType);
    return true;
}

bool RelateDlgSubjectFilterEx::updateUnrelatedSubList()
{
    IPelna* owner = subject().getSelectOwner();
    TreeNode* main = owner ? owner->getTreeMainRef() : nullptr;
    TreeNode* folder = main ? main->getParentNode() : nullptr;
    if (!folder)
        return false;
    // The owner's siblings are searched, and the first folder of the type supplies the entries.
    // The returns before the clear below leave the earlier list as it was.
    const std::vector<IPelna*> orgs = entriesOfType(folder, photoFolderType());
    TreeNode* org = orgs.empty() ? nullptr : orgs.front()->getTreeMainRef();
    if (!org || !org->getFirstChild())
        return false;
    const std::list<IPelna*>& related = subject().getRelatedSubs();
    std::list<IPelna*>& unrelated = subject().getUnRelatedSubs();
    unrelated.clear();
    // With entries a, b and c of the selected category and b already related, the list becomes a,
    // c. No match gives an empty list and still true.
    for (IPelna* sub : entriesOfType(org, subject().getSelectSubCategory())) {
        if (std::find(related.begin(), related.end(), sub) == related.end())
            unrelated.push_back(sub);
    }
    return true;
}

unsigned RelateDlgSubjectFilterEx::photoFolderType() const
{
    return ORG_FOLDER;
}

}  // namespace rules_soiltest_100
