#include "rules/rules_topo_100/topotree.h"

#include "core/runtime/ipelna.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/pelnafolder.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/treenode.h"

namespace rules_topo_100 {

std::string folderPathOf(brisco::IPelna* folder)
{
    if (!folder)
        throw brisco::PelnaCoreException("no folder");
    return dynamic_cast<brisco::PelnaFolder&>(folder->getRole(brisco::ROLE_FOLDER)).getPath();
}

brisco::IPelna* parentOf(brisco::IPelna* object)
{
    brisco::TreeNode* node = object ? object->getTreeMainRef() : nullptr;
    brisco::TreeNode* parent = node ? node->getParentNode() : nullptr;
    if (!parent || !parent->getReference())
        throw brisco::PelnaCoreException("object without parent");
    return parent->getReference();
}

}  // namespace rules_topo_100
