/*
 * Finds an insertion place for a related file when the base class has none. The receiver's type
 * yields a type list from the relation master, the sender's type is located in it, and
 * findChildOfType looks for a direct child of each later type in turn.
 */
#include "design/relatefilecommandex.h"

#include <algorithm>
#include <vector>

#include "core/masters/commonmastermanager.h"
#include "core/masters/mastertype.h"
#include "core/masters/relatemasteroperator.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/treenode.h"

namespace tarnel {

using namespace brisco;

TreeNode* RelateFileReciverEx::getInsertRelateNode(IPelna* receiver, IPelna* sender)
{
    if (TreeNode* node = RelateFileReciver::getInsertRelateNode(receiver, sender))
        return node;
    const unsigned productId = getProductID();
    auto* masters = fetchManager<CommonMasterManager>(productId, CommonMasterManager::MANAGER_ID);
    RelateMasterOperator relations(masters->getMaster({productId, MT_PELNATYPE}));
    if (!relations.initData())
        return nullptr;
    std::vector<unsigned> types;
    relations.getRelateList(receiver->getType().pelnaID, RelateMasterOperator::RELATE_OWNER, types);
    // Zero ids are dropped first: {5, 0, 7, 9} becomes {5, 7, 9}, and a sender of type 7 then
    // looks for a child of type 9.
    types.erase(std::remove(types.begin(), types.end(), 0u), types.end());
    if (types.size() < 2)
        return nullptr;
    // The last type is left out of the search, as nothing follows it; the size test above keeps
    // end() - 1 valid.
    const auto own = std::find(types.begin(), types.end() - 1, sender->getType().pelnaID);
    if (own == types.end() - 1)
        return nullptr;
    for (auto later = own + 1; later != types.end(); ++later) {
        if (TreeNode* node = findChildOfType(receiver, *later))
            return node;
    }
    return nullptr;
}

TreeNode* RelateFileReciverEx::findChildOfType(IPelna* object, unsigned typeId)
{
    TreeNode* main = object->getTreeMainRef();
    for (TreeNode* child = main ? main->getFirstChild() : nullptr; child; child = child->getNextSibling()) {
        if (child->getReference() && child->getReference()->getType().pelnaID == typeId)
            return child;
    }
    return nullptr;
}

}  // namespace tarnel
