/*
 * Finds the object of the nearest guideline folder at or above a type. The search climbs type ids
 * in the masters and turns to the tree only for the result: the first type with the
 * regulation-folder role and a real spec definition decides, and its first node found gives the
 * answer. When no type qualifies, the root's object is returned.
 */
#include "rules/rules_soiltest_100/guidelinefolder.h"

#include <set>

#include "core/masters/commonmastermanager.h"
#include "core/masters/masterdata.h"
#include "core/masters/mastertype.h"
#include "core/masters/pelnatypemasteroperator.h"
#include "core/masters/specdefmasteroperator.h"
#include "core/masters/structmasteroperator.h"
#include "core/runtime/coremain.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"

namespace rules_soiltest_100 {

brisco::IPelna* guidelineFolderAbove(unsigned startType)
{
    const unsigned product = brisco::CoreMain::getActiveProductID();
    brisco::CommonMasterManager* masters = brisco::CoreMain::getCommonMasterManager(product);
    if (!masters)
        return nullptr;
    brisco::PelnaTypeMasterOperator types(masters->getMaster({product, brisco::MT_PELNATYPE}), false);
    brisco::SpecDefMasterOperator specs(masters->getMaster({product, brisco::MT_SPECDEF}), false);
    if (!types.initData() || !specs.initData())
        return nullptr;
    auto* hierarchy = brisco::fetchActiveManager<brisco::HierarchyManager>(brisco::HierarchyManager::MANAGER_ID);
    // A master whose parent ids run in a circle must not hold the walk forever.
    std::set<unsigned> visited;
    // Ends at type 0 or at a type seen before: with parents running 3, 2, 3 the walk looks at 3
    // and 2, then stops.
    for (unsigned type = startType; type != 0 && visited.insert(type).second; type = types.getParentID(type)) {
        if (!(types.getRoleType(type) & brisco::ROLE_REGULATIONFOLDER))
            continue;
        // The rows of this master are counted from 1, so the last index is getCount itself.
        for (unsigned i = 1; i <= specs.getCount(); ++i) {
            const brisco::MasterData item = specs.indexOf(i);
            // A type whose rows all carry SPEC_NONE falls through to its parent type.
            if (item.getParam(brisco::SpecDefMasterOperator::MFM_PELNAID).toUInt() != type
                || item.getParam(brisco::SpecDefMasterOperator::MFM_SPEC).toString()
                       == brisco::StructMasterOperator::SPEC_NONE)
                continue;
            brisco::PelnaIDFilter filter(type, true);
            brisco::NodeIterator walk(hierarchy->getRoot(), true, &filter);
            brisco::TreeNode* node = walk.getNext();
            // The first matching row settles the search. If that type has no node in the tree the
            // answer is null, not the parent's folder or the root.
            return node ? node->getReference() : nullptr;
        }
    }
    brisco::TreeNode* root = hierarchy->getRoot();
    return root ? root->getReference() : nullptr;
}

}  // namespace rules_soiltest_100
