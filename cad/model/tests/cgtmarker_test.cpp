/*
 * Checks point markers, whose symbol is drawn and hit around a single point. The point follows the
 * current matrix, but the symbol's size depends on the marker's own scale alone. Hit tests probe
 * the strokes with small rectangles, and the drawing test measures the inked pixels to confirm
 * that the drawn size agrees.
 */
#include "cad/model/cgtblock.h"
#include "cad/model/cgtmarker.h"
#include "canvas.h"
#include "geometry.h"

#include <cstdlib>

#include <memory>

namespace {

class Marker : public ModelTest {};

CGtMarker marker(int kind, double x, double y, double scale = 1) {
  CGtMarker m;
  m.SetMarker(kind);
  m.SetPoint(CGtPoint(x, y));
  m.SetScale(scale);
  return m;
}

// Tells whether the marker is hit exactly once; a second entry for the same marker would count as
// a failure.
bool hit(const CGtMarker& m, const CGtRect& rect) {
  CGtBorrowedBlock hits;
  m.Selection(nullptr, rect, hits);
  return hits.GetCount() == 1;
}

}  // namespace

TEST_F(Marker, DefaultsAndTheExtentOfThePointAlone) {
  CGtMarker m;
  EXPECT_EQ(m.GetType(), 11);
  EXPECT_EQ(m.GetMarker(), 1);
  EXPECT_EQ(m.GetRotate(), 0);
  EXPECT_EQ(m.GetScale(), 1);
  m.SetRotate(30);
  EXPECT_NEAR(m.GetRotate(), 30, 1e-12);
  CGtRect r;
  // Scale 7 does not enlarge the extent, which is the bare point.
  EXPECT_EQ(marker(5, 3, 4, 7).GetRect(r), 1);
  expectRect(r, 3, 4, 3, 4);
  CGtPoint p;
  // A marker has no length, so any fraction or distance along it gives its point.
  EXPECT_EQ(m.GetUPoint(0.7, p), 1);
  expectPoint(p, 0, 0);
  EXPECT_EQ(marker(2, 5, 6).GetLPoint(5, p), 1);
  expectPoint(p, 5, 6);
  EXPECT_EQ(m.GetLength(), 0);
}

// The square reaches 2 times the scale from its point. At scale 1 around x = 10 the right side is
// at 12: a probe there hits, while one from 12.05 on misses.
TEST_F(Marker, SquareOutlineFollowsTheScale) {
  struct Case {
    double scale, half;
  } cases[] = {{1, 2}, {0.5, 1}};
  for (const auto& c : cases) {
    const CGtMarker m = marker(5, 10, 10, c.scale);
    EXPECT_TRUE(hit(m, CGtRect(10 + c.half - 0.01, 9.9, 10 + c.half + 0.01, 10.1))) << c.scale;
    EXPECT_FALSE(hit(m, CGtRect(10 + c.half + 0.05, 9.9, 10 + c.half + 0.1, 10.1))) << c.scale;
    EXPECT_FALSE(hit(m, CGtRect(9.9, 9.9, 10.1, 10.1))) << c.scale;  // the empty middle
  }
}

TEST_F(Marker, KeepsItsSizeUnderAScalingPlacement) {
  const CGtMarker m = marker(5, 1, 1);
  apScale(10, 10);  // placed at (10, 10); the square still has half side 2
  EXPECT_TRUE(hit(m, CGtRect(11.9, 9.9, 12.1, 10.1)));
  // If the placement scaled the square too, its side would be at 10 + 2 * 10 = 30; this probe
  // rules that out.
  EXPECT_FALSE(hit(m, CGtRect(29.9, 9.9, 30.1, 10.1)));
}

// The triangle is equilateral with sides of length 4 and centred on the point, so its apex is 4 /
// sqrt(3), about 2.309, above and its base half of that below. Kinds 0 and 8 give no hit even for
// a rectangle around the whole symbol.
TEST_F(Marker, ShapesAreHitWhereTheyAreDrawn) {
  struct Case {
    const char* name;
    int kind;
    CGtRect rect;
    bool hit;
  } cases[] = {
      {"star: tip of the upper arm", 1, {-0.1, 1.9, 0.1, 2.1}, true},
      {"star: between the arms", 1, {0.9, 0.3, 1.1, 0.45}, false},
      {"circle: outline", 2, {1.9, -0.1, 2.1, 0.1}, true},
      {"circle: inside", 2, {-0.5, -0.5, 0.5, 0.5}, false},
      {"plus: arm", 4, {1.5, -0.1, 1.6, 0.1}, true},
      {"plus: no diagonal", 4, {1.3, 1.3, 1.5, 1.5}, false},
      {"triangle: apex", 6, {-0.05, 2.3, 0.05, 2.32}, true},
      {"triangle: base", 6, {-0.1, -1.16, 0.1, -1.15}, true},
      {"cross: diagonal", 7, {1.3, 1.3, 1.5, 1.5}, true},
      {"cross: no upright", 7, {-0.1, 1.9, 0.1, 2.1}, false},
      {"kind 0", 0, {-5, -5, 5, 5}, false},
      {"kind 8", 8, {-5, -5, 5, 5}, false},
  };
  for (const auto& c : cases) EXPECT_EQ(hit(marker(c.kind, 0, 0), c.rect), c.hit) << c.name;
}

// Rotate and Scale act on the point about the origin, from (1, 0) to (0, 1) and then (0, 2). The
// marker's own angle of 20 and scale of 3 stay as they are.
TEST_F(Marker, TransformsMoveThePointOnly) {
  CGtMarker m = marker(1, 1, 0, 3);
  m.SetRotate(20);
  m.Rotate(std::numbers::pi / 2);
  expectPoint(m.GetPoint(), 0, 1);
  EXPECT_NEAR(m.GetRotate(), 20, 1e-12);
  m.Scale(2, 2);
  expectPoint(m.GetPoint(), 0, 2);
  EXPECT_EQ(m.GetScale(), 3);
  m.Translate(1, 1);
  expectPoint(m.GetPoint(), 1, 3);
  std::unique_ptr<CGtMarker> copy(static_cast<CGtMarker*>(m.Copy(0.2, 0.4)));
  expectPoint(copy->GetPoint(), 1, 3);
  EXPECT_EQ(copy->GetMarker(), 1);
}

namespace {

// The columns and rows of the inked pixels' bounding box.
QRect inkedBox(const QImage& image) {
  // A default QRect is null, and uniting it with a pixel gives just that pixel, so the first one
  // found starts the box. An image without ink returns the null rectangle.
  QRect box;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixelColor(x, y) != QColor(Qt::white)) box |= QRect(x, y, 1, 1);
    }
  }
  return box;
}

}  // namespace

// The point (10, 10) lands on pixel (100, 100), and half a side of 2 is 20 pixels, which gives 80
// to 120. Scale 0.5 halves that to 90 to 110.
TEST_F(Marker, DrawsItsSquareAtTheSameSizeWhateverThePlacement) {
  struct Case {
    const char* name;
    double x, y, scale, placement;
    QRect drawn;
  } cases[] = {
      {"scale 1", 10, 10, 1, 1, QRect(QPoint(80, 80), QPoint(120, 120))},
      {"scale 0.5", 10, 10, 0.5, 1, QRect(QPoint(90, 90), QPoint(110, 110))},
      {"inside a placement scaling by 10", 1, 1, 1, 10, QRect(QPoint(80, 80), QPoint(120, 120))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    apMatrixMode(0);
    apLoadIdentity();
    // The shift goes before the scale so that it counts in pixels; after it, 200 would be
    // multiplied by -10.
    apTranslate(0, 200);
    apScale(10, -10);  // 10 pixels a millimetre, y up
    apMatrixMode(1);
    // Both matrices keep their values between cases, so each one is reset before it is set up.
    apLoadIdentity();
    apScale(c.placement, c.placement);
    Canvas canvas(200, 200);
    marker(5, c.x, c.y, c.scale).OnPrint(&canvas.dc, nullptr);
    const QRect box = inkedBox(canvas.Image());
    // One pixel of tolerance allows for the pen's width and rounding.
    EXPECT_LE(std::abs(box.left() - c.drawn.left()), 1);
    EXPECT_LE(std::abs(box.right() - c.drawn.right()), 1);
    EXPECT_LE(std::abs(box.top() - c.drawn.top()), 1);
    EXPECT_LE(std::abs(box.bottom() - c.drawn.bottom()), 1);
  }
  Canvas nothing(200, 200);
  apMatrixMode(1);
  apLoadIdentity();
  // Matrix 0 still holds the setup of the loop, so the point falls on the canvas and a blank image
  // is due to the kind alone.
  marker(8, 10, 10).OnPrint(&nothing.dc, nullptr);
  EXPECT_EQ(nothing.Inked(), 0);
}
