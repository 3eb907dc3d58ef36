#pragma once
// What registration asks of a folder's children, kept per folder node: the
// paths of its real files and its first sub-folder. Registering a thousand
// files walked the folder's children twice per file; the hierarchy manager
// now tells the index of every link and unlink, and an object whose path or
// roles change has its folders forgotten, to be read again at the next ask.

#include <atomic>
#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

namespace brisco {

class TreeNode;

class FolderIndex {
public:
    // Whether a child of the folder is a real file of exactly this path.
    bool hasFile(TreeNode* folder, const std::string& path);
    // The first child of the folder whose object is a folder; null when none.
    TreeNode* firstSubFolder(TreeNode* folder);

    // The child has just been placed under its parent.
    void linked(TreeNode* child);
    // The child is about to leave its parent.
    void unlinking(TreeNode* child);
    // The node is about to be destroyed: a new node may take its address.
    void erasing(TreeNode* node);
    // What is known of the folder is read again at the next ask.
    void forget(TreeNode* folder);
    void clear();

private:
    using Paths = std::unordered_map<std::string, unsigned>;
    struct Folder {
        std::optional<Paths> paths;
        std::optional<TreeNode*> firstSubFolder;
    };

    // What is known of the child's parent; null when nothing is. Called with the lock held.
    Folder* knownParentOf(TreeNode* child);
    static Paths readPaths(TreeNode* folder);
    static TreeNode* readFirstSubFolder(TreeNode* folder);
    // Whether any folder is known, without the lock: each unlink of a project's close and each
    // link of its building would otherwise take it to learn that nothing is.
    bool knowsNothing() const { return m_known.load(std::memory_order_acquire) == 0; }
    // After each change of the folders known. Called with the lock held.
    void counted() { m_known.store(m_folders.size(), std::memory_order_release); }

    std::mutex m_lock;
    std::unordered_map<TreeNode*, Folder> m_folders;
    std::atomic<std::size_t> m_known = 0;
};

} // namespace brisco
