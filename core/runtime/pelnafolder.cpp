#include "core/runtime/pelnafolder.h"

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
    // Joined as "%s/%s" joins them, without a format: a search by path asks every folder it passes.
    std::string path = parentFolder.getPath();
    const std::string& name = getName();
    path.reserve(path.size() + 1 + name.size());
    path += '/';
    // A name is text up to its first NUL, as "%s" reads it.
    path.append(name.c_str());
    return path;
}

} // namespace brisco
