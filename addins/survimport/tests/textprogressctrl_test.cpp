// The import's text progress bar as the screen shows it: the filled part in the bar's colour, the
// rest in the background's, the percentage (or its own text) written over both, and a repaint
// only when the filled part changes by a pixel.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QWidget>

#include <cstdlib>
#include <string>

#include "addins/survimport/textprogressctrl.h"
#include "platform/mfc/cframewnd.h"
#include "platform/mfc/widgetpeer.h"

namespace {

constexpr COLORREF BLUE = RGB(0, 0, 255);
constexpr COLORREF WHITE = RGB(255, 255, 255);

// Counts its paints.
class CountedProgress : public CTextProgressCtrl {
public:
    int paints = 0;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_PAINT)
            ++paints;
        return CTextProgressCtrl::WindowProc(message, wParam, lParam);
    }
};

class TextProgress : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.Create(nullptr, "進捗"));
        frame.SetWindowPos(nullptr, 0, 0, 400, 120, SWP_NOZORDER);
        frame.ShowWindow(SW_SHOW);
        ASSERT_TRUE(bar.Create(WS_CHILD | WS_VISIBLE, CRect(10, 10, 310, 40), &frame, 1009));
        bar.SetBarColor(BLUE);
        bar.SetBkColor(WHITE);
        QApplication::processEvents();
    }
    void TearDown() override
    {
        bar.DestroyWindow();
        frame.DestroyWindow();
        QApplication::processEvents();
    }

    QImage shown(const char* name = nullptr)
    {
        QImage image = pelna::mfc::widgetOf(bar.GetSafeHwnd())->grab().toImage();
        if (name)
            image.save(QStringLiteral(PELNA_TEST_BINARY_DIR "/") + QString::fromLatin1(name));
        return image;
    }

    // The pixels of about that colour (text is drawn smoothed) between the two columns.
    static int count(const QImage& image, QRgb colour, int fromX, int toX)
    {
        auto near = [](int a, int b) { return std::abs(a - b) < 64; };
        int found = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = fromX; x < toX && x < image.width(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                found += near(qRed(pixel), qRed(colour)) && near(qGreen(pixel), qGreen(colour)) &&
                         near(qBlue(pixel), qBlue(colour));
            }
        return found;
    }

    CFrameWnd frame;
    CountedProgress bar;
};

const QRgb blue = qRgb(0, 0, 255);
const QRgb white = qRgb(255, 255, 255);

TEST_F(TextProgress, theFilledPartIsTheBarsColourTheRestTheBackgroundsAndThePercentageIsWrittenOverBoth)
{
    bar.SetRange32(0, 200);
    bar.SetPos(100);
    const QImage half = shown("textprogress-50.png");
    ASSERT_EQ(half.width(), 300);
    // The corners lie away from the text: the left one filled, the right one empty.
    EXPECT_EQ(half.pixel(2, 2) & 0xffffff, blue & 0xffffff);
    EXPECT_EQ(half.pixel(297, 2) & 0xffffff, white & 0xffffff);
    // "50%" sits across the middle: white letters on the blue half, blue ones on the white half.
    EXPECT_GT(count(half, white, 120, 150), 0) << "the text over the filled part is in the background's colour";
    EXPECT_GT(count(half, blue, 150, 180), 0) << "the text over the empty part is in the bar's colour";
    // Away from the text each half is plain.
    EXPECT_EQ(count(half, white, 0, 100), 0);
    EXPECT_EQ(count(half, blue, 200, 300), 0);
}

TEST_F(TextProgress, aPositionAtTheMaximumFillsTheBarAndAnEmptyRangeDrawsNothing)
{
    bar.SetRange32(0, 10);
    bar.SetPos(10);
    const QImage full = shown("textprogress-100.png");
    EXPECT_EQ(count(full, blue, 0, 100), 100 * full.height()) << "filled to the left edge";
    EXPECT_GT(count(full, white, 100, 200), 0) << "100% is written in the background's colour";

    bar.SetRange32(0, 0);
    bar.Invalidate();
    const QImage empty = shown();
    EXPECT_EQ(count(empty, blue, 0, 300), 0) << "a range of 0 to 0 draws no bar";
}

TEST_F(TextProgress, itsOwnTextReplacesThePercentageAndIsReadBack)
{
    bar.SetRange32(0, 100);
    bar.SetPos(0);
    const QImage percent = shown();
    bar.SetWindowText("読込中");
    CString text;
    bar.GetWindowText(text);
    EXPECT_EQ(std::string(text.GetString()), "読込中");
    const QImage own = shown("textprogress-text.png");
    EXPECT_NE(own, percent) << "the text is drawn in place of 0%";
    EXPECT_GT(count(own, blue, 0, 300), 0) << "over the empty bar the text is in the bar's colour";

    // Hidden text leaves the plain bar.
    bar.SendMessage(CTextProgressCtrl::PBM_SETSHOWTEXT, FALSE);
    EXPECT_EQ(count(shown(), blue, 0, 300), 0);
}

TEST_F(TextProgress, aPositionThatMovesTheFilledPartByNoPixelPaintsNothing)
{
    bar.SetRange32(0, 3000);
    bar.SetPos(100);
    QApplication::processEvents();
    const int before = bar.paints;
    // 300 pixels for 3000 steps: 101 to 109 fill the same 10 pixels as 100.
    for (int position = 101; position < 110; ++position)
        EXPECT_EQ(bar.SetPos(position), position - 1) << "the previous position is answered";
    QApplication::processEvents();
    EXPECT_EQ(bar.paints, before);
    bar.SetPos(110);
    EXPECT_GT(bar.paints, before) << "one pixel more is painted at once";
    EXPECT_EQ(bar.GetPos(), 110);
    EXPECT_EQ(bar.StepIt(), 110);
    EXPECT_EQ(bar.GetPos(), 111);
}

}  // namespace
