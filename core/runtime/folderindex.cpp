#include "core/runtime/folderindex.h"

#include "core/runtime/classcast.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/treenode.h"

namespace brisco {

namespace {

IPelna* realFileOf(TreeNode* node)
{
    IPelna* object = node->getReference();
    return object && object->hasRole(ROLE_REALFILE) ? object : nullptr;
}

// As the walk reads it, which raises for a real-file role of another class.
std::string pathOf(IPelna* realFile)
{
    return dynamic_cast<PelnaRealFile&>(realFile->getRole(ROLE_REALFILE)).getPath();
}

// Null when the role is of another class: the next ask walks and raises then.
PelnaRealFile* realFileRoleOf(IPelna* realFile)
{
    return classCast<PelnaRealFile>(&realFile->getRole(ROLE_REALFILE));
}

bool isFolder(TreeNode* node)
{
    return node->getReference() && node->getReference()->hasRole(ROLE_FOLDER);
}

} // namespace

bool FolderIndex::hasFile(TreeNode* folder, const std::string& path)
{
    if (!folder)
        return false;
    std::lock_guard<std::mutex> hold(m_lock);
    Folder& known = m_folders[folder];
    counted();
    if (!known.paths)
        known.paths = readPaths(folder);
    return known.paths->count(path) != 0;
}

TreeNode* FolderIndex::firstSubFolder(TreeNode* folder)
{
    if (!folder)
        return nullptr;
    std::lock_guard<std::mutex> hold(m_lock);
    Folder& known = m_folders[folder];
    counted();
    if (!known.firstSubFolder)
        known.firstSubFolder = readFirstSubFolder(folder);
    return *known.firstSubFolder;
}

FolderIndex::Folder* FolderIndex::knownParentOf(TreeNode* child)
{
    TreeNode* parent = child->getParentNode();
    if (!parent)
        return nullptr;
    auto found = m_folders.find(parent);
    return found == m_folders.end() ? nullptr : &found->second;
}

void FolderIndex::linked(TreeNode* child)
{
    if (knowsNothing())
        return;
    std::lock_guard<std::mutex> hold(m_lock);
    Folder* known = knownParentOf(child);
    if (!known)
        return;
    if (IPelna* file = known->paths ? realFileOf(child) : nullptr) {
        if (PelnaRealFile* role = realFileRoleOf(file))
            ++(*known->paths)[role->getPath()];
        else
            known->paths.reset();
    }
    // A folder placed before the first one takes its place; finding out where it
    // went costs a walk, which the next ask makes.
    if (isFolder(child))
        known->firstSubFolder.reset();
}

void FolderIndex::unlinking(TreeNode* child)
{
    if (knowsNothing())
        return;
    std::lock_guard<std::mutex> hold(m_lock);
    Folder* known = knownParentOf(child);
    if (!known)
        return;
    if (IPelna* file = known->paths ? realFileOf(child) : nullptr) {
        PelnaRealFile* role = realFileRoleOf(file);
        auto path = role ? known->paths->find(role->getPath()) : known->paths->end();
        if (path == known->paths->end())
            known->paths.reset();
        else if (--path->second == 0)
            known->paths->erase(path);
    }
    if (known->firstSubFolder && *known->firstSubFolder == child)
        known->firstSubFolder.reset();
}

void FolderIndex::erasing(TreeNode* node)
{
    if (knowsNothing())
        return;
    std::lock_guard<std::mutex> hold(m_lock);
    m_folders.erase(node);
    counted();
}

void FolderIndex::forget(TreeNode* folder)
{
    std::lock_guard<std::mutex> hold(m_lock);
    m_folders.erase(folder);
    counted();
}

void FolderIndex::clear()
{
    std::lock_guard<std::mutex> hold(m_lock);
    m_folders.clear();
    counted();
}

FolderIndex::Paths FolderIndex::readPaths(TreeNode* folder)
{
    Paths paths;
    for (TreeNode* child = folder->getFirstChild(); child; child = child->getNextSibling()) {
        if (IPelna* file = realFileOf(child))
            ++paths[pathOf(file)];
    }
    return paths;
}

TreeNode* FolderIndex::readFirstSubFolder(TreeNode* folder)
{
    for (TreeNode* child = folder->getFirstChild(); child; child = child->getNextSibling()) {
        if (isFolder(child))
            return child;
    }
    return nullptr;
}

} // namespace brisco
