/*
 * Finds the stretch of the project tree that belongs to the levelling kind and names the object
 * types wanted from it. One walk from the root looks for the kind folder, and a second walk from
 * there runs until the next kind's folder. Nothing is kept between calls, so each call sees the
 * tree as it stands.
 */
#include "rules/rules_level_100/sequenceoperator.h"

#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "core/rules/irule.h"
#include "rules/rules_level_100/leveltypes.h"

namespace rules_level_100 {

using brisco::IPelna;
using brisco::TreeNode;

rules_survey_100::KindSequence SequenceOperator::sequence()
{
    // A result entry shown again below its subdivision record is passed over.
    return {KIND_FOLDER, MANAGEMENT_FILE, SUBDIVISION_FILE};
}

void SequenceOperator::getStartEndNodes(TreeNode** start, TreeNode** end)
{
    auto* hierarchy =
        brisco::fetchManager<brisco::HierarchyManager>(getIRule()->getProductID(), brisco::HierarchyManager::MANAGER_ID);
    brisco::NodeIterator walk(hierarchy->getRoot(), true, nullptr);
    for (TreeNode* node = walk.getNext(); node; node = walk.getNext()) {
        if (node->getReference() && node->getReference()->getType().pelnaID == KIND_FOLDER) {
            *start = node;
            break;
        }
    }
    // The outputs are written only when a node is found, so the caller must set both to null
    // before the call, as getStartNode does.
    if (!*start)
        return;
    brisco::NodeIterator rest(*start, true, nullptr);
    // The end moves along with each node, so it rests on the last one before type 6034, or on the
    // last of the walk when that folder is absent.
    for (TreeNode* node = rest.getNext(); node; node = rest.getNext()) {
        if (node->getReference() && node->getReference()->getType().pelnaID == NEXT_KIND_FOLDER)
            break;
        *end = node;
    }
}

void SequenceOperator::getFindedId(std::set<unsigned>& ids)
{
    ids = {MANAGEMENT_FILE, WORK_ENTRY, WORK_FILE, DATA_ENTRY, DATA_FILE, OTHRS_ENTRY, OTHRS_FILE};
}

TreeNode* SequenceOperator::getStartNode()
{
    TreeNode* start = nullptr;
    TreeNode* end = nullptr;
    getStartEndNodes(&start, &end);
    return end ? start : nullptr;
}

}  // namespace rules_level_100
