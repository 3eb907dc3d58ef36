#include "platform/mfc/cdc.h"
#include "platform/mfc/cwnd.h"
#include "platform/mfc/drawedge.h"
#include "platform/win/window.h"
#include "qtenvironment.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QRect>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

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

// DrawEdge draws the frames the flat buttons drew by hand with Draw3dRect, pixel for pixel: a raised
// edge light at the top left and dark at the bottom right, a sunken one the other way, an inner edge
// below an outer one a pixel inside it; what is not a whole frame draws nothing.
TEST(DeviceContext, DrawEdgeDrawsRaisedAndSunkenFramesAsDraw3dRectDoes) {
  const COLORREF light = GetSysColor(COLOR_3DLIGHT);
  const COLORREF dark = GetSysColor(COLOR_3DDKSHADOW);
  const COLORREF highlight = GetSysColor(COLOR_BTNHIGHLIGHT);
  const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
  struct Frame {
    int inset;
    COLORREF topLeft;
    COLORREF bottomRight;
  };
  struct Case {
    UINT edge;
    UINT flags;
    BOOL drawn;
    std::vector<Frame> frames;
  };
  const Case cases[] = {
      {BDR_RAISEDINNER, BF_RECT, TRUE, {{0, highlight, shadow}}},
      {BDR_SUNKENOUTER, BF_RECT, TRUE, {{0, shadow, highlight}}},
      {EDGE_RAISED, BF_RECT, TRUE, {{0, light, dark}, {1, highlight, shadow}}},
      {EDGE_SUNKEN, BF_RECT, TRUE, {{0, shadow, highlight}, {1, dark, light}}},
      {BDR_RAISEDINNER, BF_LEFT, FALSE, {}},
  };
  for (const Case& c : cases) {
    Canvas edge(20, 20);
    Canvas byHand(20, 20);
    CRect box(0, 0, 20, 20);
    EXPECT_EQ(DrawEdge(edge.dc.m_hDC, &box, c.edge, c.flags), c.drawn) << c.edge;
    for (const Frame& frame : c.frames) {
      CRect inside(frame.inset, frame.inset, 20 - frame.inset, 20 - frame.inset);
      byHand.dc.Draw3dRect(&inside, frame.topLeft, frame.bottomRight);
    }
    edge.dc.DeleteDC();
    byHand.dc.DeleteDC();
    EXPECT_EQ(edge.bitmap.m_hObject->image, byHand.bitmap.m_hObject->image) << c.edge;
  }
  // The frames differ from the white canvas, so the comparison above saw them drawn.
  Canvas drawn(20, 20);
  CRect box(0, 0, 20, 20);
  DrawEdge(drawn.dc.m_hDC, &box, BDR_SUNKENOUTER, BF_RECT);
  drawn.dc.DeleteDC();
  EXPECT_NE(at(drawn.bitmap, 0, 10), QColor(255, 255, 255));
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

// The box around the pixels that are not white; empty when there are none.
QRect inked(const QImage& image) {
  QRect box;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      QColor c = image.pixelColor(x, y);
      if (c.red() < 160 || c.green() < 160 || c.blue() < 160) box |= QRect(x, y, 1, 1);
    }
  }
  return box;
}

TEST(DeviceContext, DrawTextPlacesTextByItsFormat) {
  struct Case {
    UINT format;
    // Where the text must lie in the 200 x 60 cell: -1 left/top, 0 centre, 1 right/bottom.
    int horizontal;
    int vertical;
  };
  const Case cases[] = {
      {DT_LEFT | DT_SINGLELINE, -1, -1},
      {DT_CENTER | DT_VCENTER | DT_SINGLELINE, 0, 0},
      {DT_RIGHT | DT_VCENTER | DT_SINGLELINE, 1, 0},
      {DT_RIGHT | DT_BOTTOM | DT_SINGLELINE, 1, 1},
      // Vertical placement needs a single line.
      {DT_CENTER | DT_VCENTER, 0, -1},
      // The header's format: ellipsis, no prefix, no clip, single line, centred vertically.
      {DT_END_ELLIPSIS | DT_NOPREFIX | DT_NOCLIP | DT_SINGLELINE | DT_VCENTER, -1, 0},
  };
  for (const Case& c : cases) {
    Canvas canvas(200, 60);
    CFont font;
    font.CreatePointFont(90, "ＭＳ Ｐゴシック");
    canvas.dc.SelectObject(&font);
    canvas.dc.SetBkMode(TRANSPARENT);
    CRect cell(0, 0, 200, 60);
    canvas.dc.DrawText("報告書", -1, &cell, c.format);
    canvas.dc.DeleteDC();
    QRect box = inked(canvas.bitmap.m_hObject->image);
    ASSERT_FALSE(box.isEmpty()) << c.format;
    int x = box.center().x();
    int y = box.center().y();
    EXPECT_EQ(x < 60 ? -1 : x > 140 ? 1 : 0, c.horizontal) << std::hex << c.format;
    EXPECT_EQ(y < 20 ? -1 : y > 40 ? 1 : 0, c.vertical) << std::hex << c.format;
  }
}

TEST(DeviceContext, DrawTextMeasuresClipsAndShortensWithAnEllipsis) {
  Canvas canvas(120, 40);
  CRect measured(0, 0, 0, 0);
  int height = canvas.dc.DrawText("報告書ファイル", -1, &measured, DT_CALCRECT | DT_SINGLELINE);
  EXPECT_GT(height, 0);
  EXPECT_EQ(measured.Height(), height);
  EXPECT_EQ(measured.Width(), canvas.dc.GetTextExtent("報告書ファイル", -1 + static_cast<int>(std::string("報告書ファイル").size()) + 1).cx);
  canvas.dc.SetBkMode(TRANSPARENT);
  // Too wide for its cell: clipped to it, or let out with DT_NOCLIP.
  CRect cell(0, 0, 30, 20);
  canvas.dc.DrawText("報告書ファイル", -1, &cell, DT_SINGLELINE);
  CRect lower(0, 20, 30, 40);
  canvas.dc.DrawText("報告書ファイル", -1, &lower, DT_SINGLELINE | DT_NOCLIP);
  canvas.dc.DeleteDC();
  const QImage& image = canvas.bitmap.m_hObject->image;
  EXPECT_LT(inked(image.copy(0, 0, 120, 20)).right(), 30);
  EXPECT_GT(inked(image.copy(0, 20, 120, 20)).right(), 40);

  Canvas shortened(120, 20);
  shortened.dc.SetBkMode(TRANSPARENT);
  CRect narrow(0, 0, 60, 20);
  shortened.dc.DrawText("報告書ファイル情報", -1, &narrow, DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOCLIP);
  shortened.dc.DeleteDC();
  EXPECT_LT(inked(shortened.bitmap.m_hObject->image).right(), 60);
}

TEST(DeviceContext, SelectingAnObjectAnswersTheOneBeforeSoItCanBePutBack) {
  Canvas canvas(10, 10);
  CPen red(PS_DASH, 1, RGB(255, 0, 0));
  CPen blue(PS_SOLID, 3, RGB(0, 0, 255));
  CBrush green(RGB(0, 255, 0));
  EXPECT_EQ(canvas.dc.SelectObject(&red), nullptr);
  CPen* previous = canvas.dc.SelectObject(&blue);
  ASSERT_NE(previous, nullptr);
  EXPECT_EQ(previous->m_hObject, red.m_hObject);
  LOGPEN seen{};
  ASSERT_NE(canvas.dc.GetCurrentPen(), nullptr);
  canvas.dc.GetCurrentPen()->GetLogPen(&seen);
  EXPECT_EQ(seen.lopnStyle, static_cast<UINT>(PS_SOLID));
  EXPECT_EQ(seen.lopnWidth.x, 3);
  EXPECT_EQ(seen.lopnColor, RGB(0, 0, 255));
  canvas.dc.SelectObject(previous);
  canvas.dc.GetCurrentPen()->GetLogPen(&seen);
  EXPECT_EQ(seen.lopnStyle, static_cast<UINT>(PS_DASH));
  canvas.dc.SelectObject(&green);
  LOGBRUSH brush{};
  canvas.dc.GetCurrentBrush()->GetLogBrush(&brush);
  EXPECT_EQ(brush.lbColor, RGB(0, 255, 0));
  EXPECT_EQ(canvas.dc.GetCurrentBitmap()->m_hObject, canvas.bitmap.m_hObject);
  canvas.dc.SetBkColor(RGB(1, 2, 3));
  EXPECT_EQ(canvas.dc.GetBkColor(), RGB(1, 2, 3));
}

TEST(DeviceContext, APolyPolygonLeavesItsHoleOpenInAlternateModeAndFillsItInWindingMode) {
  // Two squares drawn the same way round, the inner one a hole only for the alternate rule.
  const POINT rings[] = {{0, 0}, {40, 0}, {40, 40}, {0, 40}, {10, 10}, {30, 10}, {30, 30}, {10, 30}};
  const int counts[] = {4, 4};
  for (int mode : {ALTERNATE, WINDING}) {
    Canvas canvas(50, 50);
    CBrush black(RGB(0, 0, 0));
    canvas.dc.SelectObject(&black);
    EXPECT_EQ(canvas.dc.SetPolyFillMode(mode), ALTERNATE);
    EXPECT_TRUE(canvas.dc.PolyPolygon(rings, counts, 2));
    canvas.dc.DeleteDC();
    EXPECT_EQ(at(canvas.bitmap, 5, 20), QColor(0, 0, 0));
    EXPECT_EQ(at(canvas.bitmap, 20, 20), mode == ALTERNATE ? QColor(255, 255, 255) : QColor(0, 0, 0)) << mode;
  }
}

namespace {

// What `together` draws on one context with a blue pen of `width` and a green brush, expected the
// same as `count` calls of `alone`, each on a context of its own over one bitmap.
QImage drawnTogetherAsApart(int width, const std::function<void(CDC&)>& together, size_t count,
                            const std::function<void(CDC&, size_t)>& alone) {
  CPen pen(PS_SOLID, width, RGB(0, 0, 255));
  CBrush brush(RGB(0, 128, 0));
  Canvas one(40, 40);
  one.dc.SelectObject(&pen);
  one.dc.SelectObject(&brush);
  together(one.dc);
  one.dc.DeleteDC();
  Canvas apart(40, 40);
  apart.dc.DeleteDC();
  for (size_t i = 0; i < count; ++i) {
    CDC own;
    own.CreateCompatibleDC(nullptr);
    own.SelectObject(&apart.bitmap);
    own.SelectObject(&pen);
    own.SelectObject(&brush);
    alone(own, i);
  }
  EXPECT_EQ(one.bitmap.m_hObject->image, apart.bitmap.m_hObject->image);
  return one.bitmap.m_hObject->image;
}

}  // namespace

// Rings of other lengths that lie apart, in one path, draw what each drawn alone draws: nothing of
// the ring before is left in the next.
TEST(DeviceContext, RingsOfAPolyPolygonDrawAsEachOnItsOwn) {
  const std::vector<std::vector<POINT>> rings = {
      {{1, 1}, {18, 1}, {18, 8}, {12, 14}, {6, 14}, {1, 8}},
      {{25, 2}, {38, 2}, {31, 16}},
      {{2, 22}, {16, 20}, {18, 30}, {10, 37}, {3, 31}},
      {{24, 24}, {37, 24}, {37, 37}, {24, 37}},
  };
  std::vector<POINT> all;
  std::vector<int> counts;
  for (const auto& ring : rings) {
    all.insert(all.end(), ring.begin(), ring.end());
    counts.push_back(static_cast<int>(ring.size()));
  }
  const QImage drawn = drawnTogetherAsApart(
      2, [&](CDC& dc) { EXPECT_TRUE(dc.PolyPolygon(all.data(), counts.data(), static_cast<int>(counts.size()))); },
      rings.size(), [&](CDC& dc, size_t i) {
        const int count = static_cast<int>(rings[i].size());
        EXPECT_TRUE(dc.PolyPolygon(rings[i].data(), &count, 1));
      });
  EXPECT_EQ(drawn.pixelColor(10, 20 + 6), QColor(0, 128, 0));
  EXPECT_EQ(drawn.pixelColor(21, 20), QColor(255, 255, 255));
}

// Chains and polygons of other lengths, one after another on one context, draw what each drawn
// by a context of its own draws: nothing of the points before them is left over.
TEST(DeviceContext, ChainsAndPolygonsOneAfterAnotherDrawAsEachOnItsOwn) {
  struct Shape {
    bool polygon;
    std::vector<POINT> points;
  };
  const std::vector<Shape> shapes = {
      {false, {{1, 1}, {38, 2}, {37, 37}, {2, 36}, {20, 20}, {30, 5}}},
      {true, {{5, 30}, {15, 10}, {25, 30}}},
      {false, {{0, 39}, {39, 0}}},
      {true, {{30, 30}, {38, 30}, {38, 38}, {30, 38}}},
      {false, {{10, 2}, {10, 12}, {2, 12}}},
  };
  auto draw = [](CDC& dc, const Shape& shape) {
    const int count = static_cast<int>(shape.points.size());
    return shape.polygon ? dc.Polygon(shape.points.data(), count) : dc.Polyline(shape.points.data(), count);
  };
  const QImage drawn = drawnTogetherAsApart(
      1, [&](CDC& dc) { for (const Shape& shape : shapes) EXPECT_TRUE(draw(dc, shape)); },
      shapes.size(), [&](CDC& dc, size_t i) { EXPECT_TRUE(draw(dc, shapes[i])); });
  EXPECT_EQ(drawn.pixelColor(15, 25), QColor(0, 128, 0));
}

// A drawing through a clip region with the viewport moved, at `scale` device pixels per unit:
// red inside the region (10, 10)-(110, 70), white elsewhere, whatever is drawn.
void drawClipped(CDC& dc, int scale) {
  CRgn region;
  region.CreateRectRgn(10 * scale, 10 * scale, 110 * scale, 70 * scale);
  EXPECT_EQ(dc.SelectClipRgn(&region), SIMPLEREGION);
  // The region is in device pixels: moving the viewport moves the drawing, not the clip.
  EXPECT_EQ(dc.SetViewportOrg(20 * scale, 0), CPoint(0, 0));
  CRect box;
  EXPECT_EQ(dc.GetClipBox(&box), SIMPLEREGION);
  EXPECT_EQ(box, CRect(-10 * scale, 10 * scale, 90 * scale, 70 * scale));
  dc.FillSolidRect(-20 * scale, 0, 200 * scale, 100 * scale, RGB(255, 0, 0));
  CPen pen(PS_SOLID, scale, RGB(0, 0, 0));
  CPen* previous = dc.SelectObject(&pen);
  dc.MoveTo(-20 * scale, 90 * scale);
  dc.LineTo(180 * scale, 90 * scale);
  dc.SelectObject(previous);
  dc.SelectClipRgn(nullptr);
}

TEST(DeviceContext, AClipRegionAndTheViewportOriginShapeTheDrawing) {
  Canvas canvas(200, 100);
  int saved = canvas.dc.SaveDC();
  drawClipped(canvas.dc, 1);
  EXPECT_TRUE(canvas.dc.RestoreDC(saved));
  // Restored: no clip region and the viewport at the origin again.
  CRect box;
  EXPECT_EQ(canvas.dc.GetClipBox(&box), SIMPLEREGION);
  EXPECT_EQ(box, CRect(0, 0, 200, 100));
  EXPECT_FALSE(canvas.dc.RestoreDC(-1));
  canvas.dc.FillSolidRect(190, 90, 10, 10, RGB(0, 0, 255));
  canvas.dc.DeleteDC();
  QImage& image = canvas.bitmap.m_hObject->image;
  image.save(QString::fromStdString(std::string(PELNA_TEST_BINARY_DIR) + "/clipped.png"));
  EXPECT_EQ(at(canvas.bitmap, 60, 40), QColor(255, 0, 0));
  EXPECT_EQ(at(canvas.bitmap, 11, 11), QColor(255, 0, 0));
  EXPECT_EQ(at(canvas.bitmap, 5, 40), QColor(255, 255, 255));
  EXPECT_EQ(at(canvas.bitmap, 150, 40), QColor(255, 255, 255));
  // The line lies outside the region and was clipped away.
  EXPECT_EQ(at(canvas.bitmap, 60, 90), QColor(255, 255, 255));
  EXPECT_EQ(at(canvas.bitmap, 195, 95), QColor(0, 0, 255));
}

std::string run(const std::string& command) {
  std::string output;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[256];
    while (fgets(buffer, sizeof buffer, pipe)) output += buffer;
    pclose(pipe);
  }
  return output;
}

TEST(DeviceContext, APrinterContextPrintsOnePageIntoAPdfFile) {
  namespace fs = std::filesystem;
  fs::path pdf = fs::path(PELNA_TEST_BINARY_DIR) / "clipped.pdf";
  fs::remove(pdf);
  CDC printer;
  ASSERT_TRUE(printer.CreateDC(nullptr, "PDF", nullptr, nullptr));
  EXPECT_TRUE(printer.IsPrinting());
  EXPECT_EQ(printer.GetDeviceCaps(LOGPIXELSX), 600);
  // A4 at 600 pixels per inch, known before the document starts.
  EXPECT_NEAR(printer.GetDeviceCaps(HORZRES), 4960, 5);
  EXPECT_NEAR(printer.GetDeviceCaps(VERTRES), 7016, 5);
  // No file named anywhere: the document cannot start.
  EXPECT_EQ(printer.StartDoc("ラベル印刷"), SP_ERROR);
  std::string output = pdf.string();
  DOCINFO info{sizeof(DOCINFO), "ラベル印刷", output.c_str(), nullptr, 0};
  ASSERT_GT(printer.StartDoc(&info), 0);
  ASSERT_GT(printer.StartPage(), 0);
  drawClipped(printer, 6);
  ASSERT_GT(printer.EndPage(), 0);
  ASSERT_GT(printer.EndDoc(), 0);
  printer.DeleteDC();
  ASSERT_TRUE(fs::exists(pdf));

  std::string info_text = run("pdfinfo '" + output + "' 2>&1");
  ASSERT_NE(info_text.find("Pages:"), std::string::npos) << "pdfinfo (poppler-utils) is needed: " << info_text;
  EXPECT_NE(info_text.find("Pages:           1"), std::string::npos) << info_text;
  EXPECT_NE(info_text.find("ラベル印刷"), std::string::npos) << info_text;
  // Rendered at 60 pixels per inch, a tenth of the printer's pixels.
  fs::path png = fs::path(PELNA_TEST_BINARY_DIR) / "clipped-pdf";
  run("pdftoppm -r 60 -png -singlefile '" + output + "' '" + png.string() + "' 2>&1");
  QImage page(QString::fromStdString(png.string() + ".png"));
  ASSERT_FALSE(page.isNull());
  auto near = [](QColor c, QColor want) {
    return std::abs(c.red() - want.red()) < 40 && std::abs(c.green() - want.green()) < 40 &&
           std::abs(c.blue() - want.blue()) < 40;
  };
  EXPECT_TRUE(near(page.pixelColor(36, 24), QColor(255, 0, 0))) << page.pixelColor(36, 24).name().toStdString();
  EXPECT_TRUE(near(page.pixelColor(3, 24), QColor(255, 255, 255)));
  EXPECT_TRUE(near(page.pixelColor(90, 24), QColor(255, 255, 255)));
  EXPECT_TRUE(near(page.pixelColor(36, 54), QColor(255, 255, 255)));
}

int noteFace(const LOGFONT* font, const TEXTMETRIC*, DWORD type, LPARAM data) {
  EXPECT_EQ(type, static_cast<DWORD>(TRUETYPE_FONTTYPE));
  reinterpret_cast<std::vector<std::string>*>(data)->push_back(font->lfFaceName);
  return 1;
}

TEST(Fonts, AnEnumerationFindsTheWindowsFacesDrawnHereAndTheInstalledOnes) {
  struct Case {
    const char* face;
    bool found;
  };
  const Case cases[] = {{"ＭＳ ゴシック", true}, {"@ＭＳ ゴシック", true}, {"ＭＳ Ｐ明朝", true},
                        {"IPAGothic", true},      {"ＭＳ ゴシ", false},      {"Nonexistent Face", false}};
  for (const Case& c : cases) {
    LOGFONT font{};
    font.lfCharSet = SHIFTJIS_CHARSET;
    std::strncpy(font.lfFaceName, c.face, LF_FACESIZE - 1);
    std::vector<std::string> seen;
    int answer = EnumFontFamiliesExA(nullptr, &font, &noteFace, reinterpret_cast<LPARAM>(&seen), 0);
    EXPECT_EQ(answer != 0, c.found) << c.face;
    EXPECT_EQ(seen, c.found ? std::vector<std::string>{c.face} : std::vector<std::string>{}) << c.face;
  }
  LOGFONT any{};
  std::vector<std::string> every;
  EnumFontFamiliesEx(nullptr, &any, &noteFace, reinterpret_cast<LPARAM>(&every), 0);
  EXPECT_GT(every.size(), 1u);
}

TEST(Fonts, AFontWithAnEscapementTurnsItsLine) {
  QRect boxes[2];
  for (int turned : {0, 1}) {
    Canvas canvas(120, 120);
    LOGFONT font{};
    font.lfHeight = 16;
    font.lfEscapement = font.lfOrientation = turned ? 900 : 0;
    font.lfCharSet = SHIFTJIS_CHARSET;
    std::strncpy(font.lfFaceName, "ＭＳ ゴシック", LF_FACESIZE - 1);
    HFONT handle = CreateFontIndirectA(&font);
    ASSERT_NE(handle, nullptr);
    HGDIOBJ previous = canvas.dc.SelectObject(handle);
    canvas.dc.SetBkMode(TRANSPARENT);
    canvas.dc.TextOut(40, 100, "報告書", static_cast<int>(std::string("報告書").size()));
    canvas.dc.SelectObject(previous);
    canvas.dc.DeleteDC();
    DeleteObject(handle);
    boxes[turned] = inked(canvas.bitmap.m_hObject->image);
  }
  // Along the base line, then up from the same point (counter-clockwise).
  EXPECT_GT(boxes[0].width(), 2 * boxes[0].height());
  EXPECT_GT(boxes[1].height(), 2 * boxes[1].width());
  EXPECT_LE(boxes[1].bottom(), 100);
  EXPECT_GE(boxes[1].left(), 40);
}

TEST(Fonts, TextOfAStretchedSmallFaceLiesWithinItsExtent) {
  // Unstretched, and stretched five times: the second is drawn as outlines, not through the
  // painter's glyph cache, in the same place.
  for (int width : {8, 40}) {
    SCOPED_TRACE(width);
    Canvas canvas(400, 60);
    LOGFONT font{};
    font.lfHeight = 16;
    font.lfWidth = width;
    font.lfCharSet = SHIFTJIS_CHARSET;
    std::strncpy(font.lfFaceName, "ＭＳ ゴシック", LF_FACESIZE - 1);
    HFONT handle = CreateFontIndirectA(&font);
    ASSERT_NE(handle, nullptr);
    HGDIOBJ previous = canvas.dc.SelectObject(handle);
    canvas.dc.SetBkMode(TRANSPARENT);
    const CSize extent = canvas.dc.GetTextExtent("AB", 2);
    canvas.dc.TextOut(10, 10, "AB", 2);
    canvas.dc.SelectObject(previous);
    canvas.dc.DeleteDC();
    DeleteObject(handle);
    const QRect box = inked(canvas.bitmap.m_hObject->image);
    ASSERT_FALSE(box.isEmpty());
    EXPECT_GE(box.left(), 9);
    EXPECT_GE(box.top(), 9);
    EXPECT_LE(box.right(), 11 + extent.cx);
    EXPECT_LE(box.bottom(), 11 + extent.cy);
    EXPECT_GT(box.width(), extent.cx / 2);
    EXPECT_GT(box.height(), extent.cy / 3);
  }
}

TEST(DeviceContext, AWorkerMeasuresTextOnAScreenContext) {
  CSize size;
  std::thread worker([&] {
    CClientDC screen(nullptr);
    size = screen.GetTextExtent("報告書", static_cast<int>(std::string("報告書").size()));
  });
  worker.join();
  EXPECT_GT(size.cx, 0);
}

TEST(DeviceContext, AClientContextOutsideAPaintMeasuresButDoesNotDraw) {
  CClientDC screen(nullptr);
  CFont font;
  font.CreatePointFont(90, "ＭＳ Ｐゴシック");
  screen.SelectObject(&font);
  CSize size = screen.GetTextExtent("A", 1);
  EXPECT_GT(size.cx, 0);
  EXPECT_GT(size.cy, 8);
  EXPECT_FALSE(screen.LineTo(10, 10));
  EXPECT_FALSE(screen.TextOut(0, 0, "A", 1));
}

// A child window that records what its paint context says it may draw.
class ClipBoxRecorder : public CWnd {
 public:
  CRect box;
  int paints = 0;

 protected:
  void OnPaint() override {
    CPaintDC dc(this);
    dc.GetClipBox(&box);
    ++paints;
  }
};

TEST(DeviceContext, APaintingChildWindowsClipBoxIsInItsOwnPixels) {
  CWnd parent;
  ASSERT_TRUE(parent.CreateEx(0, nullptr, "", WS_POPUP, 0, 0, 200, 120, nullptr, nullptr));
  ClipBoxRecorder child;
  ASSERT_TRUE(child.CreateEx(0, nullptr, "", WS_CHILD | WS_VISIBLE, CRect(30, 17, 130, 77), &parent, 5));
  parent.ShowWindow(SW_SHOW);
  mfctest::settle();
  child.box = CRect();
  child.Invalidate();
  child.UpdateWindow();
  mfctest::settle();
  ASSERT_GT(child.paints, 0);
  EXPECT_EQ(child.box, CRect(0, 0, 100, 60));
  parent.DestroyWindow();
  mfctest::settle();
}

}  // namespace

TEST(DeviceContext, FontsAsLargeAsADeviceCoordinateAreMade) {
  // Heights and widths a drawing scaled far beyond the device asks for.
  for (int size : {1 << 28, 0x7fffffff, -0x7fffffff}) {
    CFont font;
    EXPECT_TRUE(font.CreateFont(size, size > 0 ? size : 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "System"));
  }
}
