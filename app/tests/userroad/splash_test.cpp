// The program's start as the user sees it: the splash window appears on the screen at once and
// shows its picture until the main window comes. Watched from a connection of its own to the X
// server, as another client on the desktop would, while the start blocks the program's thread.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <iostream>
#include <string>
#include <thread>

#include "programfixture.h"
#include "xserver.h"
#include "testreset/testshared.h"

// Last: the X headers define macros that other headers' names would meet.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

using Clock = std::chrono::steady_clock;

// The picture's own blue, as the program draws bitmap 141.
constexpr QRgb SPLASH_BLUE = 0xff1f4e79;

// What another client saw of the first top-level window that appeared during the start.
struct SplashSighting {
    double mappedAfter = -1;  // seconds from the start until it was viewable
    double paintedAfter = -1; // until it showed the picture's blue
    double nextAfter = -1;    // until another window (the main window) was viewable
    double lastSeen = -1;     // the last look that found it viewable
    bool paintedBeforeNext = false; // it showed the picture at a look before the main window came
    QImage picture;           // the last look at it
    // The decorations it asks the window manager for (_MOTIF_WM_HINTS): -1 when it sets none,
    // which gives it the manager's full frame.
    long decorations = -1;
};

class SplashWatch {
public:
    SplashWatch()
    {
        m_thread = std::thread([this] { watch(); });
    }
    ~SplashWatch() { stop(); }
    SplashWatch(const SplashWatch&) = delete;
    SplashWatch& operator=(const SplashWatch&) = delete;

    // Whether a look has found the main window on the screen.
    bool nextCame() const { return m_nextCame; }

    SplashSighting stop()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        return m_seen;
    }

private:
    void watch()
    {
        Display* display = XOpenDisplay(nullptr);
        if (!display)
            return;
        const Clock::time_point started = Clock::now();
        const Window root = DefaultRootWindow(display);
        const int screenWidth = DisplayWidth(display, DefaultScreen(display));
        const int screenHeight = DisplayHeight(display, DefaultScreen(display));
        while (!m_stop && m_seen.nextAfter < 0 && Clock::now() - started < std::chrono::seconds(60)) {
            const double now = std::chrono::duration<double>(Clock::now() - started).count();
            Window rootReturn = 0;
            Window parent = 0;
            Window* children = nullptr;
            unsigned count = 0;
            if (XQueryTree(display, root, &rootReturn, &parent, &children, &count)) {
                for (unsigned i = 0; i < count; ++i) {
                    XWindowAttributes attributes{};
                    if (!XGetWindowAttributes(display, children[i], &attributes) ||
                        attributes.map_state != IsViewable || attributes.width < 100 || attributes.height < 100)
                        continue;
                    if (m_seen.mappedAfter < 0) {
                        m_seen.mappedAfter = now;
                        m_first = children[i];
                        m_seen.decorations = decorationsOf(display, m_first);
                    }
                    if (children[i] != m_first) {
                        if (m_seen.nextAfter < 0)
                            m_seen.nextAfter = now;
                        continue;
                    }
                    m_seen.lastSeen = now;
                    if (m_seen.paintedAfter >= 0)
                        continue;
                    look(display, root, attributes, screenWidth, screenHeight, now);
                    if (m_seen.paintedAfter >= 0 && m_seen.nextAfter < 0)
                        m_seen.paintedBeforeNext = true;
                }
                if (m_seen.nextAfter >= 0)
                    m_nextCame = true;
                if (children)
                    XFree(children);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        XCloseDisplay(display);
    }

    static long decorationsOf(Display* display, Window window)
    {
        const Atom hints = XInternAtom(display, "_MOTIF_WM_HINTS", True);
        if (hints == None)
            return -1;
        Atom type = None;
        int format = 0;
        unsigned long count = 0;
        unsigned long after = 0;
        unsigned char* data = nullptr;
        long decorations = -1;
        if (XGetWindowProperty(display, window, hints, 0, 5, False, AnyPropertyType, &type, &format, &count, &after,
                               &data) == Success &&
            data && format == 32 && count >= 3) {
            const auto* values = reinterpret_cast<const long*>(data);
            // Flag 2: the decorations field is set.
            if (values[0] & 2)
                decorations = values[2];
        }
        if (data)
            XFree(data);
        return decorations;
    }

    // The window's pixels as the screen shows them, read from the root window, which is always
    // viewable (a window of its own might not be yet).
    void look(Display* display, Window root, const XWindowAttributes& window, int screenWidth, int screenHeight,
              double now)
    {
        const int left = std::max(window.x, 0);
        const int top = std::max(window.y, 0);
        const int width = std::min(window.x + window.width + 2 * window.border_width, screenWidth) - left;
        const int height = std::min(window.y + window.height + 2 * window.border_width, screenHeight) - top;
        if (width <= 20 || height <= 20)
            return;
        XImage* image = XGetImage(display, root, left, top, static_cast<unsigned>(width), static_cast<unsigned>(height),
                                  AllPlanes, ZPixmap);
        if (!image)
            return;
        QImage picture(width, height, QImage::Format_RGB32);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x)
                picture.setPixel(x, y, static_cast<QRgb>(XGetPixel(image, x, y)) | 0xff000000);
        }
        XDestroyImage(image);
        m_seen.picture = picture;
        if (picture.pixel(12, 12) == SPLASH_BLUE)
            m_seen.paintedAfter = now;
    }

    Window m_first = 0;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_nextCame{false};
    SplashSighting m_seen;
    std::thread m_thread;
};

class ProgramStart : public apptest::ProgramTest {
protected:
    void SetUp() override { makeHome("/tmp/pelna-splash-XXXXXX"); }
    void TearDown() override
    {
        ProgramTest::TearDown();
        // Closing the frame asked the application to quit; a run of its own loop clears that for
        // the next test's program.
        QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
    }
};

TEST_F(ProgramStart, theSplashIsOnTheScreenWithItsPictureAtOnceAndStaysUntilTheMainWindowComes)
{
    USERROAD_NEEDS_X_SERVER("only a real X server maps windows");
    SplashWatch watch;
    ASSERT_NO_FATAL_FAILURE(startProgram());
    // The watch looks on until it has seen the main window, however slow this machine is now.
    pelnatest::awaitUntil([&] { return watch.nextCame(); }, [] { QCoreApplication::processEvents(); });
    const SplashSighting seen = watch.stop();
    ASSERT_GE(seen.mappedAfter, 0) << "no window was on the screen during the start";
    seen.picture.save(QStringLiteral(PELNA_TEST_BINARY_DIR "/userroad-splash.png"));
    std::cout << "splash mapped after " << seen.mappedAfter << " s, painted after " << seen.paintedAfter
              << " s, last seen after " << seen.lastSeen << " s, main window after " << seen.nextAfter << " s\n";
    // How soon after the start depends on the machine's load (the frame loaded before it pays
    // for the toolkit's and the fonts' first use): the printed times say. What holds anywhere,
    // in the order of the looks: the splash is the first window, it shows its picture while the
    // start goes on, and it is on the screen for the start's wait, not after it.
    ASSERT_GE(seen.paintedAfter, 0) << "the splash never showed its picture";
    EXPECT_TRUE(seen.paintedBeforeNext) << "the splash showed its picture only once the main window was there";
    // A splash has no title bar nor frame: it asks the window manager for no decorations.
    EXPECT_EQ(seen.decorations, 0) << "the splash asks for the window manager's frame";
    // Bitmap 141 is 372 × 240 pixels; the window takes its size.
    EXPECT_NEAR(seen.picture.width(), 372, 4);
    EXPECT_NEAR(seen.picture.height(), 240, 4);
    // It stays for the start's wait, until the main window comes.
    ASSERT_GE(seen.nextAfter, 0) << "the main window never came";
    EXPECT_GE(seen.lastSeen, seen.paintedAfter);
    EXPECT_LT(seen.nextAfter - seen.lastSeen, 0.5) << "the splash went " << seen.nextAfter - seen.lastSeen
                                                   << " s before the main window came";
    // Once the main window is there the splash is gone.
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->isVisible()) {
            EXPECT_NE(top->size(), seen.picture.size()) << "a window of the splash's size is still shown";
        }
    }
}

}  // namespace
