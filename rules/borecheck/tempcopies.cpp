/*
 * Keeps the copies of one check in a folder made by mkdtemp and records their paths, so that they
 * can be made writable and deleted together.
 */
#include "rules/borecheck/tempcopies.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "core/runtime/pelnacoreexception.h"
#include "framework/commands/filepreviewreciver.h"
#include "platform/win/files.h"

namespace borecheck {

TempCopies::TempCopies()
{
    // mkdtemp replaces the six X in place, so the buffer must be writable and holds the real
    // folder name afterwards.
    std::string pattern = veltro::FilePreViewReciver::getTempPath() + "borecheck-XXXXXX";
    if (!::mkdtemp(pattern.data()))
        throw brisco::PelnaCoreException();
    m_folder = pattern + "/";
}

TempCopies::~TempCopies()
{
    // With an error code remove_all reports failure without throwing, which a destructor must not
    // do.
    std::error_code ignored;
    std::filesystem::remove_all(m_folder, ignored);
}

std::string TempCopies::target(const std::string& name) const
{
    // "../a/B.XML" becomes "B.XML", while "a/" leaves an empty name; with ".." refused too, the
    // result stays inside the folder.
    const std::string base = std::filesystem::path(name).filename().string();
    if (base.empty() || base == "." || base == "..")
        return std::string();
    return m_folder + base;
}

std::string TempCopies::copy(const std::string& source, const std::string& name)
{
    const std::string to = target(name);
    if (to.empty() || !::CopyFile(source.c_str(), to.c_str(), FALSE))
        throw brisco::PelnaCoreException();
    m_copies.push_back(to);
    return to;
}

bool TempCopies::makeWritable()
{
    for (const std::string& path : m_copies)
        if (!::SetFileAttributes(path.c_str(), FILE_ATTRIBUTE_NORMAL))
            return false;
    return true;
}

void TempCopies::remove()
{
    for (const std::string& path : m_copies) {
        std::error_code error;
        // A copy that is already gone gives false without an error and is no failure.
        if (!std::filesystem::remove(path, error) && error)
            throw brisco::PelnaCoreException();
    }
    m_copies.clear();
}

std::string folderOf(const std::string& path)
{
    // Cuts at the last separator of either kind: "m\V200/A.XML" gives "m\V200".
    const std::size_t cut = path.find_last_of("/\\");
    return cut == std::string::npos ? path : path.substr(0, cut);
}

}  // namespace borecheck
