/*
 * Keeps one copy of a product's master set on disk for each product asked for in the process, and
 * builds the configuration text naming the managers and master files. The first request copies the
 * set below a fresh temporary folder and records its folders and the identity of its regular
 * files. That request and later ones then compare the disk with the record, remove what is not in
 * it, and copy again what is missing or differs. Matching files are left untouched. The copies
 * hang in a function-local map, whose destruction at exit removes them from disk.
 */
#include "usermasterset.h"

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace testsupport {

namespace {

// Copies the product's master set of the source tree to the user's place below
// `dataHome`, marked current; answers its folder.
fs::path copyUserMasterSet(const fs::path& dataHome, unsigned product)
{
    const fs::path user = dataHome / "PELNA" / std::to_string(product);
    // Just the parent is made, since the recursive copy creates the product's own folder.
    fs::create_directories(user.parent_path());
    fs::copy(fs::path(PELNA_SOURCE_DIR) / "master" / std::to_string(product), user, fs::copy_options::recursive);
    // Replaces the copied version file; restored() writes the same text, so a repaired set equals
    // a fresh one.
    std::ofstream(user / "MASTERVERSION.TXT", std::ios::binary) << "999999\n";
    return user;
}

// What tells a file from the one copied: a file written again or replaced
// differs in one of these.
struct CopiedFile {
    ino_t inode;
    off_t size;
    timespec modified;
    timespec changed;
};

// Answers nothing for a missing path, a folder or a symbolic link: lstat looks at the link itself,
// so a link put in a file's place counts as a change.
std::optional<CopiedFile> copiedFileOf(const fs::path& path)
{
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    return CopiedFile{info.st_ino, info.st_size, info.st_mtim, info.st_ctim};
}

bool sameCopiedFile(const CopiedFile& a, const CopiedFile& b)
{
    // The change time catches a file rewritten at the same size whose modification time was set
    // back. timespec has no comparison of its own, hence the separate fields.
    return a.inode == b.inode && a.size == b.size && a.modified.tv_sec == b.modified.tv_sec &&
           a.modified.tv_nsec == b.modified.tv_nsec && a.changed.tv_sec == b.changed.tv_sec &&
           a.changed.tv_nsec == b.changed.tv_nsec;
}

class ProcessMasterSet {
public:
    explicit ProcessMasterSet(unsigned product)
    {
        // Not below TMPDIR: fixtures point it into their own folders, which go with their case.
        std::string pattern = "/tmp/mastersets-XXXXXX";
        // mkdtemp writes the chosen name over the X's, so `pattern` holds the real folder
        // afterwards.
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("no folder for the shared master set: " + pattern);
        m_folder = pattern;
        m_set = {m_folder / "data", copyUserMasterSet(m_folder / "data", product)};
        m_source = fs::path(PELNA_SOURCE_DIR) / "master" / std::to_string(product);
        for (const auto& entry : fs::recursive_directory_iterator(m_set.dataHome)) {
            if (entry.is_directory() && !entry.is_symlink())
                m_folders.insert(entry.path().string());
            else if (const auto file = copiedFileOf(entry.path()))
                m_files.emplace(entry.path().string(), *file);
        }
    }
    ProcessMasterSet(const ProcessMasterSet&) = delete;
    ProcessMasterSet& operator=(const ProcessMasterSet&) = delete;
    // Only by the process that made it: a case's forked child that exits runs this too.
    ~ProcessMasterSet()
    {
        if (::getpid() != m_owner)
            return;
        std::error_code ignored;
        fs::remove_all(m_folder, ignored);
    }

    const SharedMasterSet& restored()
    {
        // Gathered first and removed after the walk, as deleting entries under a running directory
        // iterator may upset it.
        std::vector<fs::path> added;
        for (auto entry = fs::recursive_directory_iterator(m_set.dataHome); entry != fs::recursive_directory_iterator();
             ++entry) {
            const std::string path = entry->path().string();
            const bool folder = entry->is_directory() && !entry->is_symlink();
            // The kind counts as well as the path: a folder standing where a file was recorded is
            // listed as added and removed.
            if (folder ? m_folders.count(path) != 0 : m_files.count(path) != 0)
                continue;
            added.push_back(entry->path());
            if (folder)
                entry.disable_recursion_pending();
        }
        for (const fs::path& path : added)
            fs::remove_all(path);
        // Comes after the removal, which clears a file out of a folder's place, and before the
        // files, as copy_file makes no parent folders.
        for (const std::string& folder : m_folders)
            fs::create_directories(folder);
        for (auto& [path, copied] : m_files) {
            const auto now = copiedFileOf(path);
            if (now && sameCopiedFile(*now, copied))
                continue;
            // copy_file refuses an existing target, so the old one goes first; a missing path is
            // no error here.
            fs::remove_all(path);
            const fs::path relative = fs::path(path).lexically_relative(m_set.userSet);
            if (relative == "MASTERVERSION.TXT")
                std::ofstream(path, std::ios::binary) << "999999\n";
            else
                fs::copy_file(m_source / relative, path);
            // Without the new identity the next call would take this file for changed and copy it
            // again.
            copied = *copiedFileOf(path);
        }
        return m_set;
    }

private:
    pid_t m_owner = ::getpid();
    fs::path m_folder;
    fs::path m_source;
    SharedMasterSet m_set;
    std::set<std::string> m_folders;
    std::map<std::string, CopiedFile> m_files;
};

}  // namespace

SharedMasterSet sharedUserMasterSet(unsigned product)
{
    static std::map<unsigned, std::unique_ptr<ProcessMasterSet>> sets;
    auto& set = sets[product];
    // If the constructor throws, the slot stays empty and the next request tries again.
    if (!set)
        set = std::make_unique<ProcessMasterSet>(product);
    return set->restored();
}

std::string coreConfig(unsigned lastManager)
{
    std::string config = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<pelna>\n";
    for (unsigned id = 1; id <= lastManager; ++id)
        config += "  <manager id=\"" + std::to_string(id) + "\" lib=\"pelnabase.so\"/>\n";
    return config + R"(  <master id="2" mgrid="3">APPMASTER.XML</master>
  <master id="3" mgrid="3">EXTMASTER.XML</master>
  <master id="5" mgrid="3">PELNATYPE.XML</master>
  <master id="6" mgrid="3">PUBLICRECORDS.XML</master>
  <master id="7" mgrid="3">CODEMASTER.XML</master>
  <master id="8" mgrid="3">TEMPLATEAPPLY.XML</master>
  <master id="10" mgrid="3">LOCATIONTYPE.XML</master>
  <master id="84" mgrid="3">ADDDRAWINGTYPE.XML</master>
  <master id="85" mgrid="3">STANDARDLAYER.XML</master>
  <master id="81" mgrid="3">schema/SPECDEF.XML</master>
  <master id="83" mgrid="3">IMAGELOAD.XML</master>
  <master id="1" mgrid="4">schema</master>
  <master id="4" mgrid="5">template</master>
</pelna>
)";
}

}  // namespace testsupport
