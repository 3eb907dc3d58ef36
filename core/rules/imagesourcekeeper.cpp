/*
 * Saves source files that writing an image would overwrite before the objects needing them have
 * been read. keepBeforeWriting has to run ahead of each write, and takeSource when an object's
 * source is wanted; it answers with the kept file if there is one. Files are recognised by device
 * and inode through an index that is built only when a write first meets an existing file. The
 * kept files share one temporary folder, removed with the keeper.
 */
#include "core/rules/imagesourcekeeper.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "core/rules/imageoperator.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnarealfile.h"
#include "platform/win/files.h"
#include "platform/win/path.h"

namespace brisco {

ImageSourceKeeper::ImageSourceKeeper(ImageOperator& image, const ImageList& list) : m_image(image)
{
    for (const auto& [object, type] : list) {
        if (object != nullptr && object->hasRole(ROLE_REALFILE))
            m_files.push_back(object);
    }
}

std::map<ImageSourceKeeper::FileId, std::vector<IPelna*>>& ImageSourceKeeper::pending()
{
    if (m_indexed)
        return m_pending;
    m_indexed = true;
    // Until the index is built, takeSource only lists the objects. They become a set here, and
    // those already taken need no entry.
    m_taken.insert(m_takenBeforeIndex.begin(), m_takenBeforeIndex.end());
    m_takenBeforeIndex.clear();
    for (IPelna* object : m_files) {
        if (m_taken.count(object) != 0)
            continue;
        const std::string path = dynamic_cast<PelnaRealFile&>(object->getRole(ROLE_REALFILE)).getPath();
        struct stat status {};
        // Several objects can refer to one file by different paths or links, so each identity
        // holds a list.
        if (::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode))
            m_pending[{status.st_dev, status.st_ino}].push_back(object);
    }
    return m_pending;
}

ImageSourceKeeper::~ImageSourceKeeper()
{
    if (m_folder.empty())
        return;
    std::error_code ignored;
    std::filesystem::remove_all(m_folder, ignored);
}

std::string ImageSourceKeeper::takeSource(IPelna* object, const std::string& path)
{
    if (m_indexed)
        m_taken.insert(object);
    else
        m_takenBeforeIndex.push_back(object);
    const auto kept = m_kept.find(object);
    return kept == m_kept.end() ? path : kept->second;
}

std::string ImageSourceKeeper::keptFolder()
{
    if (m_folder.empty()) {
        // mkdtemp writes the real name into the pattern. If it fails, m_folder stays empty and the
        // next call tries again.
        std::string pattern = pelna::path::join(m_image.getTempPath(), "pelna-sources-XXXXXX");
        if (::mkdtemp(pattern.data()) != nullptr)
            m_folder = pattern;
    }
    return m_folder;
}

void ImageSourceKeeper::madeFolder(const std::string& folder)
{
    m_madeFolders.insert(folder);
}

bool ImageSourceKeeper::keepBeforeWriting(const std::string& target, const std::string& source)
{
    // Only the direct parent is looked up, so a new subfolder has to be reported through
    // madeFolder itself for its files to skip the check.
    if (m_madeFolders.count(pelna::path::parent(target)) != 0)
        return true;
    // A link at the target is replaced, not written through: only a file there can be lost.
    struct stat existing {};
    if (::lstat(target.c_str(), &existing) != 0 || !S_ISREG(existing.st_mode))
        return true;
    auto& sources = pending();
    const auto found = sources.find({existing.st_dev, existing.st_ino});
    if (found == sources.end())
        return true;
    // A file copied onto itself is left as it is.
    struct stat from {};
    if (!source.empty() && ::stat(source.c_str(), &from) == 0 && from.st_dev == existing.st_dev &&
        from.st_ino == existing.st_ino)
        return true;
    std::vector<IPelna*> waiting;
    for (IPelna* object : found->second) {
        if (m_taken.count(object) == 0)
            waiting.push_back(object);
    }
    if (waiting.empty())
        return true;
    const std::string folder = keptFolder();
    if (folder.empty())
        return false;
    // Numbered names 1, 2, 3 keep sources with the same file name apart.
    const std::string kept = pelna::path::join(folder, std::to_string(++m_count));
    // A second name keeps the file when the target's name is given to the new one; across
    // file systems a copy does.
    if (::link(target.c_str(), kept.c_str()) != 0 && !CopyFile(target.c_str(), kept.c_str(), TRUE))
        return false;
    for (IPelna* object : waiting)
        m_kept[object] = kept;
    // The objects waiting now have their kept file, so a later write over the same file has
    // nothing left to save.
    sources.erase(found);
    return true;
}

}  // namespace brisco
