// The area list as it shows on the screen: a radio mark before each area, ticked and on the
// highlight for the selected one, grey texts in a disabled list, and the horizontal extent
// following the widest text.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QWidget>

#include <cstdlib>

#include "addins/survwizard/radiolistbox.h"
#include "platform/mfc/cframewnd.h"
#include "platform/mfc/widgetpeer.h"
#include "platform/win/window.h"

namespace {

class RadioList : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.Create(nullptr, "区域"));
        frame.SetWindowPos(nullptr, 0, 0, 300, 200, SWP_NOZORDER);
        frame.ShowWindow(SW_SHOW);
        HWND window = ::CreateWindowEx(0, WC_LISTBOX, "",
                                       WS_CHILD | WS_VISIBLE | LBS_NOTIFY | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS, 5, 5,
                                       200, 120, frame.m_hWnd, reinterpret_cast<HMENU>(1022), nullptr, nullptr);
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(list.SubclassWindow(window));
        QApplication::processEvents();
    }
    void TearDown() override
    {
        list.DestroyWindow();
        frame.DestroyWindow();
        QApplication::processEvents();
    }

    QImage shown(const char* name)
    {
        QImage image = pelna::mfc::widgetOf(list.GetSafeHwnd())->grab().toImage();
        image.save(QStringLiteral(PELNA_TEST_BINARY_DIR "/") + QString::fromLatin1(name));
        return image;
    }

    // The row's rectangle in the list's window, as the grabbed picture has it.
    QRect row(int index)
    {
        RECT r{};
        EXPECT_NE(list.GetItemRect(index, &r), LB_ERR);
        return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
    }

    static bool near(QRgb pixel, COLORREF colour)
    {
        return std::abs(qRed(pixel) - GetRValue(colour)) < 40 && std::abs(qGreen(pixel) - GetGValue(colour)) < 40 &&
               std::abs(qBlue(pixel) - GetBValue(colour)) < 40;
    }

    static int countNear(const QImage& image, const QRect& area, COLORREF colour)
    {
        int found = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                found += near(image.pixel(x, y), colour);
        return found;
    }

    CFrameWnd frame;
    SurveyOp01::CRadioListBox list;
};

TEST_F(RadioList, theSelectedAreaShowsATickedMarkOnTheHighlightAndTheOthersAnEmptyMark)
{
    list.AddString("第1区域");
    list.AddString("第2区域");
    list.SetCurSel(1);
    const QImage image = shown("radiolist-selected.png");
    const COLORREF highlight = ::GetSysColor(COLOR_HIGHLIGHT);
    const COLORREF window = ::GetSysColor(COLOR_WINDOW);
    const COLORREF ink = ::GetSysColor(COLOR_WINDOWTEXT);
    const QRect other = row(0);
    const QRect chosen = row(1);
    // The column left of the mark has the part's colour.
    EXPECT_TRUE(near(image.pixel(chosen.left(), chosen.center().y()), highlight));
    EXPECT_TRUE(near(image.pixel(other.left(), other.center().y()), window));
    // The mark's middle: the tick's dot on the selected area, nothing on the other.
    const int markX = chosen.left() + 8;
    const int markY = [](const QRect& r) { return r.top() + std::max(0, (r.height() - 14) / 2) + 1 + 6; }(chosen);
    EXPECT_TRUE(near(image.pixel(markX, markY), ink)) << "ticked";
    const int otherY = other.top() + std::max(0, (other.height() - 14) / 2) + 1 + 6;
    EXPECT_FALSE(near(image.pixel(markX, otherY), ink)) << "not ticked";
    // The text part: the highlight behind the selected area's name, the window colour behind the other's.
    EXPECT_TRUE(near(image.pixel(chosen.right() - 2, chosen.center().y()), highlight));
    EXPECT_TRUE(near(image.pixel(other.right() - 2, other.center().y()), window));
    EXPECT_GT(countNear(image, other.adjusted(16, 0, 0, 0), ink), 0) << "the other area's name is written";
}

TEST_F(RadioList, aDisabledListWritesItsNamesInGreyWithoutTheHighlight)
{
    list.AddString("第1区域");
    list.SetCurSel(0);
    list.EnableWindow(FALSE);
    const QImage image = shown("radiolist-disabled.png");
    const QRect chosen = row(0);
    EXPECT_TRUE(near(image.pixel(chosen.right() - 2, chosen.center().y()), ::GetSysColor(COLOR_WINDOW)));
    EXPECT_GT(countNear(image, chosen.adjusted(16, 0, 0, 0), RGB(128, 128, 128)), 0) << "grey text";
}

TEST_F(RadioList, theHorizontalExtentFollowsTheWidestTextAddedAndShrinksWhenItIsDeleted)
{
    EXPECT_EQ(list.horizontalExtent(), 0);
    list.AddString("短い");
    const int shortExtent = list.horizontalExtent();
    EXPECT_GT(shortExtent, 16) << "the text's width and the mark's 16 pixels";
    list.InsertString(0, "とても長い測量区域の名前");
    const int longExtent = list.horizontalExtent();
    EXPECT_GT(longExtent, shortExtent);
    list.AddString("中くらいの");
    EXPECT_EQ(list.horizontalExtent(), longExtent) << "a narrower text keeps the extent";
    list.DeleteString(0);
    EXPECT_LT(list.horizontalExtent(), longExtent);
    EXPECT_GT(list.horizontalExtent(), shortExtent) << "the widest left is the middle one";
}

}  // namespace
