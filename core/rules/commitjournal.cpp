#include "core/rules/commitjournal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <iterator>
#include <set>

#include "platform/win/path.h"

namespace brisco {

namespace {

constexpr const char* JOURNAL_HEAD = "pelna image commit 1";
// Paths may hold any byte but NUL: each field ends with one.
constexpr char FIELD_END = '\0';

bool standsAt(const std::string& path)
{
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0;
}

bool syncEntry(const std::string& path, int flags)
{
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    const int error = errno;
    ::close(fd);
    errno = error;
    return synced;
}

// A path relative to the folder, that stays in it: no empty, "." or ".." part.
bool staysBelow(const std::string& relative)
{
    if (relative.empty() || relative.front() == '/')
        return false;
    for (std::size_t at = 0; at <= relative.size();) {
        const std::size_t end = std::min(relative.find('/', at), relative.size());
        const std::string part = relative.substr(at, end - at);
        if (part.empty() || part == "." || part == "..")
            return false;
        at = end + 1;
    }
    return true;
}

// Whether `path`, below `root`, reaches its last part through no link.
bool noLinkOnTheWay(const std::string& root, const std::string& path)
{
    for (std::size_t at = path.find('/', root.size() + 1); at != std::string::npos; at = path.find('/', at + 1)) {
        struct stat status {};
        if (::lstat(path.substr(0, at).c_str(), &status) == 0 && S_ISLNK(status.st_mode))
            return false;
    }
    return true;
}

bool stripRoot(const std::string& root, std::string& path)
{
    if (path.size() <= root.size() + 1 || path.compare(0, root.size(), root) != 0 || path[root.size()] != '/')
        return false;
    path.erase(0, root.size() + 1);
    return true;
}

}  // namespace

bool CommitJournal::relativeTo(const std::string& root)
{
    for (Step& step : steps) {
        if ((!step.makeFolder && !stripRoot(root, step.from)) || !stripRoot(root, step.to))
            return false;
    }
    for (auto& move : kept) {
        if (!stripRoot(root, move.second))
            return false;
    }
    return keptFolder.empty() || stripRoot(root, keptFolder);
}

CommitJournal CommitJournal::under(const std::string& root) const
{
    CommitJournal placed = *this;
    const auto below = [&root](std::string& path) {
        if (!path.empty())
            path = pelna::path::join(root, path);
    };
    for (Step& step : placed.steps) {
        below(step.from);
        below(step.to);
    }
    for (auto& move : placed.kept)
        below(move.second);
    below(placed.keptFolder);
    return placed;
}

bool CommitJournal::write(const std::string& file) const
{
    std::string text = std::string(JOURNAL_HEAD) + FIELD_END;
    const auto field = [&text](const std::string& value) { text.append(value).push_back(FIELD_END); };
    for (const Step& step : steps) {
        field(step.makeFolder ? "D" : "R");
        field(step.from);
        field(step.to);
    }
    field("K");
    field(keptFolder);
    for (const auto& [registered, now] : kept) {
        field(registered);
        field(now);
    }
    const std::string writing = file + ".new";
    const int fd = ::open(writing.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t wrote = ::write(fd, text.data() + done, text.size() - done);
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0)
            break;
        done += static_cast<std::size_t>(wrote);
    }
    const bool whole = done == text.size() && ::fsync(fd) == 0;
    const int error = errno;
    ::close(fd);
    if (!whole || ::rename(writing.c_str(), file.c_str()) != 0) {
        const int failed = whole ? errno : error;
        ::unlink(writing.c_str());
        errno = failed;
        return false;
    }
    return syncEntry(pelna::path::parent(file), O_RDONLY | O_DIRECTORY);
}

bool CommitJournal::read(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in.is_open())
        return false;
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::vector<std::string> fields;
    std::size_t at = 0;
    for (std::size_t end; (end = text.find(FIELD_END, at)) != std::string::npos; at = end + 1)
        fields.push_back(text.substr(at, end - at));
    if (at != text.size() || fields.empty() || fields.front() != JOURNAL_HEAD)
        return false;
    steps.clear();
    kept.clear();
    std::size_t next = 1;
    while (next + 2 < fields.size() && fields[next] != "K") {
        const bool folder = fields[next] == "D";
        if ((!folder && fields[next] != "R") || (folder != fields[next + 1].empty()) ||
            (!folder && !staysBelow(fields[next + 1])) || !staysBelow(fields[next + 2]))
            return false;
        steps.push_back({folder, fields[next + 1], fields[next + 2]});
        next += 3;
    }
    if (next + 1 >= fields.size() || fields[next] != "K" || (fields.size() - next) % 2 != 0)
        return false;
    keptFolder = fields[next + 1];
    if (!keptFolder.empty() && !staysBelow(keptFolder))
        return false;
    for (next += 2; next + 1 < fields.size(); next += 2) {
        if (!staysBelow(fields[next + 1]))
            return false;
        kept.emplace_back(fields[next], fields[next + 1]);
    }
    return true;
}

bool CommitJournal::undo(const std::string& root) const
{
    bool whole = true;
    for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
        if (!noLinkOnTheWay(root, step->to) || (!step->makeFolder && !noLinkOnTheWay(root, step->from))) {
            whole = false;
            continue;
        }
        if (step->makeFolder)
            ::rmdir(step->to.c_str());
        else if (!standsAt(step->from) && standsAt(step->to) && ::rename(step->to.c_str(), step->from.c_str()) != 0)
            whole = false;
    }
    return whole;
}

void CommitJournal::syncFolders() const
{
    std::set<std::string> folders;
    for (const Step& step : steps) {
        folders.insert(pelna::path::parent(step.to));
        if (!step.makeFolder)
            folders.insert(pelna::path::parent(step.from));
    }
    for (const std::string& folder : folders)
        syncEntry(folder, O_RDONLY | O_DIRECTORY);
}

}  // namespace brisco
