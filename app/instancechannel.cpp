/*
 * Passes a command line from a later start to the running instance over a Unix socket in a folder
 * of the user's own. The running instance calls listen, and a Qt notifier then calls accept
 * whenever a sender connects. The other start calls send, which writes the text and closes; that
 * close marks the end of the request. Both ends check that the other process belongs to the same
 * user.
 */
#include "app/instancechannel.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

#include <QSocketNotifier>

#include "platform/win/appdata.h"

namespace {

// The folder of the channel: made by this user, for this user alone. Anything else found
// under its name (another owner, wider rights, a link) is not used.
bool ownFolder(const std::string& folder, bool create)
{
    // A folder that already exists is no failure, since the check below judges it like a new one.
    // A sender passes false and so never creates it.
    if (create && ::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        return false;
    return pelna::isPrivateFolder(folder);
}

std::string folderOf(const std::string& runtime)
{
    // With runtime "/tmp/x" and user 1000 this is "/tmp/x/pelna-1000", and the socket lies in it
    // as "instance".
    return (runtime.empty() ? pelna::runtimeFolder() : runtime) + "/pelna-" + std::to_string(::geteuid());
}

bool addressOf(const std::string& path, sockaddr_un& address)
{
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    // One byte has to stay free for the final zero, which the memset has supplied: with Linux's
    // 108 bytes the longest path is 107.
    if (path.size() >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.c_str(), path.size());
    return true;
}

// The process at the other end runs as this user.
bool sameUser(int socket)
{
    ucred peer {};
    socklen_t size = sizeof peer;
    return ::getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == ::geteuid();
}

// Reads one request: everything up to the sender's end, within a second and the size limit.
bool readRequest(int socket, std::string& text)
{
    // One deadline for the whole request, not per read, so a sender that trickles its bytes cannot
    // hold up the caller for longer.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    char buffer[4096];
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return false;
        pollfd wait {socket, POLLIN, 0};
        const int ready = ::poll(&wait, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return false;
        const ssize_t got = ::recv(socket, buffer, sizeof buffer, 0);
        if (got < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (got < 0)
            return false;
        // The sender has closed, so the text is complete. An empty one is valid too: it comes from
        // a start without arguments.
        if (got == 0)
            return text.find('\0') == std::string::npos;
        text.append(buffer, static_cast<std::size_t>(got));
        if (text.size() > InstanceChannel::MAX_REQUEST)
            return false;
    }
}

}  // namespace

std::string InstanceChannel::socketPath(const std::string& runtime)
{
    return folderOf(runtime) + "/instance";
}

bool InstanceChannel::send(const std::string& request, int patienceMs, const std::string& runtime)
{
    if (request.size() > MAX_REQUEST || request.find('\0') != std::string::npos)
        return false;
    sockaddr_un address {};
    if (!addressOf(socketPath(runtime), address))
        return false;
    // The time is tested after an attempt, so even a patience of 0 makes one try.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(patienceMs);
    for (;;) {
        // The running instance may still be on its way to listening.
        if (ownFolder(folderOf(runtime), false)) {
            const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            if (socket < 0)
                return false;
            if (::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
                // Checked before the first byte goes out, so the line is not given to another
                // user's process. For an empty request this check alone decides the result.
                bool sent = sameUser(socket);
                for (std::size_t done = 0; sent && done < request.size();) {
                    // One call may take only part of the text, so done moves on by what was taken.
                    // MSG_NOSIGNAL turns a closed peer into an error instead of a signal that
                    // would end the process.
                    const ssize_t put = ::send(socket, request.data() + done, request.size() - done, MSG_NOSIGNAL);
                    if (put < 0 && errno == EINTR)
                        continue;
                    sent = put > 0;
                    if (sent)
                        done += static_cast<std::size_t>(put);
                }
                ::close(socket);
                // True means that the text was handed to the socket, not that the other instance
                // has read or run it.
                return sent;
            }
            // Saved first, because close may change errno.
            const int error = errno;
            ::close(socket);
            // No socket file yet, or one that nobody listens on, may pass as the other instance
            // starts up. Other errors are not waited out.
            if (error != ENOENT && error != ECONNREFUSED)
                return false;
        }
        if (std::chrono::steady_clock::now() >= until)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

InstanceChannel::InstanceChannel() = default;

InstanceChannel::~InstanceChannel()
{
    // The notifier has to stop watching the descriptor before it is closed. An object whose listen
    // failed has no socket and removes no file.
    m_notifier.reset();
    if (m_socket >= 0) {
        ::close(m_socket);
        ::unlink(m_path.c_str());
    }
}

bool InstanceChannel::listen(std::function<void(const std::string&)> received, const std::string& runtime)
{
    if (m_socket >= 0 || !ownFolder(folderOf(runtime), true))
        return false;
    const std::string path = socketPath(runtime);
    sockaddr_un address {};
    if (!addressOf(path, address))
        return false;
    // A socket left by an instance that died; only the instance holding the program's mutex
    // listens, so no live one is taken away.
    struct stat info {};
    // bind fails on a path that exists, so a leftover socket is removed first. Anything else under
    // the name is left alone and ends the call; lstat looks at a link itself, not at its target.
    if (::lstat(path.c_str(), &info) == 0 && (!S_ISSOCK(info.st_mode) || ::unlink(path.c_str()) != 0))
        return false;
    // Non-blocking, because accept() takes connections until none is left; a blocking socket would
    // stop the event loop there.
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (socket < 0)
        return false;
    if (::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 || ::listen(socket, 8) != 0) {
        ::close(socket);
        return false;
    }
    // The members are set only once the socket listens, so after a failure listen can be called
    // again.
    m_socket = socket;
    m_path = path;
    m_received = std::move(received);
    m_notifier = std::make_unique<QSocketNotifier>(socket, QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this] { accept(); });
    return true;
}

void InstanceChannel::accept()
{
    std::vector<std::string> requests;
    // Takes every waiting connection in one go. A request from another user, or one that is late,
    // too long or holds a zero byte, is dropped without an answer.
    for (;;) {
        const int peer = ::accept4(m_socket, nullptr, nullptr, SOCK_CLOEXEC);
        if (peer < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        std::string text;
        if (sameUser(peer) && readRequest(peer, text))
            requests.push_back(std::move(text));
        ::close(peer);
    }
    // Handed over only now: a request may open a window with an event loop of its own.
    for (const std::string& request : requests)
        m_received(request);
}
