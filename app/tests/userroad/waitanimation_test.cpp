// The wait dialog that a long command shows: its animation goes on while the program's thread is
// blocked, as another client of the X display sees it. Two pictures of it at two moments are
// left beside the test binary (userroad-wait-animation-1.png, -2.png).

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QWidget>

#include <string>

#include "xserver.h"
#include "framework/kernel/waitdlgfactory.h"
#include "platform/mfc/canimatectrl.h"
#include "platform/mfc/widgetpeer.h"
#include "platform/win/window.h"

// Last: the X headers define macros that other headers' names would meet.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

constexpr int WAIT_ANIMATION = 1060;

// What another client of the display sees of a place on the screen.
QImage seenOnScreen(Display* display, const QRect& place)
{
    XImage* shot = XGetImage(display, DefaultRootWindow(display), place.x(), place.y(),
                             static_cast<unsigned>(place.width()), static_cast<unsigned>(place.height()), AllPlanes,
                             ZPixmap);
    if (!shot)
        return {};
    QImage image(place.size(), QImage::Format_RGB32);
    for (int y = 0; y < place.height(); ++y) {
        for (int x = 0; x < place.width(); ++x)
            image.setPixel(x, y, static_cast<QRgb>(XGetPixel(shot, x, y)) | 0xff000000u);
    }
    XDestroyImage(shot);
    return image;
}

TEST(WaitAnimation, theAnimationGoesOnWhileTheProgramsThreadIsBlocked)
{
    USERROAD_NEEDS_X_SERVER("another client's look is read from the X server");
    cWaitDialog* wait = WaitDlgFactory::getInstance()->createWaitDlg();
    wait->Show();
    HWND dialog = nullptr;
    for (HWND window : pelna::topLevelWindows()) {
        if (::IsWindowVisible(window) && pelna::windowText(window) == "Pelnaアシスト")
            dialog = window;
    }
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(pelna::mfc::waitUntilOnScreen(dialog, 10000));
    auto* animation = dynamic_cast<CAnimateCtrl*>(CWnd::FromHandlePermanent(::GetDlgItem(dialog, WAIT_ANIMATION)));
    ASSERT_NE(animation, nullptr);
    EXPECT_TRUE(animation->IsPlaying());
    QWidget* control = pelna::mfc::widgetOf(animation->GetSafeHwnd());
    ASSERT_NE(control, nullptr);
    const QRect place(control->mapToGlobal(QPoint(0, 0)), control->size());
    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);

    // From here this thread runs no event, as during a long command: it only waits for the
    // animation's frames and looks at the screen. A frame counted is on the screen; the frames
    // shown at the two looks are told apart unless a whole round of the ring passed between
    // them on a very slow machine, when the looks are taken again.
    QImage first;
    QImage second;
    bool apart = false;
    for (int attempt = 0; attempt < 3 && !apart; ++attempt) {
        const unsigned before = animation->framesShown();
        ASSERT_TRUE(animation->waitForFrames(before, 10000)) << "the animation makes frames";
        const unsigned from = animation->framesShown();
        first = seenOnScreen(display, place);
        // A frame being put during the look may be its frame: the second look waits for the
        // one after that.
        const unsigned seen = animation->framesShown();
        ASSERT_TRUE(animation->waitForFrames(seen + 1, 10000)) << "the animation goes on";
        second = seenOnScreen(display, place);
        apart = animation->framesShown() - from < 11;
    }
    XCloseDisplay(display);
    ASSERT_TRUE(apart);
    const std::string shots = std::string(PELNA_TEST_BINARY_DIR) + "/userroad-wait-animation-";
    first.save(QString::fromStdString(shots + "1.png"));
    second.save(QString::fromStdString(shots + "2.png"));
    EXPECT_FALSE(first.isNull());
    EXPECT_NE(first, second) << "another frame shows at the second look";
    EXPECT_TRUE(WaitDlgFactory::getInstance()->releaseWaitDlg(wait));
}

}  // namespace
