/*
 * Runs a second process and plays the user's part in a drag out of its window. The constructor
 * spawns the process with two pipes: its standard output comes back as lines of single words, and
 * its standard input is held open for as long as the object lives. begin, moveTo and release,
 * called in that order, fake pointer events on a separate X connection, and waitFor collects the
 * answering words in m_said. If any step of the setup fails, available() stays false and the three
 * calls do nothing.
 */
#include "otherprogramdrag.h"


#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "serverkeys.h"
#include "userhands.h"

extern char** environ;

namespace userroad {

namespace {

Display* displayOf(void* display) { return static_cast<Display*>(display); }

}  // namespace

OtherProgramDrag::OtherProgramDrag(QPoint at, const std::vector<std::string>& files) : m_at(at)
{
    m_display = openTestExtension();
    if (!m_display)
        return;
    int pipe[2];
    int input[2];
    // Close-on-exec keeps these descriptors out of the child; the dup2 actions below make copies
    // without that flag, so only its standard input and output survive the exec. If the child
    // inherited input[1], closing m_input would never give it the end of its input.
    if (::pipe2(pipe, O_CLOEXEC) != 0)
        return;
    if (::pipe2(input, O_CLOEXEC) != 0) {
        ::close(pipe[0]);
        ::close(pipe[1]);
        return;
    }
    std::vector<std::string> arguments{PELNA_URIDRAG, std::to_string(at.x()), std::to_string(at.y())};
    arguments.insert(arguments.end(), files.begin(), files.end());
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    // argv points into the strings of `arguments`, which must not change from here until the
    // spawn; posix_spawn needs the closing null.
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    if (posix_spawn(&m_child, PELNA_URIDRAG, &actions, nullptr, argv.data(), environ) != 0)
        m_child = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe[1]);
    ::close(input[0]);
    // Made non-blocking below, as the read loop in waitFor would otherwise hang once the pipe is
    // empty.
    m_output = pipe[0];
    m_input = input[1];
    ::fcntl(m_output, F_SETFL, O_NONBLOCK);
    m_shown = m_child > 0 && !waitFor({"shown"}).empty();
}

OtherProgramDrag::~OtherProgramDrag()
{
    if (m_display) {
        XTestFakeButtonEvent(displayOf(m_display), 1, False, CurrentTime);
        XFlush(displayOf(m_display));
    }
    // Its standard input closed, the other program ends; one whose drag never ended is ended
    // by its own id.
    if (m_input >= 0)
        ::close(m_input);
    if (m_child > 0) {
        if (m_said.find("dropped\n") == std::string::npos && m_said.find("refused\n") == std::string::npos)
            ::kill(m_child, SIGTERM);
        int status = 0;
        ::waitpid(m_child, &status, 0);
    }
    if (m_output >= 0)
        ::close(m_output);
    if (m_display)
        XCloseDisplay(displayOf(m_display));
}

// m_said keeps all the output since the start, so a word said before the call is found at once.
// The newline is part of the search, so a word cut in two by a read counts only when its line is
// complete. An empty answer means the wait ran out.
std::string OtherProgramDrag::waitFor(const std::vector<std::string>& words)
{
    std::string heard;
    UserHands::waitUntil([&] {
        char buffer[256];
        ssize_t got = 0;
        while ((got = ::read(m_output, buffer, sizeof buffer)) > 0)
            m_said.append(buffer, static_cast<std::size_t>(got));
        for (const std::string& word : words) {
            if (m_said.find(word + "\n") != std::string::npos)
                heard = word;
        }
        return !heard.empty();
    }, 15000);
    return heard;
}

bool OtherProgramDrag::begin()
{
    if (!available())
        return false;
    Display* display = displayOf(m_display);
    // A point inside the window, off its corner: a window at (100, 100) is pressed at (124, 124).
    // The button stays down until release or the destructor.
    m_pointer = m_at + QPoint(24, 24);
    XTestFakeMotionEvent(display, -1, m_pointer.x(), m_pointer.y(), CurrentTime);
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XFlush(display);
    return !waitFor({"dragging"}).empty();
}

void OtherProgramDrag::moveTo(QPoint global)
{
    if (!available())
        return;
    Display* display = displayOf(m_display);
    // Near the point first, then on it: the target is entered and then told the position.
    for (const QPoint step : {global - QPoint(6, 0), global}) {
        m_pointer = step;
        XTestFakeMotionEvent(display, -1, m_pointer.x(), m_pointer.y(), CurrentTime);
    }
    XFlush(display);
}

std::string OtherProgramDrag::release()
{
    if (!available())
        return {};
    Display* display = displayOf(m_display);
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XFlush(display);
    return waitFor({"dropped", "refused"});
}

}  // namespace userroad
