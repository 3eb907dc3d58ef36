#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <set>

// The files below a folder that were written, made, removed or renamed since
// the last look, as the kernel reports them.
class FolderWatch
{
public:
    explicit FolderWatch(const std::filesystem::path& root);
    ~FolderWatch();
    FolderWatch(const FolderWatch&) = delete;
    FolderWatch& operator=(const FolderWatch&) = delete;

    // The files touched since the last call; nothing when the watch cannot
    // tell (a folder made, removed or renamed, or more events than the kernel
    // kept): then every file is to be looked at, and the watch starts again.
    std::optional<std::set<std::filesystem::path>> touched();
    // Forgets what happened so far (the caller's own writes).
    void forget();

private:
    void watchTree();

    std::filesystem::path m_root;
    int m_fd = -1;
    std::map<int, std::filesystem::path> m_folders;
};
