/*
 * Runs the page-text program as a child process and turns what it writes into a pipe back into
 * pages. After the start, readPdfPages loops: it asks for a stop, polls the pipe, appends what
 * came to a buffer and lets takeMessages consume the complete messages. PageTextChild owns the
 * process and the read end, so each return after the start also ends the child. Success rests on
 * the closing "D" line and an empty buffer, not on the child's exit status.
 */
#include "addins/origcheck/pdfpagetexts.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

extern char** environ;

namespace OrgCheck {

namespace {

// The longest wait for output before the stop is asked again.
constexpr int POLL_MILLISECONDS = 50;

// The running program and the read end of its output; ended and waited for when left.
class PageTextChild {
public:
    PageTextChild(pid_t pid, int output) : m_pid(pid), m_output(output) {}
    ~PageTextChild()
    {
        ::kill(m_pid, SIGKILL);
        // Waiting after the kill keeps the ended process from staying behind as a zombie; a wait
        // broken by a signal is repeated.
        int status = 0;
        while (::waitpid(m_pid, &status, 0) < 0 && errno == EINTR) {
        }
        ::close(m_output);
    }
    // A copy would kill the same process and close the same descriptor a second time.
    PageTextChild(const PageTextChild&) = delete;
    PageTextChild& operator=(const PageTextChild&) = delete;

    int output() const { return m_output; }

private:
    pid_t m_pid;
    int m_output;
};

// Takes the complete messages at the front of `buffer`; false at a message it does not know.
bool takeMessages(std::string& buffer, int& page, bool& done, bool& encrypted,
                  const std::function<void(int, const std::string&)>& onPage)
{
    for (;;) {
        const std::size_t end = buffer.find('\n');
        if (end == std::string::npos)
            return true;
        if (buffer.compare(0, end, "E") == 0 || buffer.compare(0, end, "D") == 0) {
            (buffer[0] == 'E' ? encrypted : done) = true;
            buffer.erase(0, end + 1);
            continue;
        }
        if (buffer.compare(0, 2, "P ") != 0)
            return false;
        char* last = nullptr;
        const unsigned long long size = std::strtoull(buffer.c_str() + 2, &last, 10);
        // The digits must run right up to the line end: "P 3" is taken as 3, while "P 3x" is
        // refused.
        if (last != buffer.c_str() + end)
            return false;
        // Counts the bytes behind the header line. For "P 3\nab" end is 3 and 6 - 3 - 1 = 2, fewer
        // than 3, so the message stays in the buffer untouched until more arrives.
        if (buffer.size() - end - 1 < size)
            return true;
        onPage(++page, buffer.substr(end + 1, size));
        buffer.erase(0, end + 1 + size);
    }
}

}  // namespace

std::string pageTextProgram()
{
    // The address of this very function tells which loaded module holds it.
    Dl_info module {};
    if (::dladdr(reinterpret_cast<void*>(&pageTextProgram), &module) == 0 || !module.dli_fname)
        return std::string();
    // The add-in may be loaded through a link to its installed file (the tests' application
    // folders link it): the program stands beside that file's folder.
    std::error_code error;
    const std::filesystem::path installed = std::filesystem::canonical(module.dli_fname, error);
    if (error)
        return std::string();
    // An add-in at /app/ADDIN/origcheck.so gives /app/origcheck-pagetext.
    return (installed.parent_path().parent_path() / "origcheck-pagetext").string();
}

PdfRead readPdfPages(const std::string& path, const std::function<bool()>& stop,
                     const std::function<void(int, const std::string&)>& onPage, const std::string& program)
{
    if (stop && stop())
        return PdfRead::STOPPED;
    int ends[2];
    // Close-on-exec keeps both pipe ends out of the program; the dup2 action below gives it the
    // write end as standard output, and that duplicate stays open.
    if (program.empty() || ::pipe2(ends, O_CLOEXEC) != 0)
        return PdfRead::UNREADABLE;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    // The argument array takes writable strings, so the constant ones are copied.
    std::string programArgument = program;
    std::string pathArgument = path;
    char* arguments[] = {programArgument.data(), pathArgument.data(), nullptr};
    pid_t pid = 0;
    const int spawned = ::posix_spawn(&pid, program.c_str(), &actions, nullptr, arguments, environ);
    // Once the start was tried, the parent gives up its own write end too. Were it kept open, the
    // read below would not see the end of the output when the program exits.
    posix_spawn_file_actions_destroy(&actions);
    ::close(ends[1]);
    if (spawned != 0) {
        ::close(ends[0]);
        return PdfRead::UNREADABLE;
    }
    const PageTextChild child(pid, ends[0]);
    std::string buffer;
    std::vector<char> chunk(1 << 16);
    int page = 0;
    bool done = false;
    bool encrypted = false;
    for (;;) {
        if (stop && stop())
            return PdfRead::STOPPED;
        pollfd ready {child.output(), POLLIN, 0};
        const int polled = ::poll(&ready, 1, POLL_MILLISECONDS);
        if (polled == 0 || (polled < 0 && errno == EINTR))
            continue;
        const ssize_t got = polled < 0 ? -1 : ::read(child.output(), chunk.data(), chunk.size());
        if (got < 0 && errno == EINTR)
            continue;
        // 0 is the end of the output; a failed poll or read leaves the loop as well, and the check
        // after it decides what the reading was worth.
        if (got <= 0)
            break;
        buffer.append(chunk.data(), static_cast<std::size_t>(got));
        if (!takeMessages(buffer, page, done, encrypted, onPage))
            return PdfRead::UNREADABLE;
    }
    if (encrypted)
        return PdfRead::ENCRYPTED;
    // An output cut short fails one of the two tests: either "D" has not come, or half a message
    // is left in the buffer.
    return done && buffer.empty() ? PdfRead::READ : PdfRead::UNREADABLE;
}

}  // namespace OrgCheck
