#include "framework/commands/fileinfoinputreciver.h"

#include "core/masters/commonfunction.h"
#include "core/masters/commonmastermanager.h"
#include "core/masters/mastertype.h"
#include "core/masters/relatemasteroperator.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/windowmanager.h"
#include "framework/panes/treeobserver.h"
#include "framework/panes/treesubject.h"

namespace veltro {

namespace {

bool liesWithin(brisco::TreeNode* node, brisco::TreeNode* top)
{
    for (; node; node = node->getParentNode()) {
        if (node == top)
            return true;
    }
    return false;
}

// The copies of the object shown at other places of its guideline folder.
bool refreshCopies(brisco::IPelna* object, TreeObserver& tree, TreeSubject& rows)
{
    brisco::IPelna* folder = CommonFunction::getSpecFolder(object->getType().pelnaID);
    brisco::TreeNode* top = folder ? folder->getTreeMainRef() : nullptr;
    if (!top)
        return true;
    brisco::NoMainTreeNodeFilter copies;
    brisco::NodeIterator walk(top, true, &copies);
    for (brisco::TreeNode* node = walk.getNext(); node && liesWithin(node, top); node = walk.getNext()) {
        brisco::IPelna* shown = node->getReference();
        if (!shown || shown->getTreeMainRef() != object->getTreeMainRef())
            continue;
        HTREEITEM item = rows.findData(node);
        if (!item)
            return false;
        tree.setItemCommentAccess(item);
    }
    return true;
}

}  // namespace

bool FileInfoInputFReciver::action()
{
    const unsigned* target = getFirstParameter<unsigned>(getParameter(), "Target");
    brisco::IPelna* object = target ? getManagerAs<brisco::ObjectManager>()->getIPelna(*target) : nullptr;
    if (!object)
        return false;
    // A refresh of what the tree shows: without a tree, or with the object not shown in it,
    // there is nothing to refresh, and the edit it follows stands.
    auto* tree = dynamic_cast<TreeObserver*>(getManagerAs<WindowManager>()->getMainTreeObserver());
    auto* rows = tree ? dynamic_cast<TreeSubject*>(tree->getSubject()) : nullptr;
    HTREEITEM item = rows ? rows->findData(object->getTreeMainRef()) : nullptr;
    if (!item)
        return true;
    tree->setItemCommentAccess(item);
    if (object->hasRole(brisco::ROLE_RELATE)) {
        brisco::RelateMasterOperator relations(getManagerAs<brisco::CommonMasterManager>()->getMaster(
            {getProductID(), brisco::MT_PELNATYPE}));
        if (!relations.initData())
            return false;
        if (relations.isOwner(object->getType().pelnaID) == brisco::RelateMasterOperator::RELATE_SUB &&
            !refreshCopies(object, *tree, *rows))
            return false;
    }
    getParameter()->rollback();
    return true;
}

}  // namespace veltro
