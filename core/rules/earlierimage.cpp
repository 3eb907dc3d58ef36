/*
 * Finds the media folders of an image already in the output folder, tells which files the open
 * project refers to, and redirects the project's records when such files have moved. projectFiles
 * and repoint walk the same hierarchy and look at the same two roles, a registered file and a
 * drawing's references, so a path gathered by one can be changed by the other. identitiesOf lets
 * paths be matched by file rather than by spelling.
 */
#include "core/rules/earlierimage.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <map>

#include "core/masters/filepathoperator.h"
#include "core/rules/mediumfiles.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/pelnahascadreffile.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/treenode.h"
#include "platform/text/cp932.h"
#include "platform/win/path.h"

namespace brisco::earlierimage {

namespace path = pelna::path;

bool isMediaFolderName(const std::string& name)
{
    // Six characters are "DISK" and two digits, so "DISK1" is refused. The length test also
    // guarantees that the digits tested below exist.
    if (name.size() < 6 || !cp932::equalsNoCase(name.substr(0, 4), "DISK"))
        return false;
    // The cast is needed because isdigit is undefined for negative values, which bytes of a
    // Japanese name can be where char is signed.
    return std::all_of(name.begin() + 4, name.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

std::vector<std::string> mediaFolders(const std::string& outputFolder)
{
    std::vector<std::pair<std::string, bool>> entries;
    std::vector<std::string> found;
    // No folder name, a folder that cannot be listed and one without media all give an empty
    // result.
    if (outputFolder.empty() || !mediumfiles::listFolder(outputFolder, entries))
        return found;
    for (const auto& [name, isFolder] : entries) {
        if (isFolder && isMediaFolderName(name))
            found.push_back(path::join(outputFolder, name));
    }
    // Byte order is not number order: "DISK100" comes before "DISK11".
    std::sort(found.begin(), found.end());
    return found;
}

std::set<std::string> projectFiles()
{
    std::set<std::string> files;
    auto* hierarchy = fetchActiveManager<HierarchyManager>(HierarchyManager::MANAGER_ID);
    TreeNode* root = hierarchy ? hierarchy->getRoot() : nullptr;
    if (!root)
        return files;
    NodeIterator walk(root, true, nullptr);
    for (TreeNode* node = walk.getFirst(); node; node = walk.getNext()) {
        IPelna* object = node->getReference();
        if (!object)
            continue;
        // An object can have both roles, so the two tests are independent. The set drops paths met
        // more than once.
        if (object->hasRole(ROLE_REALFILE))
            files.insert(dynamic_cast<PelnaRealFile&>(object->getRole(ROLE_REALFILE)).getPath());
        if (object->hasRole(ROLE_HASCADREFFILE)) {
            std::vector<RefFile> refs;
            dynamic_cast<PelnaHasCadRefFile&>(object->getRole(ROLE_HASCADREFFILE)).getRefList(refs);
            for (const RefFile& ref : refs)
                files.insert(ref.path);
        }
    }
    return files;
}

std::map<FileIdentity, std::vector<std::string>> identitiesOf(const std::set<std::string>& paths)
{
    std::map<FileIdentity, std::vector<std::string>> found;
    for (const std::string& path : paths) {
        struct stat status {};
        // stat follows links and lstat below does not. A path ending in a link is therefore
        // entered under its target and under the link itself, and a link without a target just
        // under the link. Two hard links to one file share an entry with both paths.
        if (::stat(path.c_str(), &status) == 0)
            found[{status.st_dev, status.st_ino}].push_back(path);
        struct stat link {};
        if (::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode))
            found[{link.st_dev, link.st_ino}].push_back(path);
    }
    return found;
}

bool repoint(const std::vector<std::pair<std::string, std::string>>& moved)
{
    if (moved.empty())
        return false;
    const std::map<std::string, std::string> to(moved.begin(), moved.end());
    auto* hierarchy = fetchActiveManager<HierarchyManager>(HierarchyManager::MANAGER_ID);
    TreeNode* root = hierarchy ? hierarchy->getRoot() : nullptr;
    if (!root)
        return false;
    bool changed = false;
    NodeIterator walk(root, true, nullptr);
    for (TreeNode* node = walk.getFirst(); node; node = walk.getNext()) {
        IPelna* object = node->getReference();
        if (!object)
            continue;
        if (object->hasRole(ROLE_REALFILE)) {
            auto& file = dynamic_cast<PelnaRealFile&>(object->getRole(ROLE_REALFILE));
            // Paths are compared byte for byte, so `moved` must spell them as the records do. The
            // new path is not looked up again: with a to b and b to c, a record at a ends at b.
            const auto found = to.find(file.getPath());
            // A pair with equal paths is no change and leaves the result alone.
            if (found != to.end() && found->second != found->first) {
                // The record's elements that hold the path go with it: the project file writes them.
                if (!FilePathOperator().setPath(object, found->second))
                    file.setPath(found->second);
                changed = true;
            }
        }
        if (object->hasRole(ROLE_HASCADREFFILE)) {
            auto& drawing = dynamic_cast<PelnaHasCadRefFile&>(object->getRole(ROLE_HASCADREFFILE));
            // repointRefs stands first so that it runs for later drawings too; with `changed` in
            // front, the first change would skip them.
            changed = drawing.repointRefs(to) || changed;
        }
    }
    return changed;
}

}  // namespace brisco::earlierimage
