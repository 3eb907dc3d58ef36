#include "rules/rules_drawing_300/sequenceoperator.h"

#include "core/rules/irule.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "rules/rules_drawing_300/drawingtypes.h"

namespace rules_drawing_300 {

unsigned SequenceOperator::getSequenceList(std::list<brisco::IPelna*>& list)
{
    list.clear();
    auto* hierarchy = brisco::fetchManager<brisco::HierarchyManager>(getIRule()->getProductID(),
                                                                     brisco::HierarchyManager::MANAGER_ID);
    brisco::PelnaIDFilter folderFilter(DRAWING_FOLDER, true);
    brisco::NodeIterator folders(hierarchy->getRoot(), true, &folderFilter);
    brisco::TreeNode* folder = folders.getNext();
    if (!folder)
        return 0;
    // The walk covers the whole folder: one begun at its first child would see only that
    // sub-folder when a sub-folder comes first.
    brisco::PelnaIdSetFilter records({DRAWING_XML, DRAWING_FILE});
    brisco::NodeIterator walk(folder, true, &records);
    for (brisco::TreeNode* node = walk.getNext(); node; node = walk.getNext())
        list.push_back(node->getReference());
    return static_cast<unsigned>(list.size());
}

}  // namespace rules_drawing_300
