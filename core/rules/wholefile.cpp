/*
 * Replaces small files as a whole and packs lists of strings into them. write() fills a neighbour
 * file, syncs it, renames it over the target and then syncs the folder, so a reader finds the old
 * or the new content and no mixture. addField() and fields() are the two directions of one format,
 * while read() takes a file back under a size limit.
 */
#include "core/rules/wholefile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/win/path.h"

namespace brisco::wholefile {

namespace {

constexpr char FIELD_END = '\0';

}  // namespace

bool syncFolder(const std::string& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    // close may overwrite errno, so the value left by fsync is put back for the caller.
    const int error = errno;
    ::close(fd);
    errno = error;
    return synced;
}

bool write(const std::string& file, const std::string& bytes)
{
    const std::string writing = file + ".new";
    // O_TRUNC clears what an interrupted write left under this name; O_NOFOLLOW refuses a link
    // standing there.
    const int fd = ::open(writing.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return false;
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t wrote = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0)
            break;
        done += static_cast<std::size_t>(wrote);
    }
    // The data must reach the disk before the rename; otherwise a crash could leave the new name
    // on incomplete content.
    const bool whole = done == bytes.size() && ::fsync(fd) == 0;
    const int error = errno;
    ::close(fd);
    if (!whole || ::rename(writing.c_str(), file.c_str()) != 0) {
        // The cause is either the failed write or sync, or the rename; it is saved because unlink
        // may change errno.
        const int failed = whole ? errno : error;
        ::unlink(writing.c_str());
        errno = failed;
        return false;
    }
    return syncFolder(pelna::path::parent(file));
}

void addField(std::string& text, const std::string& value)
{
    // A value must not contain a NUL itself, or fields() would split it in two.
    text.append(value).push_back(FIELD_END);
}

bool fields(const std::string& text, std::vector<std::string>& out)
{
    out.clear();
    std::size_t at = 0;
    for (std::size_t end; (end = text.find(FIELD_END, at)) != std::string::npos; at = end + 1)
        out.push_back(text.substr(at, end - at));
    // "a\0b\0" gives a and b and true; "a\0b" gives only a and false. Empty text is true with no
    // fields.
    return at == text.size();
}

std::vector<std::string> namesIn(const std::string& folder)
{
    std::vector<std::string> names;
    DIR* dir = folder.empty() ? nullptr : ::opendir(folder.c_str());
    if (dir == nullptr)
        return names;
    while (dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..")
            names.push_back(name);
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end());
    return names;
}

bool read(const std::string& file, std::size_t limit, std::string& bytes)
{
    // O_NONBLOCK keeps the open from waiting on a pipe without a writer; the fstat test then
    // rejects it.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0)
        return false;
    struct stat status {};
    bool ok = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && static_cast<std::size_t>(status.st_size) <= limit;
    bytes.clear();
    char buffer[65536];
    while (ok) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            ok = got == 0;
            break;
        }
        bytes.append(buffer, static_cast<std::size_t>(got));
        // The file may grow after fstat, so the limit is tested again on what was really read;
        // exactly `limit` bytes still pass.
        ok = bytes.size() <= limit;
    }
    ::close(fd);
    return ok;
}

}  // namespace brisco::wholefile
