/*
 * Lists the management record's object first and then the photos found by a second tree walk that
 * starts at that record. The result depends on tree order, and the returned count equals the
 * list's size.
 */
#include "rules/rules_corephoto_100/sequenceoperator.h"

#include "core/runtime/hierarchymanager.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "rules/rules_corephoto_100/corephototypes.h"

namespace rules_corephoto_100 {

SequenceOperator::SequenceOperator(brisco::IRule* rule) : IPelnaSequenceOperator(rule) {}

SequenceOperator::~SequenceOperator() = default;

unsigned SequenceOperator::getSequenceList(std::list<brisco::IPelna*>& out)
{
    out.clear();
    auto* hierarchy = brisco::fetchActiveManager<brisco::HierarchyManager>(brisco::HierarchyManager::MANAGER_ID);
    brisco::PelnaIDFilter records(PIC_RECORD, true);
    brisco::NodeIterator find(hierarchy->getRoot(), true, &records);
    brisco::TreeNode* record = find.getNext();
    // Without a record, or with a node that has no object, the list stays empty even if the tree
    // holds photos.
    if (!record || !record->getReference())
        return 0;
    out.push_back(record->getReference());
    // From the management file on: the photos that follow it.
    brisco::PelnaIDFilter photos(PIC_FILE, true);
    // Starting at the record and not at the root leaves out photos that stand before it.
    brisco::NodeIterator walk(record, true, &photos);
    for (brisco::TreeNode* node = walk.getNext(); node; node = walk.getNext()) {
        if (node->getReference())
            out.push_back(node->getReference());
    }
    return static_cast<unsigned>(out.size());
}

unsigned SequenceOperator::getSpecFolderID()
{
    return PIC_FOLDER;
}

}  // namespace rules_corephoto_100
