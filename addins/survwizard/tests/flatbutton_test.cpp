// The flat icon button as the pointer moves over it: no frame at rest, a raised frame while the
// pointer is over it, gone once it leaves, and none for a drag that began outside the button.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include "addins/survwizard/wizardcontrols.h"
#include "platform/mfc/cframewnd.h"
#include "platform/mfc/widgetpeer.h"
#include "platform/win/window.h"

namespace {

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
    QPoint beside() { return widget()->mapTo(widget()->window(), QPoint(-40, 10)); }

    // The raised frame's light top edge against the face just below it.
    bool framed(const char* name)
    {
        QApplication::processEvents();
        const QImage image = widget()->grab().toImage();
        image.save(QStringLiteral(PELNA_TEST_BINARY_DIR "/") + QString::fromLatin1(name));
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
    QTest::qWait(20);
    EXPECT_TRUE(button.isHover());
    EXPECT_TRUE(framed("flatbutton-hover.png")) << "a raised frame under the pointer";
    QTest::mouseMove(top, beside());
    QTest::qWait(20);
    EXPECT_FALSE(button.isHover());
    EXPECT_FALSE(framed("flatbutton-left.png")) << "the frame goes with the pointer";
}

TEST_F(FlatButton, aDragThatBeganOutsideTheButtonDoesNotLightIt)
{
    QTest::mouseMove(top, beside());
    QTest::mousePress(top, Qt::LeftButton, Qt::NoModifier, beside());
    QTest::mouseMove(top, onButton());
    QTest::qWait(20);
    EXPECT_FALSE(button.isHover());
    EXPECT_FALSE(framed("flatbutton-drag.png"));
    QTest::mouseRelease(top, Qt::LeftButton, Qt::NoModifier, onButton());
}

}  // namespace
