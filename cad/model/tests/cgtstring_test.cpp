/*
 * Checks a text element: how its overall width and height are divided into character cells, where
 * its box lies, and how it is hit, transformed and drawn. Width and height describe the whole
 * text, so the cell size follows from the character count, the spacing and the direction. The same
 * placed box then serves measuring and hit testing. Drawing has two forms, plain boxes for small
 * text and a font for large text, and both are read back from a canvas.
 */
#include "cad/model/cgtblock.h"
#include "cad/model/cgtstring.h"
#include "canvas.h"
#include "geometry.h"

#include <memory>

namespace {

class Text : public ModelTest {};

// Direction 1 writes along x and 2 writes downwards; `space` is the gap between neighbouring
// characters.
CGtString text(const char* s, double width, double height, double space = 0, int direct = 1) {
  CGtString t;
  t.SetString(s);
  t.SetWidth(width);
  t.SetHeight(height);
  t.SetSpace(space);
  t.SetDirect(direct);
  return t;
}

// Draws `t` with the view at one pixel per unit and answers whether each pixel is inked.
std::vector<bool> inked(const CGtString& t, std::vector<std::pair<int, int>> pixels) {
  Canvas canvas(60, 60);
  // With an identity view device y equals model y, so the picture is not flipped and larger y is
  // lower down.
  apMatrixMode(0);
  apLoadIdentity();
  apMatrixMode(1);
  t.OnPrint(&canvas.dc, nullptr);
  const QImage& image = canvas.Image();
  std::vector<bool> out;
  for (auto [x, y] : pixels) out.push_back(image.pixelColor(x, y) != QColor(Qt::white));
  return out;
}

}  // namespace

TEST_F(Text, CellsAndCounts) {
  // The high half of the type is 1 for one-byte characters, 2 for two-byte and 3 for both; the low
  // half is the direction. Gaps are taken off first: (10 - 2) / 2 = 4, and vertically (10 - 2 * 2)
  // / 3 = 2. In the mixed text a two-byte character counts as two half cells, so 9 / 3 * 2 = 6.
  // One-byte horizontal text reports the full cell as well: 10 / 2 * 2 = 10.
  struct Case {
    const char* name;
    CGtString t;
    int count, type;
    double cellX, cellY;
  } cases[] = {
      {"two one-byte", text("ab", 10, 3), 2, 0x10001, 10, 3},
      {"two two-byte, spaced", text("図面", 10, 3, 2), 2, 0x20001, 4, 3},
      {"mixed", text("a図", 9, 3), 2, 0x30001, 6, 3},
      {"vertical one-byte", text("ab", 4, 10, 0, 2), 2, 0x10002, 4, 5},
      {"vertical spaced", text("縦書き", 4, 10, 2, 2), 3, 0x20002, 4, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.t.GetCount(), c.count);
    EXPECT_EQ(c.t.GetStringType(), c.type);
    expectPoint(c.t.GetStringSize(), c.cellX, c.cellY);
  }
  CGtString defaults;
  EXPECT_EQ(defaults.GetType(), GT_STRING);
  EXPECT_EQ(defaults.GetID(), 0);
  EXPECT_EQ(defaults.GetFaceName(), "ＭＳ ゴシック");
  EXPECT_EQ(defaults.GetPointSw(), 1);
  EXPECT_EQ(defaults.GetDirect(), 1);
}

TEST_F(Text, BoxFollowsTheBasePointAndRotation) {
  // Base points count from the lower left along each row, then upwards: 1 is lower left, 3 lower
  // right, 5 the centre, 7 upper left and 9 upper right. The box turns about that point. For 1 at
  // 90 degrees, a 4 x 2 box at (10,20) reaches 2 to the left and 4 up: (8,20) to (10,24).
  struct Case {
    int pointSw;
    double degrees;
    double left, bottom, right, top;
  } cases[] = {
      {1, 0, 10, 20, 14, 22},  {5, 0, 8, 19, 12, 21},  {9, 0, 6, 18, 10, 20},
      {3, 0, 6, 20, 10, 22},   {1, 90, 8, 20, 10, 24}, {7, 90, 10, 20, 12, 24},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.pointSw << " " << c.degrees);
    CGtString t = text("ab", 4, 2);
    t.SetPoint(CGtPoint(10, 20));
    t.SetPointSw(c.pointSw);
    t.SetRotate(c.degrees);
    CGtRect r;
    ASSERT_EQ(t.GetRect(r), 1);
    expectRect(r, c.left, c.bottom, c.right, c.top, 1e-9);
  }
  CGtRect untouched(1, 2, 3, 4);
  // Text made only of blanks, full width or not, has no extent and leaves the rectangle as it was.
  EXPECT_EQ(text("　　　", 6, 2).GetRect(untouched), 0);
  EXPECT_EQ(text(" 　 ", 6, 2).GetRect(untouched), 0);
  expectRect(untouched, 1, 2, 3, 4);
}

TEST_F(Text, Transforms) {
  CGtString t = text("ab", 4, 2);
  t.SetPoint(CGtPoint(1, 0));
  // Rotate takes radians, while the stored angle is read in degrees.
  t.Rotate(std::numbers::pi / 2);
  expectPoint(t.GetPoint(), 0, 1);
  EXPECT_NEAR(t.GetRotate(), 90, 1e-9);
  // After the quarter turn the text's height lies along x, so the x factor 2 doubles the height
  // and the width keeps its 4.
  t.Scale(2, 1);
  expectPoint(t.GetPoint(), 0, 1);
  EXPECT_NEAR(t.GetWidth(), 4, 1e-9);
  EXPECT_NEAR(t.GetHeight(), 4, 1e-9);
  t.Translate(3, -1);
  expectPoint(t.GetPoint(), 3, 0);
  // A text is not divided: a piece of it still holds the whole string.
  std::unique_ptr<CGtElement> copy(t.Copy(0.5, 0.7));
  EXPECT_EQ(static_cast<CGtString*>(copy.get())->GetString(), "ab");
}

TEST_F(Text, HitWhenTheRectangleReachesIntoThePlacedBox) {
  CGtString t = text("ab", 4, 2);
  t.SetPoint(CGtPoint(10, 20));
  t.SetRotate(90);  // box (8, 20)-(10, 24)
  struct Case {
    const char* name;
    CGtRect rect;
    bool hit;
  } cases[] = {
      {"corner inside", CGtRect(9, 23, 12, 26), true},
      {"beside the box", CGtRect(11, 20, 12, 24), false},
      {"where the unrotated box would be", CGtRect(12, 20.5, 13, 21.5), false},
      {"around the whole box", CGtRect(0, 0, 30, 30), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CGtBorrowedBlock hits;
    t.Selection(nullptr, c.rect, hits);
    EXPECT_EQ(hits.GetCount(), c.hit ? 1 : 0);
  }
}

TEST_F(Text, SmallTextIsDrawnAsOneBoxPerCell) {
  CGtString horizontal = text("ab", 10, 4);
  horizontal.SetPoint(CGtPoint(10, 10));
  // Cells start at the box's top: (10, 14) and (15, 14), 5 x 4 pixels each.
  EXPECT_EQ(inked(horizontal, {{10, 14}, {15, 16}, {20, 16}, {17, 12}, {25, 16}}),
            (std::vector<bool>{true, true, true, false, false}));

  CGtString mixed = text("a図", 4, 10, 0, 2);
  // The column is 10 high from y 10, so its top is y 20 and row 21 runs through the first cell.
  mixed.SetPoint(CGtPoint(10, 10));
  // The one-byte character sits a quarter of the column to the right.
  EXPECT_EQ(inked(mixed, {{10, 21}, {11, 21}}), (std::vector<bool>{false, true}));
  CGtString single = text("ab", 4, 10, 0, 2);
  single.SetPoint(CGtPoint(10, 10));
  // One-byte characters only: the font width is doubled, the boxes four pixels wide.
  EXPECT_EQ(inked(single, {{10, 21}, {14, 21}, {15, 21}}), (std::vector<bool>{true, true, false}));
}

TEST_F(Text, LargeTextIsWrittenWithAFont) {
  // A face that is not installed must still give some ink, and drawing must not change the stored
  // name. The test only asks for a minimum of inked pixels because glyph shapes depend on the
  // fonts present.
  for (const char* face : {"ＭＳ ゴシック", "no such face"}) {
    SCOPED_TRACE(face);
    CGtString t = text("図面A", 48, 20);
    t.SetPoint(CGtPoint(5, 5));
    t.SetFaceName(face);
    Canvas canvas(60, 40);
    apMatrixMode(0);
    apLoadIdentity();
    apMatrixMode(1);
    t.OnPrint(&canvas.dc, nullptr);
    EXPECT_GT(canvas.Inked(), 20);
    EXPECT_EQ(t.GetFaceName(), face);
  }
}
