#include "core/rules/mediumfiles.h"

#include <algorithm>
#include <dirent.h>
#include <sys/stat.h>

#include "platform/text/cp932.h"
#include "platform/win/path.h"

namespace brisco::mediumfiles {

namespace path = pelna::path;

bool listFolder(const std::string& folder, std::vector<std::pair<std::string, bool>>& entries,
                std::vector<std::string>* left)
{
    DIR* dir = folder.empty() ? nullptr : ::opendir(folder.c_str());
    if (!dir)
        return false;
    while (dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        // The entry tells its kind on most file systems; the others are asked without following links.
        if (entry->d_type == DT_REG || entry->d_type == DT_DIR) {
            entries.emplace_back(name, entry->d_type == DT_DIR);
            continue;
        }
        struct stat status {};
        if (entry->d_type == DT_UNKNOWN && ::lstat(path::join(folder, name).c_str(), &status) == 0 &&
            (S_ISREG(status.st_mode) || S_ISDIR(status.st_mode)))
            entries.emplace_back(name, S_ISDIR(status.st_mode));
        else if (left)
            left->push_back(name);
    }
    ::closedir(dir);
    return true;
}

namespace {

// The entry of `folder` that `part` names in another case: of several spellings of one name the
// first plain one in byte order, whatever the listing order; else, when `links`, a link or other
// entry. "" when none.
std::string otherCase(const std::string& folder, const std::string& part, bool links)
{
    std::vector<std::pair<std::string, bool>> entries;
    std::vector<std::string> left;
    if (!listFolder(folder, entries, &left))
        return std::string();
    std::string found;
    for (const auto& entry : entries) {
        if (entry.first.size() == part.size() && cp932::equalsNoCase(entry.first, part) &&
            (found.empty() || entry.first < found))
            found = entry.first;
    }
    for (const std::string& name : left) {
        if (!found.empty() || !links)
            break;
        if (name.size() == part.size() && cp932::equalsNoCase(name, part))
            found = name;
    }
    return found;
}

}  // namespace

std::string locate(const std::string& folder, const std::string& relative)
{
    const std::string target = folder.empty() ? std::string() : path::inside(folder, relative);
    if (target.empty())
        return std::string();
    std::string current = folder;
    // The folder may be given with its separator at the end ("<medium>/"): the rest starts after
    // the separators, never inside the first name.
    std::string rest = target.substr(std::min(target.size(), target.find_first_not_of('/', folder.size())));
    while (!rest.empty()) {
        const std::size_t cut = rest.find('/');
        const std::string part = rest.substr(0, cut);
        rest = cut == std::string::npos ? std::string() : rest.substr(cut + 1);
        struct stat status {};
        if (::lstat(path::join(current, part).c_str(), &status) == 0) {
            if (!S_ISREG(status.st_mode) && !S_ISDIR(status.st_mode))
                return std::string();
            current = path::join(current, part);
            continue;
        }
        const std::string found = otherCase(current, part, false);
        if (found.empty())
            return std::string();
        current = path::join(current, found);
    }
    return current;
}

namespace {

// The walk of linkOnTheWay() over `target`, a path below `folder`, each name matched as locate()
// matches it, and links too without regard to case; it ends at the first name that is missing.
std::string linkBelow(const std::string& folder, const std::string& target)
{
    std::string current = folder;
    std::string rest = target.substr(folder.size());
    while (!rest.empty()) {
        const std::size_t from = rest.find_first_not_of('/');
        if (from == std::string::npos)
            break;
        const std::size_t cut = rest.find('/', from);
        const std::string part = rest.substr(from, cut - from);
        rest = cut == std::string::npos ? std::string() : rest.substr(cut);
        struct stat status {};
        if (::lstat(path::join(current, part).c_str(), &status) != 0) {
            const std::string spelled = otherCase(current, part, true);
            if (spelled.empty() || ::lstat(path::join(current, spelled).c_str(), &status) != 0)
                break;
            current = path::join(current, spelled);
        } else {
            current = path::join(current, part);
        }
        if (!S_ISREG(status.st_mode) && !S_ISDIR(status.st_mode))
            return current;
    }
    return std::string();
}

}  // namespace

std::string missingPath(const std::string& folder, const std::string& relative)
{
    const std::string named = folder.empty() ? std::string() : path::inside(folder, relative);
    struct stat status {};
    if (named.empty() || ::lstat(named.c_str(), &status) == 0)
        return std::string();
    return linkBelow(folder, named).empty() ? named : std::string();
}

std::string linkOnTheWay(const std::string& folder, const std::string& relative)
{
    const std::string target = folder.empty() ? std::string() : path::inside(folder, relative);
    return target.empty() ? std::string() : linkBelow(folder, target);
}

bool isOneName(const std::string& name)
{
    return name != "." && name != ".." && name.find('/') == std::string::npos && name.find('\\') == std::string::npos;
}

std::string folderOrName(const std::string& folder, const std::string& name)
{
    if (folder.empty())
        return std::string();
    const std::string located = locate(folder, name);
    if (!located.empty())
        return located;
    const std::string named = path::inside(folder, name);
    return named.empty() || !linkBelow(folder, named).empty() ? std::string() : named;
}

}  // namespace brisco::mediumfiles
