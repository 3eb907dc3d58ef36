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

SequenceOperator::SequenceOperator(brisco::IRule* rule) : IPelnaSequenceOperator(rule) {}

SequenceOperator::~SequenceOperator() = default;

unsigned SequenceOperator::getSpecFolderID()
{
    return MANAGEMENT_FILE;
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
    if (!*start)
        return;
    brisco::NodeIterator rest(*start, true, nullptr);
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

bool SequenceOperator::checkIncluded(const std::list<IPelna*>& list, IPelna* object)
{
    for (IPelna* listed : list) {
        if (listed->getID() == object->getID())
            return true;
    }
    return false;
}

unsigned SequenceOperator::getSequenceList(std::list<IPelna*>& out)
{
    out.clear();
    TreeNode* start = nullptr;
    TreeNode* end = nullptr;
    getStartEndNodes(&start, &end);
    if (!start || !end)
        return 0;
    std::set<unsigned> ids;
    getFindedId(ids);
    brisco::PelnaIdSetFilter filter(ids);
    brisco::NodeIterator walk(start, true, &filter);
    for (TreeNode* node = walk.getNext(); node; node = walk.getNext()) {
        TreeNode* parent = node->getParentNode();
        // A result entry shown again below its subdivision record.
        if (parent && parent->getReference() && parent->getReference()->getType().pelnaID == SUBDIVISION_FILE)
            continue;
        IPelna* object = node->getReference();
        if (!checkIncluded(out, object))
            out.push_back(object);
    }
    return static_cast<unsigned>(out.size());
}

}  // namespace rules_level_100
