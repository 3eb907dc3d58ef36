#include "core/runtime/pelnafolder.h"

#include "core/runtime/formatstring.h"
#include "core/runtime/treenode.h"

namespace brisco {

PelnaFolder::PelnaFolder(PELNA_TYPE type, IPelna* core) : IPelnaCoreRole(type, core) {}
PelnaFolder::PelnaFolder(PELNA_TYPE type) : IPelnaCoreRole(type) {}
PelnaFolder::~PelnaFolder() = default;

std::string PelnaFolder::getPath()
{
    TreeNode* node = getTreeMainRef();
    TreeNode* parent = node ? node->getParentNode() : nullptr;
    if (!parent)
        return std::string();
    auto& parentFolder = dynamic_cast<PelnaFolder&>(parent->getReference()->getRole(ROLE_FOLDER));
    std::string path;
    formatString(path, "%s/%s", parentFolder.getPath().c_str(), getName().c_str());
    return path;
}

} // namespace brisco
