// The flat icon button as the pointer moves over it: no frame at rest, a raised frame while the
// pointer is over it, gone once it leaves, and none for a drag that began outside the button;
// page 7's buttons with their icon and caption together, pressed, disabled and in push style.

#include <gtest/gtest.h>

#include <QApplication>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include "addins/survwizard/wizardcontrols.h"
#include "platform/mfc/cframewnd.h"
#include "platform/mfc/cgdiobject.h"
#include "platform/mfc/controlstyles.h"
#include "platform/mfc/widgetpeer.h"
#include "platform/win/window.h"

namespace {

// Moves the pointer through the top-level window and not the button, so Qt itself works out when
// the button is entered or left. The look is then judged from the pixels of a grabbed picture.
class FlatButton : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.Create(nullptr, "ボタン"));
        frame.SetWindowPos(nullptr, 0, 0, 300, 200, SWP_NOZORDER);
        frame.ShowWindow(SW_SHOW);
        // As the sheet makes its help button.
        ASSERT_TRUE(button.Create("?", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(100, 60, 160, 90), &frame, 57670));
        button.setCaption("?");
        frame.SetFocus();
        // The native window handle exists only once the frame has been shown, so this must follow
        // ShowWindow.
        top = pelna::mfc::widgetOf(frame.m_hWnd)->windowHandle();
        ASSERT_NE(top, nullptr);
        QTest::qWait(20);
    }
    void TearDown() override
    {
        button.DestroyWindow();
        frame.DestroyWindow();
        QApplication::processEvents();
    }

    QWidget* widget() { return pelna::mfc::widgetOf(button.GetSafeHwnd()); }
    // The point of the button's widget in the top-level window.
    QPoint onButton() { return widget()->mapTo(widget()->window(), widget()->rect().center()); }
    // Forty pixels left of the button, which starts at x = 100, so the point is still inside the
    // frame window.
    QPoint beside() { return widget()->mapTo(widget()->window(), QPoint(-40, 10)); }

    // The raised frame's light top edge against the face just below it.
    bool framed(const char* name)
    {
        // Pending paint and pointer events come first, so the picture shows the current state. It
        // is also saved in the test's build folder, to be looked at when a check fails.
        QApplication::processEvents();
        const QImage image = widget()->grab().toImage();
        image.save(QStringLiteral(PELNA_TEST_BINARY_DIR "/") + QString::fromLatin1(name));
        // In the middle column a flat button has the same face colour in rows 0 and 1; a raised
        // frame puts its light edge in row 0 only.
        return image.pixel(image.width() / 2, 0) != image.pixel(image.width() / 2, 1);
    }

    CFrameWnd frame;
    SurveyOp01::CFlatButton button;
    QWindow* top = nullptr;
};

TEST_F(FlatButton, thePointerOverTheButtonRaisesItsFrameAndLeavingTakesItAway)
{
    QTest::mouseMove(top, beside());
    EXPECT_FALSE(framed("flatbutton-rest.png")) << "flat at rest";
    QTest::mouseMove(top, onButton());
    // Lets the event loop run for 20 ms, so that the enter event reaches the button before its
    // state is read.
    QTest::qWait(20);
    EXPECT_TRUE(button.isHover());
    EXPECT_TRUE(framed("flatbutton-hover.png")) << "a raised frame under the pointer";
    QTest::mouseMove(top, beside());
    QTest::qWait(20);
    EXPECT_FALSE(button.isHover());
    EXPECT_FALSE(framed("flatbutton-left.png")) << "the frame goes with the pointer";
}

// While a mouse button is held, the pointer belongs to the widget where the press began, so
// passing over this button must not count as hovering.
TEST_F(FlatButton, aDragThatBeganOutsideTheButtonDoesNotLightIt)
{
    QTest::mouseMove(top, beside());
    QTest::mousePress(top, Qt::LeftButton, Qt::NoModifier, beside());
    QTest::mouseMove(top, onButton());
    QTest::qWait(20);
    EXPECT_FALSE(button.isHover());
    EXPECT_FALSE(framed("flatbutton-drag.png"));
    // Releases the button again, because Qt keeps the pressed state for the whole application and
    // the next test would start in a drag.
    QTest::mouseRelease(top, Qt::LeftButton, Qt::NoModifier, onButton());
}

// A page's push button subclassed as page 7 binds it, with a picture and a caption.
class IconCaptionButton : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.Create(nullptr, "ボタン"));
        frame.SetWindowPos(nullptr, 0, 0, 300, 200, SWP_NOZORDER);
        frame.ShowWindow(SW_SHOW);
        HWND window = ::CreateWindowEx(0, WC_BUTTON, "削除", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON | WS_TABSTOP, 20, 20,
                                       WIDTH, HEIGHT, frame.m_hWnd, reinterpret_cast<HMENU>(2017), nullptr, nullptr);
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(button.SubclassWindow(window));
        // Plain red, so the scan can tell the picture from a grey face and dark letters.
        QImage picture(16, 16, QImage::Format_ARGB32);
        picture.fill(QColor(255, 0, 0));
        button.setIcon(pelna::mfc::makeBitmap(picture));
        button.setCaption("削除");
        QApplication::processEvents();
    }
    void TearDown() override
    {
        button.DestroyWindow();
        frame.DestroyWindow();
        QApplication::processEvents();
    }

    // Where the picture and the caption's letters lie in the button as drawn.
    struct Drawn {
        // Both rectangles start empty and grow to enclose the matching pixels, so an empty one
        // means that nothing was found.
        QRect icon;
        QRect letters;
        bool iconRed = false;
        bool lettersBlack = false;
        QImage image;
    };
    // Finds picture and caption by colour alone. The outer three pixels are skipped to keep the
    // frame out of the result.
    Drawn drawn(const char* name)
    {
        QApplication::processEvents();
        Drawn result;
        QWidget* widget = pelna::mfc::widgetOf(button.GetSafeHwnd());
        result.image = widget->grab().toImage();
        result.image.save(QStringLiteral(PELNA_TEST_BINARY_DIR "/") + QString::fromLatin1(name));
        // Sampled near the upper right corner, away from both picture and caption, as the
        // background the letters are compared with.
        const QColor face = QColor(result.image.pixel(result.image.width() - 4, 4));
        for (int y = 3; y < result.image.height() - 3; ++y) {
            for (int x = 3; x < result.image.width() - 3; ++x) {
                const QColor pixel(result.image.pixel(x, y));
                const bool red = pixel.red() > 150 && pixel.green() < 100 && pixel.blue() < 100;
                const bool grey = std::abs(pixel.red() - pixel.green()) < 20 && std::abs(pixel.green() - pixel.blue()) < 20;
                // Column 20 divides the two: the 16-pixel picture covers columns 3 to 18 at rest
                // and 4 to 19 when pressed or in push style. A greyed picture is neither red nor
                // coloured and so leaves icon empty.
                if (red || (x < 20 && !grey)) {
                    result.icon |= QRect(x, y, 1, 1);
                    result.iconRed = result.iconRed || red;
                } else if (x >= 20 && std::abs(pixel.lightness() - face.lightness()) > 60) {
                    result.letters |= QRect(x, y, 1, 1);
                    result.lettersBlack = result.lettersBlack || pixel.lightness() < 40;
                }
            }
        }
        return result;
    }

    // The window is created with these sizes and the expected positions are computed from them, so
    // both follow a change.
    static constexpr int WIDTH = 105;
    static constexpr int HEIGHT = 26;
    CFrameWnd frame;
    SurveyOp01::CFlatButton button;
};

// Checks the layout at rest, then under the pointer and pressed. With a height of 26 the picture's
// top is 2 + (26 - 4 - 16) / 2 = 5, so it fills the square from (3, 5) with 16 pixels a side.
TEST_F(IconCaptionButton, showsItsPictureAtTheLeftEdgeAndItsCaptionBesideIt)
{
    const Drawn rest = drawn("flatbutton-icon-caption.png");
    // Inside the flat frame's 2 pixels, one pixel in from the left, centred from top to bottom.
    EXPECT_EQ(rest.icon, QRect(3, 2 + (HEIGHT - 4 - 16) / 2, 16, 16));
    EXPECT_TRUE(rest.iconRed);
    ASSERT_FALSE(rest.letters.isEmpty()) << "the caption shows with the picture";
    EXPECT_TRUE(rest.lettersBlack);
    // Centred in what lies 1.5 hot-spot widths right of the picture's left edge.
    EXPECT_GE(rest.letters.left(), 3 + 12);
    // The middle is (3 + 12 + 105 - 2) / 2 = 59. The tolerance is there because the extent of the
    // letters depends on the font.
    EXPECT_NEAR(rest.letters.center().x(), (3 + 12 + WIDTH - 2) / 2, 3);
    EXPECT_NEAR(rest.letters.center().y(), HEIGHT / 2, 2);

    QWidget* widget = pelna::mfc::widgetOf(button.GetSafeHwnd());
    QTest::mouseMove(widget->window()->windowHandle(), widget->mapTo(widget->window(), widget->rect().center()));
    QTest::qWait(20);
    const Drawn hover = drawn("flatbutton-icon-caption-hover.png");
    EXPECT_EQ(hover.icon, rest.icon) << "the pointer over it raises only its frame";
    EXPECT_NE(QColor(hover.image.pixel(WIDTH / 2, 0)), QColor(hover.image.pixel(WIDTH / 2, 1)));

    // Sets only the pressed look, without a click. The corners then move by (1, 1), the picture's
    // from (3, 5) to (4, 6).
    button.SetState(TRUE);
    const Drawn pressed = drawn("flatbutton-icon-caption-pressed.png");
    EXPECT_EQ(pressed.icon, rest.icon.translated(1, 1)) << "pressed, the inside moves by one pixel each way";
    EXPECT_EQ(pressed.letters.topLeft(), rest.letters.topLeft() + QPoint(1, 1));
    button.SetState(FALSE);
}

// The letters must still stand out from the face by more than 60 in lightness, or the scan would
// find none, but no pixel of them may be darker than 40.
TEST_F(IconCaptionButton, aDisabledButtonDrawsItsPictureAndCaptionDisabled)
{
    button.EnableWindow(FALSE);
    const Drawn disabled = drawn("flatbutton-icon-caption-disabled.png");
    EXPECT_FALSE(disabled.iconRed) << "the picture in grey";
    ASSERT_FALSE(disabled.letters.isEmpty());
    EXPECT_FALSE(disabled.lettersBlack) << "the caption in the grey of disabled text";
}

TEST_F(IconCaptionButton, thePushStyleDrawsAButtonFrameAndItsFocusRectangleInsideIt)
{
    button.setFlat(false);
    QApplication::setActiveWindow(pelna::mfc::widgetOf(frame.m_hWnd));
    // Takes the focus away from the button, so that the first picture is certain to lack the focus
    // rectangle; the assertion below guards this.
    frame.SetFocus();
    QApplication::processEvents();
    ASSERT_FALSE(pelna::mfc::widgetOf(button.GetSafeHwnd())->hasFocus());
    const Drawn unfocused = drawn("flatbutton-push.png");
    // The picture inside the push frame's 3 pixels.
    EXPECT_EQ(unfocused.icon.left(), 4);
    button.SetFocus();
    QApplication::processEvents();
    ASSERT_TRUE(pelna::mfc::widgetOf(button.GetSafeHwnd())->hasFocus());
    const Drawn focused = drawn("flatbutton-push-focus.png");
    bool dotted = false;
    // Row 3 is the first one inside the push frame's three pixels. The two pictures differ only in
    // focus, and one changed pixel is enough, since a dotted line has gaps. The ten columns at
    // each end keep the corners out.
    for (int x = 10; x < WIDTH - 10; ++x)
        dotted = dotted || focused.image.pixel(x, 3) != unfocused.image.pixel(x, 3);
    EXPECT_TRUE(dotted) << "a focus rectangle along the inner rectangle's top";
}

// Sends the help event itself instead of waiting for the hover delay. Qt shows the tip in a
// separate top-level label, so the text is looked for among the application's windows.
TEST_F(IconCaptionButton, theToolTipShowsItsText)
{
    button.setToolTipText("選択したファイルを削除");
    QWidget* widget = pelna::mfc::widgetOf(button.GetSafeHwnd());
    QHelpEvent help(QEvent::ToolTip, widget->rect().center(), widget->mapToGlobal(widget->rect().center()));
    QApplication::sendEvent(widget, &help);
    QString shown;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        auto* tip = qobject_cast<QLabel*>(top);
        // Qt::ToolTip consists of several bits, one of them shared with every ordinary window, so
        // the masked value is compared with the whole flag and not just with zero.
        if (tip && tip->isVisible() && (tip->windowFlags() & Qt::ToolTip) == Qt::ToolTip)
            shown = tip->text();
    }
    EXPECT_EQ(shown.toStdString(), "選択したファイルを削除");
}

}  // namespace
