/*
 * Checks linear, radius, diameter and angle dimensions by probing small rectangles around chosen
 * points, comparing extents and reading drawn pixels. Heads, text and extension lines are
 * configured separately, so most tests switch on only the parts they probe. Hit tests work on the
 * geometry after the current matrix, which is why probes under a scale use transformed
 * coordinates.
 */
#include "cad/model/cgtblock.h"
#include "cad/model/cgtdimensionangle.h"
#include "cad/model/cgtdimensiondiameter.h"
#include "cad/model/cgtdimensionline.h"
#include "cad/model/cgtdimensionradius.h"
#include "canvas.h"
#include "geometry.h"

#include <memory>

namespace {

class Dimension : public ModelTest {};

// Selection adds the element to the block when the rectangle touches something it shows, so a
// non-empty block means a hit.
bool hit(const CGtElement& e, const CGtRect& rect) {
  CGtBorrowedBlock hits;
  e.Selection(nullptr, rect, hits);
  return !hits.IsEmpty();
}

// A dimension from (0, 0) to (100, 0) with solid triangle heads at both ends.
CGtDimensionLine linear(int io1, int io2) {
  CGtDimensionLine d;
  d.SetPointS(CGtPoint(0, 0));
  d.SetPointE(CGtPoint(100, 0));
  d.SetPointA1(CGtPoint(0, 0));
  d.SetPointA2(CGtPoint(100, 0));
  d.SetArrow1(6);
  d.SetArrow2(6);
  d.SetArrowIO1(io1);
  d.SetArrowIO2(io2);
  return d;
}

}  // namespace

TEST_F(Dimension, ArrowheadsTurnByTheirInsideOutsideValue) {
  // The probes sit 0.2 above the line, so the line alone does not count and only the body of a
  // head can be hit. A value of 0 shows no head, 1 puts the body between the ends and 2 puts it
  // beyond them.
  struct Case {
    const char* name;
    int io1, io2;
    double x;
    bool hit;
  } cases[] = {
      {"none: only the line", 0, 0, 4, false},
      {"none: only the line, end 2", 0, 0, 96, false},
      {"io 1: head 1 turned half way, body inside", 1, 1, 4, true},
      {"io 1: head 2 not turned, body inside", 1, 1, 96, true},
      {"io 1: nothing outside", 1, 1, -4, false},
      {"io 2: head 1 outside", 2, 2, -4, true},
      {"io 2: head 2 outside", 2, 2, 104, true},
      {"io 2: nothing inside", 2, 2, 4, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(hit(linear(c.io1, c.io2), around(c.x, 0.2)), c.hit);
  }
  EXPECT_TRUE(hit(linear(0, 0), around(50, 0)));
}

TEST_F(Dimension, ArrowheadsKeepTheirSizeUnderAScaledMatrix) {
  CGtDimensionLine d = linear(0, 1);
  d.SetScaleA2(3);
  apScale(2, 2);
  // The tip lands at (200, 0) and the head reaches 7.5 x 3 back from it.
  EXPECT_TRUE(hit(d, around(180, 2)));
  // The head ends at 200 - 22.5 = 177.5, so 176 is just past its base. If the matrix enlarged the
  // head too, it would reach back to 155 and this probe would hit.
  EXPECT_FALSE(hit(d, around(176, 0.5)));
  EXPECT_FALSE(hit(d, around(180, 3.5)));
}

TEST_F(Dimension, TextIsHiddenByFlagVButWidensTheExtent) {
  CGtDimensionLine d = linear(0, 0);
  d.SetString("100");
  d.SetPoint(CGtPoint(40, 5));
  d.SetWidth(20);
  d.SetHeight(6);
  d.SetFlagH1(1);
  d.SetPointH1S(CGtPoint(0, -10));
  d.SetPointH1E(CGtPoint(0, 2));
  d.SetPointH2S(CGtPoint(100, -30));  // hidden: not in the extent
  CGtRect r;
  EXPECT_EQ(d.GetRect(r), 1);
  // The top is the text's 5 + 6 = 11 although the text is not yet shown, and the bottom is the
  // first extension line's -10. The second extension line's -30 is left out because its flag is
  // not set.
  expectRect(r, 0, -10, 100, 11);
  EXPECT_FALSE(hit(d, around(50, 8)));
  d.SetFlagV(1);
  EXPECT_TRUE(hit(d, around(50, 8)));
  EXPECT_TRUE(hit(d, around(0, -5)));
  EXPECT_FALSE(hit(d, around(100, -20)));
}

TEST_F(Dimension, TranslationMovesEverythingButTheFPoints) {
  CGtDimensionLine d = linear(1, 1);
  // The F points get values of their own so that the checks below can tell them from points that
  // move.
  d.SetPointH1F(CGtPoint(1, 1));
  d.SetPointH2F(CGtPoint(2, 2));
  d.SetPointH1S(CGtPoint(3, 3));
  d.SetPointH2E(CGtPoint(4, 4));
  d.SetPoint(CGtPoint(5, 5));
  d.Translate(10, 5);
  expectPoint(d.GetPointS(), 10, 5);
  expectPoint(d.GetPointE(), 110, 5);
  expectPoint(d.GetPointA2(), 110, 5);
  expectPoint(d.GetPointH1S(), 13, 8);
  expectPoint(d.GetPointH2E(), 14, 9);
  expectPoint(d.GetPoint(), 15, 10);
  expectPoint(d.GetPointH1F(), 1, 1);
  expectPoint(d.GetPointH2F(), 2, 2);
  // Scaling changes neither the arrow's own scale factor nor the F points, which the copy still
  // carries as set.
  d.Scale(2, 2);
  EXPECT_EQ(d.GetScaleA1(), 1.0);
  std::unique_ptr<CGtElement> copy(d.Copy(0, 1));
  EXPECT_EQ(copy->GetType(), GT_DIMENSIONLINE);
  expectPoint(static_cast<CGtDimensionLine*>(copy.get())->GetPointH2F(), 2, 2);
}

TEST_F(Dimension, RadiusDiameterAndAngleKinds) {
  CGtDimensionRadius radius;
  radius.SetPointS(CGtPoint(0, 0));
  radius.SetPointE(CGtPoint(10, 0));
  radius.SetPointA(CGtPoint(10, 0));
  radius.SetArrow(6);
  radius.SetArrowIO(1);
  // Like a linear dimension's second head: the body lies back toward the centre.
  EXPECT_TRUE(hit(radius, around(8, 0.2)));
  EXPECT_FALSE(hit(radius, around(12, 0.2)));
  EXPECT_EQ(radius.GetType(), GT_DIMENSIONRADIUS);

  CGtDimensionDiameter diameter;
  diameter.SetPointS(CGtPoint(-10, 0));
  diameter.SetPointE(CGtPoint(10, 0));
  CGtRect r;
  diameter.GetRect(r);
  expectRect(r, -10, 0, 10, 0);
  EXPECT_EQ(diameter.GetType(), GT_DIMENSIONDIAMETER);

  CGtDimensionAngle angle;
  CGtCircle arc;
  arc.SetRadius(10);
  // The start angle keeps its default of 0, so this is a quarter arc from (10, 0) to (0, 10).
  arc.SetAngleE(90);
  angle.SetCircle(arc);
  angle.SetPointA1(CGtPoint(10, 0));
  angle.SetArrow1(6);
  angle.SetArrowIO1(1);
  // Head 1 at (10, 0) is turned along the arc: pointing down, its body above the tip.
  EXPECT_TRUE(hit(angle, around(10.2, 4)));
  EXPECT_FALSE(hit(angle, around(10.2, -4)));
  angle.GetRect(r);
  // The extent is that of the arc alone. The head found at x = 10.2 does not widen it.
  expectRect(r, 0, 0, 10, 10, 1e-9);
  angle.Translate(5, 0);
  expectPoint(angle.GetCircle().GetPoint(), 5, 0);
  expectPoint(angle.GetPointA1(), 15, 0);
}

TEST_F(Dimension, DrawsItsParts) {
  CGtDimensionLine d = linear(1, 1);
  Canvas canvas(440, 80);
  apMatrixMode(0);
  apLoadIdentity();
  // A model point (x, y) lands on pixel (10 + 4x, 40 + 4y). The probes at 26 and 394 are thus x =
  // 4 and x = 96, and 5 is x = -1.25, outside the first end. Row 42 lies off the line, so only
  // heads can colour it.
  apTranslate(10, 40);
  apScale(4, 4);
  apMatrixMode(1);
  d.OnDraw(&canvas.dc, nullptr);
  const QImage& image = canvas.Image();
  EXPECT_NE(image.pixelColor(200, 40), QColor(Qt::white));  // the line
  EXPECT_NE(image.pixelColor(26, 42), QColor(Qt::white));   // head 1, body inside
  EXPECT_NE(image.pixelColor(394, 42), QColor(Qt::white));  // head 2
  EXPECT_EQ(image.pixelColor(5, 42), QColor(Qt::white));    // nothing outside
}
