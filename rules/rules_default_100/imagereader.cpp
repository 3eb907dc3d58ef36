/*
 * Walks the directory tree of a medium and, for directories whose names match no guideline folder,
 * finds or makes a user folder at the same place in the project tree and registers the files in
 * it. Both user folder entry points set m_regFolderName and m_baseDir and collect the guideline
 * folders, then start the recursive scan. The scan maps a directory back to a project path through
 * those two fields, so they have to be set before it runs. A directory is handled before the ones
 * inside it, because a new folder is hung under a parent that is looked up by its project path.
 */
#include "rules/rules_default_100/imagereader.h"

#include <dirent.h>
#include <sys/stat.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnafolder.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/treenode.h"
#include "platform/win/path.h"
#include "rules/rules_default_100/defaulttypes.h"

namespace rules_default_100 {

namespace fs = std::filesystem;
using brisco::IPelna;
using brisco::TreeNode;

namespace {

struct Entry {
    std::string path;
    std::string name;
    bool folder;
};

// Directory entries in the file system's order; links are not followed off the medium. The
// entry's own kind is taken where the file system gives it: listing a folder of a thousand
// files through directory_entry paths cost more than the rest of the scan.
bool listDir(const std::string& dir, std::vector<Entry>& out)
{
    // The deleter closes the stream on every return. scan gets the finished list before it
    // descends, so a deep tree does not hold one open directory per level.
    const std::unique_ptr<DIR, int (*)(DIR*)> listing(::opendir(dir.c_str()), ::closedir);
    if (!listing)
        return false;
    while (const dirent* entry = ::readdir(listing.get())) {
        // Copied, because the next readdir call may overwrite the entry.
        const std::string name = entry->d_name;
        if (name == "." || name == ".." || entry->d_type == DT_LNK)
            continue;
        std::string path = pelna::path::join(dir, name);
        bool folder = entry->d_type == DT_DIR;
        // Some file systems report no kind. lstat looks at the entry itself, where stat would
        // follow a link and show the kind of its target.
        if (entry->d_type == DT_UNKNOWN) {
            struct stat status {};
            if (::lstat(path.c_str(), &status) == 0) {
                if (S_ISLNK(status.st_mode))
                    continue;
                folder = S_ISDIR(status.st_mode);
            }
        }
        out.push_back({std::move(path), name, folder});
    }
    return true;
}

// Guideline folders of these names sit one level deeper in the project: PIC is looked up as
// /BORING/PIC.
bool isBoringKind(const std::string& name)
{
    return name == "PIC" || name == "TEST" || name == "OTHRS";
}

// The part of `dir` below `base`, "" when `dir` is `base`; false when `dir` does not lie in it.
bool below(const std::string& dir, const std::string& base, std::string& rest)
{
    // Compares whole leading parts only, so /m/REPORT2 does not count as lying in /m/REPORT. For
    // /m/REPORT/EXTRA/IN and the base /m/REPORT the cuts are at 2 and 9; the second one matches
    // and leaves EXTRA/IN.
    for (std::size_t cut = dir.find('/', 1); cut != std::string::npos; cut = dir.find('/', cut + 1)) {
        if (sameText(dir.substr(0, cut), base)) {
            rest = dir.substr(cut + 1);
            return true;
        }
    }
    if (sameText(dir, base)) {
        rest.clear();
        return true;
    }
    return false;
}

}  // namespace

ImageReader::ImageReader(brisco::IRule* rule) : IImageReader(rule) {}

ImageReader::~ImageReader() = default;

bool ImageReader::readImageAssistFile(std::string, brisco::READIMAGE_INFO*)
{
    return false;
}

unsigned ImageReader::getSchemaType()
{
    return 0;
}

bool ImageReader::readPartUserFolder(unsigned typeId, std::string path)
{
    // The path names a file, but only its directory is used: /m/REPORT/REPORT.XML makes /m/REPORT
    // the base of the scan.
    m_baseDir = fs::path(path).parent_path().string();
    getRegFolderName(typeId);
    FolderList folders;
    findRegurationFolder(typeId, folders);
    addFolder(folders, typeId, m_baseDir);
    return true;
}

bool ImageReader::readAllUserFolder(unsigned typeId, std::string dir, brisco::ReadFileMap&, unsigned)
{
    getRegFolderName(typeId);
    FolderList folders;
    findRegurationFolder(typeId, folders);
    m_baseDir = dir;
    addFolderForAll(folders, typeId, dir);
    return true;
}

bool ImageReader::getRegFolderName(unsigned typeId)
{
    if (TreeNode* node = firstNodeOfType(typeId)) {
        IPelna* object = node->getReference();
        // An empty name makes both target lookups count from the top of the project tree.
        m_regFolderName = object->hasRole(brisco::ROLE_REGULATIONFOLDER) ? object->getName() : std::string();
    }
    return true;
}

bool ImageReader::findRegurationFolder(unsigned typeId, FolderList& out)
{
    TreeNode* start = firstNodeOfType(typeId);
    // A type without a node, or with nothing below its node, widens the search to the whole tree.
    if (!start || !start->getFirstChild())
        start = hierarchy().getRoot();
    walkSubtree(start, [&](TreeNode* node) {
        IPelna* object = node->getReference();
        if (object && object->hasRole(brisco::ROLE_REGULATIONFOLDER))
            out.emplace_back(object, object->getName());
        return true;
    });
    return true;
}

bool ImageReader::scan(const FolderList& folders, unsigned folderId, const std::string& dir, bool whole)
{
    std::vector<Entry> entries;
    if (!listDir(dir, entries))
        return false;
    for (const Entry& entry : entries) {
        if (!entry.folder)
            continue;
        const std::string& name = entry.name;
        const std::string& sub = entry.path;
        unsigned id = folderId;
        // isFolderName overwrites id either way, with the ID of the matching folder or with 0.
        // When createUserFolder returns without finding or making a folder, id is therefore still
        // 0 and setUserFile registers nothing.
        if (!isFolderName(folders, name, id)) {
            const unsigned parentId = whole ? getTargetFolderObjIDForAll(dir) : getTargetFolderObjID(dir);
            createUserFolder(parentId, id, name);
            setUserFile(sub, id);
        }
        // Directories claimed by a guideline are entered too, since user folders may lie inside
        // them. The result is not looked at: an unreadable directory ends only its own branch.
        if (whole)
            addFolderForAll(folders, id, sub);
        else
            addFolder(folders, id, sub);
    }
    return true;
}

bool ImageReader::addFolder(const FolderList& folders, unsigned folderId, const std::string& dir)
{
    return scan(folders, folderId, dir, false);
}

bool ImageReader::addFolderForAll(const FolderList& folders, unsigned folderId, const std::string& dir)
{
    return scan(folders, folderId, dir, true);
}

bool ImageReader::isFolderName(const FolderList& folders, const std::string& name, unsigned& folderId)
{
    for (const auto& [object, folderName] : folders) {
        if (sameText(folderName, name)) {
            folderId = object->getID();
            return true;
        }
    }
    folderId = 0;
    return false;
}

// Gives 0 when no folder has the path; createUserFolder takes that as having no parent and makes
// nothing.
unsigned ImageReader::folderOfPath(const std::string& path)
{
    unsigned found = 0;
    walkSubtree(hierarchy().getRoot(), [&](TreeNode* node) {
        IPelna* object = node->getReference();
        if (object && object->hasRole(brisco::ROLE_FOLDER)) {
            auto& folder = dynamic_cast<brisco::PelnaFolder&>(object->getRole(brisco::ROLE_FOLDER));
            if (sameText(folder.getPath(), path))
                found = object->getID();
        }
        return true;
    });
    return found;
}

unsigned ImageReader::getTargetFolderObjID(const std::string& dir)
{
    std::string base;
    if (m_regFolderName.empty())
        base.clear();
    else if (isBoringKind(m_regFolderName))
        base = "/BORING/" + m_regFolderName;
    else
        base = "/" + m_regFolderName;
    // With the base directory /m/PIC and the folder name PIC, the directory /m/PIC/A leaves the
    // rest A and is looked up as /BORING/PIC/A.
    std::string rest;
    if (!below(dir, m_baseDir, rest))
        return folderOfPath("");
    return folderOfPath(rest.empty() ? base : base + "/" + rest);
}

unsigned ImageReader::getTargetFolderObjIDForAll(const std::string& dir)
{
    std::string rest;
    if (!below(dir, m_baseDir, rest))
        return folderOfPath("");
    // The base directory itself stands for the guideline folder, or for the top folder when there
    // is no name. Anything deeper is looked up by its path on the medium alone.
    if (rest.empty())
        return folderOfPath(m_regFolderName.empty() ? std::string() : "/" + m_regFolderName);
    return folderOfPath("/" + rest);
}

bool ImageReader::createUserFolder(unsigned parentId, unsigned& newId, const std::string& name)
{
    if (parentId == 0)
        return false;
    auto* objects = brisco::fetchActiveManager<brisco::ObjectManager>(brisco::ObjectManager::MANAGER_ID);
    IPelna* parent = objects->getIPelna(parentId);
    if (!parent)
        return false;
    // Below these parents no user folder is made. The result is true but newId is left as it came,
    // which is 0 from scan, so the files of the directory are not registered either.
    if (m_regFolderName == "BORING") {
        const std::string& parentName = parent->getName();
        if (isBoringKind(parentName) ||
            (parentName.size() >= 3 && (parentName.starts_with("BRG") || parentName.starts_with("SIT"))))
            return true;
    }
    // The parts of one medium are read one after another and each scans the folders below
    // its own: a folder made by an earlier scan is taken again, not made twice.
    for (TreeNode* child = parent->getTreeMainRef()->getFirstChild(); child; child = child->getNextSibling()) {
        IPelna* object = child->getReference();
        if (object && object->hasRole(brisco::ROLE_USERFOLDER) && object->getName() == name) {
            newId = object->getID();
            return true;
        }
    }
    return runUserFolderCommand(parent, name, newId);
}

bool ImageReader::setUserFile(const std::string& dir, unsigned folderId)
{
    if (folderId == 0)
        return false;
    std::vector<Entry> entries;
    if (!listDir(dir, entries))
        return false;
    // Subdirectories are left to scan, which gives each its own turn.
    for (const Entry& entry : entries) {
        if (!entry.folder)
            registUserFile(folderId, entry.path, 0);
    }
    return true;
}

bool ImageReader::registUserFile(unsigned folderId, const std::string& path, unsigned)
{
    auto* objects = brisco::fetchActiveManager<brisco::ObjectManager>(brisco::ObjectManager::MANAGER_ID);
    IPelna* folder = objects->getIPelna(folderId);
    // Goes with the reuse of folders in createUserFolder: a folder taken again is offered its
    // files again, and one already there by path counts as registered.
    if (folder && folder->getTreeMainRef() && hierarchy().hasFileOfPath(folder->getTreeMainRef(), path))
        return true;
    unsigned created = 0;
    return runFileRegisterCommand(folder, path, created);
}

}  // namespace rules_default_100
