#include "core/rules/earlierimage.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>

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

namespace {

// Whether anything stays below `folder` after the removal; entries that go are removed.
bool sweep(const std::string& folder, const std::set<std::string>& kept, bool& failed)
{
    bool stays = false;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) {
        failed = true;
        return true;
    }
    std::vector<std::string> names;
    while (dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..")
            names.push_back(name);
    }
    ::closedir(dir);
    for (const std::string& name : names) {
        const std::string entry = path::join(folder, name);
        struct stat status {};
        if (::lstat(entry.c_str(), &status) != 0)
            continue;
        // A link goes as an entry of the old image; what it points to is not looked at.
        const bool isFolder = S_ISDIR(status.st_mode);
        const bool inside = isFolder && sweep(entry, kept, failed);
        if (inside || (!isFolder && kept.count(entry) != 0)) {
            stays = true;
            continue;
        }
        if ((isFolder ? ::rmdir(entry.c_str()) : ::unlink(entry.c_str())) != 0) {
            failed = true;
            stays = true;
        }
    }
    return stays;
}

}  // namespace

bool isMediaFolderName(const std::string& name)
{
    if (name.size() < 6 || !cp932::equalsNoCase(name.substr(0, 4), "DISK"))
        return false;
    return std::all_of(name.begin() + 4, name.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

std::vector<std::string> mediaFolders(const std::string& outputFolder)
{
    std::vector<std::pair<std::string, bool>> entries;
    std::vector<std::string> found;
    if (outputFolder.empty() || !mediumfiles::listFolder(outputFolder, entries))
        return found;
    for (const auto& [name, isFolder] : entries) {
        if (isFolder && isMediaFolderName(name))
            found.push_back(path::join(outputFolder, name));
    }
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

bool removeOtherMedia(const std::string& outputFolder, const std::set<std::string>& media,
                      const std::set<std::string>& kept)
{
    bool failed = false;
    for (const std::string& medium : mediaFolders(outputFolder)) {
        if (media.count(medium) == 0 && !sweep(medium, kept, failed) && ::rmdir(medium.c_str()) != 0)
            failed = true;
    }
    return !failed;
}

}  // namespace brisco::earlierimage
