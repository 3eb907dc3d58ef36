/*
 * Holds the content of a folder's files in memory and puts the tree back on demand. The
 * constructor reads the tree and then starts a watch. restore() asks that watch for the touched
 * paths and hands each to restoreFile(), which compares it with the kept maps. When the watch
 * gives no list, restore() goes through the whole tree and starts a new watch.
 */
#include "core/fuzz/keptfolder.h"

#include <cstdint>
#include <optional>
#include <system_error>
#include <vector>

#include "fuzz/fuzzfolder.h"

namespace fs = std::filesystem;

KeptFolder::KeptFolder(const fs::path& root) : m_root(root)
{
    for (const auto& entry : fs::recursive_directory_iterator(m_root)) {
        // Asked first because is_directory() and is_regular_file() follow links, so a link would
        // be kept as whatever it points to.
        if (entry.is_symlink())
            continue;
        if (entry.is_directory())
            m_folders.insert(entry.path());
        else if (entry.is_regular_file())
            m_files[entry.path()] = {FuzzFolder::readFile(entry.path().string()), entry.last_write_time(),
                                     entry.status().permissions()};
    }
    m_watch = std::make_unique<FolderWatch>(m_root);
}

void KeptFolder::restoreFile(const fs::path& path)
{
    std::error_code ec;
    auto known = m_files.find(path);
    if (known == m_files.end()) {
        // A touched path that is a kept folder needs nothing here; one in neither map is new and
        // goes with all it holds.
        if (m_folders.count(path) == 0)
            fs::remove_all(path, ec);
        return;
    }
    const File& file = known->second;
    const fs::file_status status = fs::symlink_status(path, ec);
    // Size and write time stand for the content, so a file that matches in both is not rewritten
    // and gets at most its mode back.
    if (fs::is_regular_file(status) && fs::file_size(path, ec) == file.content.size() &&
        fs::last_write_time(path, ec) == file.written) {
        if (status.permissions() != file.mode)
            fs::permissions(path, file.mode, ec);
        return;
    }
    // The status is that of the path itself, not of a link's target. A link has to go first, or
    // the write below would pass through it to a file elsewhere.
    if (fs::exists(status) && !fs::is_regular_file(status))
        fs::remove_all(path, ec);
    // A kept mode such as 0440 denies its owner writing, so the mode comes back last, and the time
    // only after the write that changes it.
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add, ec);
    FuzzFolder::writeFile(path.string(), reinterpret_cast<const uint8_t*>(file.content.data()), file.content.size());
    fs::last_write_time(path, file.written);
    fs::permissions(path, file.mode, ec);
}

void KeptFolder::restore()
{
    if (std::optional<std::set<fs::path>> touched = m_watch->touched()) {
        for (const fs::path& path : *touched)
            restoreFile(path);
        // The writes above are not the next input's.
        m_watch->forget();
        return;
    }
    // A folder was made, removed or renamed: whatever is not of the tree goes,
    // the tree is put back whole, and a new watch covers its folders as they
    // are again, without the events of the writes that put them back.
    std::vector<fs::path> strays;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(m_root, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        // A link to a folder is looked up among the files, so one at a kept folder's path becomes
        // a stray. A link at a kept file's path passes here and is replaced by restoreFile().
        const bool folder = !it->is_symlink(ec) && it->is_directory(ec);
        if (folder ? m_folders.count(it->path()) != 0 : m_files.count(it->path()) != 0)
            continue;
        strays.push_back(it->path());
        if (folder)
            it.disable_recursion_pending();
    }
    for (const fs::path& path : strays)
        fs::remove_all(path, ec);
    // Folders come before files, so that each file has its parent to be written into.
    for (const fs::path& folder : m_folders)
        fs::create_directories(folder, ec);
    for (const auto& [path, file] : m_files)
        restoreFile(path);
    m_watch = std::make_unique<FolderWatch>(m_root);
}
