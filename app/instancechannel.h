#pragma once
// How a second start of the program hands its command line to the running one: a local
// socket in a folder of the user's own, spoken only between processes of the same user.

#include <functional>
#include <memory>
#include <string>

class QSocketNotifier;

class InstanceChannel {
public:
    // The longest request taken; a command line is far shorter.
    static constexpr std::size_t MAX_REQUEST = 64 * 1024;

    // The socket the running instance listens on, inside a folder "pelna-<uid>" of `runtime`
    // (the user's runtime folder when empty).
    static std::string socketPath(const std::string& runtime = {});

    // Sends `request` to the running instance, waiting up to `patienceMs` for it to listen.
    // False when no instance of this user took it (nothing listens, the folder or the peer
    // belongs to someone else, the request is too long or holds a zero byte).
    static bool send(const std::string& request, int patienceMs = 2000, const std::string& runtime = {});

    InstanceChannel();
    ~InstanceChannel();
    InstanceChannel(const InstanceChannel&) = delete;
    InstanceChannel& operator=(const InstanceChannel&) = delete;

    // Listens for requests, each handed to `received` on the thread of the event loop. False
    // when the folder is not the user's own (mode, owner, a link) or the socket cannot be made.
    bool listen(std::function<void(const std::string&)> received, const std::string& runtime = {});
    bool listening() const { return m_socket >= 0; }

private:
    void accept();

    int m_socket = -1;
    std::string m_path;
    std::unique_ptr<QSocketNotifier> m_notifier;
    std::function<void(const std::string&)> m_received;
};
