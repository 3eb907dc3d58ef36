#include "platform/mfc/cdc.h"
#include "qtenvironment.h"

#include <gtest/gtest.h>

#include <QImage>

#include <thread>

namespace {

QColor at(CBitmap& bitmap, int x, int y) { return bitmap.m_hObject->image.pixelColor(x, y); }

// A memory context with a white bitmap of the given size selected.
struct Canvas {
  Canvas(int width, int height) {
    bitmap.CreateBitmap(width, height, 1, 32, nullptr);
    dc.CreateCompatibleDC(nullptr);
    dc.SelectObject(&bitmap);
    CRect all(0, 0, width, height);
    dc.FillSolidRect(&all, RGB(255, 255, 255));
  }
  CBitmap bitmap;
  CDC dc;
};

TEST(DeviceContext, DrawsPrimitivesIntoABitmap) {
  Canvas canvas(40, 30);
  CPen pen(PS_SOLID, 1, RGB(0, 0, 255));
  canvas.dc.SelectObject(&pen);
  canvas.dc.MoveTo(0, 5);
  canvas.dc.LineTo(40, 5);
  CBrush brush(RGB(0, 128, 0));
  CRect box(10, 10, 20, 20);
  canvas.dc.FillRect(&box, &brush);
  canvas.dc.DeleteDC();
  EXPECT_EQ(at(canvas.bitmap, 20, 5), QColor(0, 0, 255));
  EXPECT_EQ(at(canvas.bitmap, 15, 15), QColor(0, 128, 0));
  EXPECT_EQ(at(canvas.bitmap, 25, 25), QColor(255, 255, 255));
}

TEST(DeviceContext, DrawStateShowsBitmapsNormalAndDisabled) {
  CBitmap source;
  source.CreateBitmap(4, 4, 1, 32, nullptr);
  source.m_hObject->image.fill(QColor(0, 0, 0));
  Canvas canvas(20, 10);
  EXPECT_TRUE(canvas.dc.DrawState(CPoint(0, 0), CSize(4, 4), static_cast<HBITMAP>(source), DST_BITMAP));
  EXPECT_TRUE(canvas.dc.DrawState(CPoint(10, 0), CSize(8, 8), static_cast<HBITMAP>(source), DST_BITMAP | DSS_DISABLED));
  canvas.dc.DeleteDC();
  EXPECT_EQ(at(canvas.bitmap, 2, 2), QColor(0, 0, 0));
  // Disabled: greyed, and stretched to the size asked for.
  QColor grey = at(canvas.bitmap, 16, 6);
  EXPECT_EQ(grey.red(), grey.green());
  EXPECT_GT(grey.red(), 64);
  EXPECT_LT(grey.red(), 255);
}

TEST(DeviceContext, FrameControlsAndFocusRectangles) {
  Canvas canvas(30, 30);
  CRect face(0, 0, 30, 30);
  canvas.dc.DrawFrameControl(&face, DFC_BUTTON, DFCS_BUTTONPUSH | DFCS_PUSHED);
  CRect focus(5, 5, 25, 25);
  canvas.dc.DrawFocusRect(&focus);
  canvas.dc.DeleteDC();
  QColor faceColor = at(canvas.bitmap, 15, 15);
  EXPECT_EQ(faceColor, QColor(240, 240, 240));
  // Pushed: the dark edge is at the top left.
  EXPECT_LT(at(canvas.bitmap, 0, 15).red(), 128);
  EXPECT_GT(at(canvas.bitmap, 29, 15).red(), 200);
  EXPECT_NE(at(canvas.bitmap, 5, 5), faceColor);
}

TEST(DeviceContext, TextExtentsAndBitBltFromAMemoryContext) {
  Canvas canvas(120, 30);
  CFont font;
  font.CreatePointFont(90, "ＭＳ Ｐゴシック");
  canvas.dc.SelectObject(&font);
  CSize narrow = canvas.dc.GetTextExtent("ab", 2);
  CSize wide = canvas.dc.GetTextExtent("報告", static_cast<int>(std::string("報告").size()));
  EXPECT_GT(wide.cx, narrow.cx);
  EXPECT_EQ(wide.cy, narrow.cy);
  canvas.dc.SetBkMode(TRANSPARENT);
  canvas.dc.SetTextColor(RGB(255, 0, 0));
  canvas.dc.TextOut(2, 2, CString("報告書"));

  Canvas copy(120, 30);
  EXPECT_TRUE(copy.dc.BitBlt(0, 0, 120, 30, &canvas.dc, 0, 0, SRCCOPY));
  copy.dc.DeleteDC();
  bool red = false;
  for (int x = 0; x < 60 && !red; ++x) {
    for (int y = 0; y < 20 && !red; ++y) red = at(copy.bitmap, x, y).red() > 200 && at(copy.bitmap, x, y).green() < 100;
  }
  EXPECT_TRUE(red);
}

TEST(DeviceContext, WorkersDrawBitmapsToo) {
  QColor seen;
  std::thread worker([&] {
    Canvas canvas(8, 8);
    CRect all(0, 0, 8, 8);
    canvas.dc.FillSolidRect(&all, RGB(1, 2, 3));
    canvas.dc.DeleteDC();
    seen = at(canvas.bitmap, 4, 4);
  });
  worker.join();
  EXPECT_EQ(seen, QColor(1, 2, 3));
}

TEST(DeviceContext, PaintContextOutsideAPaintDrawsNothing) {
  CPaintDC dc(nullptr);
  EXPECT_EQ(dc.painter(), nullptr);
  CRect r(0, 0, 10, 10);
  EXPECT_FALSE(dc.Rectangle(&r));
  EXPECT_FALSE(dc.TextOut(0, 0, "x", 1));
}

}  // namespace
