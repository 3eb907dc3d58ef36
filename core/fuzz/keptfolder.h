#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "core/fuzz/folderwatch.h"

// The files and folders below a folder as they stood when it was kept, for
// each fuzz input to find them so: restore() puts back what was written, made,
// removed or renamed there since, as a watch of the folder tells, and looks at
// the whole tree when the watch cannot tell. Links are not kept: one made
// where a file or folder stood is removed and the file or folder made again.
class KeptFolder
{
public:
    explicit KeptFolder(const std::filesystem::path& root);
    KeptFolder(const KeptFolder&) = delete;
    KeptFolder& operator=(const KeptFolder&) = delete;

    void restore();

private:
    struct File {
        std::string content;
        std::filesystem::file_time_type written;
        std::filesystem::perms mode;
    };

    // Its content, time and mode when it is a kept file; gone when it is new.
    void restoreFile(const std::filesystem::path& path);

    std::filesystem::path m_root;
    std::map<std::filesystem::path, File> m_files;
    std::set<std::filesystem::path> m_folders;
    std::unique_ptr<FolderWatch> m_watch;
};
