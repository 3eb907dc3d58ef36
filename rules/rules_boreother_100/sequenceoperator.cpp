/*
 * Builds the object order from two walks of the tree: one finds the management record, the other
 * starts at that record and gathers the files.
 */
#include "rules/rules_boreother_100/sequenceoperator.h"

#include "core/runtime/hierarchymanager.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "rules/rules_boreother_100/othrtypes.h"

namespace rules_boreother_100 {

SequenceOperator::SequenceOperator(brisco::IRule* rule) : IPelnaSequenceOperator(rule) {}

SequenceOperator::~SequenceOperator() = default;

// The list is emptied first, so earlier content is lost even when 0 is returned. Without a
// management record the answer is 0, whatever files exist. Otherwise the count includes the
// record: with three files it is 4.
unsigned SequenceOperator::getSequenceList(std::list<brisco::IPelna*>& out)
{
    out.clear();
    auto* hierarchy = brisco::fetchActiveManager<brisco::HierarchyManager>(brisco::HierarchyManager::MANAGER_ID);
    brisco::PelnaIDFilter records(OTHRS_RECORD, true);
    brisco::NodeIterator find(hierarchy->getRoot(), true, &records);
    brisco::TreeNode* record = find.getNext();
    if (!record || !record->getReference())
        return 0;
    out.push_back(record->getReference());
    brisco::PelnaIDFilter files(OTHRS_FILE, true);
    // Starting at the record instead of the root keeps the files in tree order from there on.
    brisco::NodeIterator walk(record, true, &files);
    for (brisco::TreeNode* node = walk.getNext(); node; node = walk.getNext()) {
        if (node->getReference())
            out.push_back(node->getReference());
    }
    return static_cast<unsigned>(out.size());
}

unsigned SequenceOperator::getSpecFolderID()
{
    return OTHRS_FOLDER;
}

}  // namespace rules_boreother_100
