/*
 * Supplies the kind's own types and stretch of the tree to the sequence handling of the base
 * class. The kind model is looked up from the rule at each call, so nothing is stored here. The
 * start node depends on the stretch being found first, and the listing then filters the nodes by
 * the ids it is given.
 */
#include "rules/surveykind/sequenceoperator.h"

#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "core/rules/irule.h"
#include "rules/surveykind/kindmodel.h"
#include "rules/surveykind/kindobjects.h"

namespace surveykind {

using brisco::IPelna;
using brisco::NodeIterator;
using brisco::TreeNode;

rules_survey_100::KindSequence SequenceOperator::sequence()
{
    const KindModel& kind = kindOf(getIRule());
    return {kind.kindFolder, kind.managementFile, kind.subdivisionEntry};
}

void SequenceOperator::getFindedId(std::set<unsigned>& ids)
{
    const std::set<unsigned> types = kindOf(getIRule()).sequenceTypes();
    // Adds to the set and leaves the ids already in it.
    ids.insert(types.begin(), types.end());
}

void SequenceOperator::getStartEndNodes(TreeNode** start, TreeNode** end)
{
    *start = nullptr;
    *end = nullptr;
    const KindModel& kind = kindOf(getIRule());
    auto* hierarchy = managerOf<brisco::HierarchyManager>(getIRule()->getProductID());
    brisco::PelnaIDFilter filter(kind.kindFolder, false);
    NodeIterator first(hierarchy->getRoot(), true, &filter);
    *start = first.getNext();
    // Without a kind folder both pointers stay null, which the caller must check.
    if (!*start)
        return;
    NodeIterator walk(*start, true, nullptr);
    for (TreeNode* node = walk.getNext(); node; node = walk.getNext()) {
        IPelna* object = node->getReference();
        // Met in the order K, a, b, N, with N the next kind's folder, the walk ends with b. A node
        // without an object does not stop it and can itself be the last.
        if (object && object->getType().pelnaID == kind.nextKindFolder)
            break;
        *end = node;
    }
}

TreeNode* SequenceOperator::getStartNode()
{
    TreeNode* start = nullptr;
    TreeNode* end = nullptr;
    getStartEndNodes(&start, &end);
    // The base class is asked only once both ends exist.
    return start && end ? KindSequenceOperator::getStartNode() : nullptr;
}

unsigned SequenceOperator::listObjects(TreeNode* start, const std::set<unsigned>& ids, std::list<IPelna*>& list)
{
    // The ids of the list are kept beside it, so that each node of a large kind folder asks one
    // look-up, not a walk of the list.
    brisco::PelnaIdSetMainNodeFilter filter(ids);
    NodeIterator walk(start, true, &filter);
    std::set<unsigned> listed;
    // An object keeps the place of its first appearance; a repeated id is dropped.
    for (TreeNode* node = walk.getNext(); node; node = walk.getNext()) {
        IPelna* object = node->getReference();
        if (object && listed.insert(object->getID()).second)
            list.push_back(object);
    }
    // Counts what the list held on entry too: two held and three added give five.
    return static_cast<unsigned>(list.size());
}

}  // namespace surveykind
