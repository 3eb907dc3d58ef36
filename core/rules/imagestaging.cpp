#include "core/rules/imagestaging.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "core/rules/earlierimage.h"
#include "core/runtime/formatstring.h"
#include "platform/win/path.h"

namespace brisco {

namespace path = pelna::path;

namespace {

// The entries of a folder, without "." and "..".
std::vector<std::string> entriesOf(const std::string& folder)
{
    std::vector<std::string> names;
    if (DIR* dir = ::opendir(folder.c_str())) {
        while (dirent* entry = ::readdir(dir)) {
            const std::string name = entry->d_name;
            if (name != "." && name != "..")
                names.push_back(name);
        }
        ::closedir(dir);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// A real folder: a link to one is an entry like a file.
bool isFolder(const struct stat& status)
{
    return S_ISDIR(status.st_mode);
}

}  // namespace

std::string notWritten(const std::string& shown, int error)
{
    const char* why = nullptr;
    switch (error) {
    case ENAMETOOLONG:
        why = "名前またはパスが長すぎます。";
        break;
    case EACCES:
    case EPERM:
        why = "書き込む権限がありません。";
        break;
    case ENOSPC:
    case EDQUOT:
        why = "空き容量が足りません。";
        break;
    case EROFS:
        why = "書き込めない場所です。";
        break;
    case EEXIST:
    case ENOTDIR:
        why = "同じ名前のファイルがあります。";
        break;
    default:
        break;
    }
    std::string text;
    formatString(text, "〔%s〕を書き込めないため、イメージ作成を中止しました。", shown.c_str());
    if (why != nullptr)
        text += why;
    else if (error != 0)
        text += std::string("（") + std::strerror(error) + "）";
    return text;
}

ImageStaging::ImageStaging(std::string outputFolder) : m_output(std::move(outputFolder)) {}

ImageStaging::~ImageStaging()
{
    std::error_code ignored;
    if (!m_folder.empty())
        std::filesystem::remove_all(m_folder, ignored);
    // An output folder this run made for an image that never reached it goes too.
    if (m_madeOutput)
        ::rmdir(m_output.c_str());
}

bool ImageStaging::fail(const std::string& where, int error)
{
    if (m_failure.empty())
        m_failure = notWritten(where, error);
    return false;
}

const std::string& ImageStaging::folder()
{
    if (!m_folder.empty() || !m_failure.empty())
        return m_folder;
    struct stat status {};
    if (::stat(m_output.c_str(), &status) != 0) {
        std::error_code error;
        std::filesystem::create_directories(m_output, error);
        if (error) {
            fail(m_output, error.value());
            return m_folder;
        }
        m_madeOutput = true;
    }
    std::string pattern = path::join(m_output, ".pelna-image-XXXXXX");
    if (::mkdtemp(pattern.data()) == nullptr)
        fail(m_output, errno);
    else
        m_folder = pattern;
    return m_folder;
}

std::string ImageStaging::shownName(const std::string& staged) const
{
    if (m_folder.empty() || staged.compare(0, m_folder.size(), m_folder) != 0)
        return staged;
    std::string shown = staged.substr(m_folder.size());
    while (!shown.empty() && shown.front() == '/')
        shown.erase(0, 1);
    return shown;
}

bool ImageStaging::move(const std::string& from, const std::string& to)
{
    if (::rename(from.c_str(), to.c_str()) != 0)
        return fail(shownName(to), errno);
    m_moves.emplace_back(from, to);
    return true;
}

void ImageStaging::undo()
{
    for (auto at = m_moves.rbegin(); at != m_moves.rend(); ++at)
        ::rename(at->second.c_str(), at->first.c_str());
    m_moves.clear();
}

bool ImageStaging::carry(const std::string& from, const std::string& into, bool all, const std::set<std::string>& kept)
{
    for (const std::string& name : entriesOf(from)) {
        const std::string entry = path::join(from, name);
        const std::string target = path::join(into, name);
        struct stat old {};
        if (::lstat(entry.c_str(), &old) != 0)
            continue;
        struct stat written {};
        const bool taken = ::lstat(target.c_str(), &written) == 0;
        if (taken) {
            // The new image holds that name: its file wins, its folder takes what stays below the old one.
            if (isFolder(old) && isFolder(written)) {
                if (!carry(entry, target, all, kept))
                    return false;
            } else if (isFolder(old) != isFolder(written) && (all || (!isFolder(old) && kept.count(entry) != 0))) {
                // What is to stay has no place left in the new medium.
                return fail(path::join(from, name), EEXIST);
            }
            continue;
        }
        if (all || (!isFolder(old) && kept.count(entry) != 0)) {
            if (!move(entry, target))
                return false;
            continue;
        }
        if (!isFolder(old))
            continue;
        // A folder of the old image stays only where something the project registered lies below it.
        if (::mkdir(target.c_str(), 0777) != 0)
            return fail(shownName(target), errno);
        const std::size_t before = m_moves.size();
        if (!carry(entry, target, all, kept))
            return false;
        if (m_moves.size() == before)
            ::rmdir(target.c_str());
    }
    return true;
}

bool ImageStaging::commit(bool replaceEarlier, const std::set<std::string>& keptFiles)
{
    if (m_folder.empty()) {
        m_placed = true;
        return true;
    }
    const std::string aside = path::join(m_folder, ".earlier");
    std::set<std::string> media;
    for (const std::string& name : entriesOf(m_folder)) {
        if (!earlierimage::isMediaFolderName(name))
            continue;
        const std::string staged = path::join(m_folder, name);
        const std::string target = path::join(m_output, name);
        media.insert(target);
        struct stat earlier {};
        if (::lstat(target.c_str(), &earlier) == 0) {
            if (!isFolder(earlier) || !carry(target, staged, !replaceEarlier, keptFiles)) {
                if (!isFolder(earlier))
                    fail(name, EEXIST);
                undo();
                return false;
            }
            if ((::mkdir(aside.c_str(), 0700) != 0 && errno != EEXIST) || !move(target, path::join(aside, name))) {
                fail(name, errno);
                undo();
                return false;
            }
        }
        if (!move(staged, target)) {
            undo();
            return false;
        }
    }
    m_moves.clear();
    m_placed = true;
    if (!replaceEarlier)
        return true;
    // The earlier image's media beyond the new one's keep only the project's own files.
    if (!earlierimage::removeOtherMedia(m_output, media, keptFiles)) {
        m_failure = "以前のイメージのファイルを削除できませんでした。";
        return false;
    }
    return true;
}

}  // namespace brisco
