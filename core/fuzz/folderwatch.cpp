/*
 * Turns inotify events on a folder tree into a set of changed file paths. inotify watches single
 * folders, so watchTree puts one watch on the root and on each folder below it, and m_folders maps
 * a watch number back to its folder. touched drains the queue and joins folder and event name;
 * when an event leaves the answer uncertain, it rebuilds the watches and returns nullopt.
 */
#include "core/fuzz/folderwatch.h"

#include <cerrno>
#include <sys/inotify.h>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr uint32_t EVENTS = IN_MODIFY | IN_ATTRIB | IN_CLOSE_WRITE | IN_CREATE | IN_DELETE | IN_MOVED_FROM |
                            IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF;

} // namespace

FolderWatch::FolderWatch(const fs::path& root) : m_root(root), m_fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
{
    if (m_fd < 0)
        throw std::system_error(errno, std::generic_category(), "inotify_init1");
    watchTree();
}

FolderWatch::~FolderWatch()
{
    ::close(m_fd);
}

void FolderWatch::watchTree()
{
    for (const auto& [wd, folder] : m_folders)
        ::inotify_rm_watch(m_fd, wd);
    m_folders.clear();
    // Drops events still queued under the old watch numbers, including the IN_IGNORED that each
    // removal queues, before new watches are added.
    forget();
    auto add = [this](const fs::path& folder) {
        const int wd = ::inotify_add_watch(m_fd, folder.c_str(), EVENTS | IN_ONLYDIR);
        if (wd < 0)
            throw std::system_error(errno, std::generic_category(), "inotify_add_watch " + folder.string());
        m_folders[wd] = folder;
    };
    add(m_root);
    for (const auto& entry : fs::recursive_directory_iterator(m_root))
        if (entry.is_directory())
            add(entry.path());
}

std::optional<std::set<fs::path>> FolderWatch::touched()
{
    std::set<fs::path> files;
    bool lost = false;
    alignas(inotify_event) char buffer[16384];
    for (;;) {
        const ssize_t length = ::read(m_fd, buffer, sizeof buffer);
        // The descriptor is non-blocking, so an empty queue ends the loop with -1 instead of
        // waiting.
        if (length <= 0)
            break;
        for (ssize_t at = 0; at < length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            if (event->mask & IN_IGNORED)
                continue;
            // A new folder has no watch yet, so files inside it could change unseen. The loop goes
            // on draining after such an event.
            if (event->mask & (IN_Q_OVERFLOW | IN_ISDIR | IN_DELETE_SELF | IN_MOVE_SELF)) {
                lost = true;
                continue;
            }
            auto folder = m_folders.find(event->wd);
            if (folder == m_folders.end() || event->len == 0) {
                lost = true;
                continue;
            }
            files.insert(folder->second / event->name);
        }
    }
    if (!lost)
        return files;
    watchTree();
    return std::nullopt;
}

void FolderWatch::forget()
{
    alignas(inotify_event) char buffer[16384];
    while (::read(m_fd, buffer, sizeof buffer) > 0) {
    }
}
