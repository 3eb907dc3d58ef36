/*
 * Checks circular arcs, and the ellipses that replace them under block scaling, for boxes,
 * lengths, points, outlines, hit tests and cutting. Angles are set and read in degrees, while
 * Rotate takes radians. An arc runs counterclockwise from its start angle to its end angle, or
 * clockwise when its direction flag is 1. Later tests push angles past a full turn, to extreme
 * magnitudes and to infinity, where tracing must still end and boxes must stay within the radius.
 */
#include "cad/model/cgtblock.h"
#include "cad/model/cgtcircle.h"
#include "cad/model/cgtellipse.h"
#include "cad/model/cgtline.h"
#include "cad/model/cgtpolyline.h"
#include "cad/model/gtcurve.h"
#include "geometry.h"

#include <cmath>
#include <limits>
#include <memory>

namespace {

class Circle : public ModelTest {};

// A direct value of 0 runs counterclockwise from s to e, and 1 runs clockwise. The angles are in
// degrees and may lie outside 0 to 360.
CGtCircle arc(double cx, double cy, double r, double s, double e, int direct = 0) {
  CGtCircle c;
  c.SetPoint(CGtPoint(cx, cy));
  c.SetRadius(r);
  c.SetAngleS(s);
  c.SetAngleE(e);
  c.SetDirect(direct);
  return c;
}

// Tracing the outline of an arc of radius at most 10 gives a bounded number of points (a turn at
// this density has about 60), and hit-testing it ends.
void expectBoundedOutline(const CGtElement& arc, const CGtRect& probe) {
  CGtPointList vertices;
  arc.GetVertex(0.5, vertices);
  EXPECT_LT(vertices.GetCount(), 1000);
  CGtBorrowedBlock hits;
  arc.Selection(nullptr, probe, hits);
}

}  // namespace

TEST_F(Circle, DefaultsAreTheUnitCircle) {
  CGtCircle c;
  EXPECT_NEAR(c.GetAngleS(), 0, 1e-12);
  EXPECT_NEAR(c.GetAngleE(), 360, 1e-12);
  EXPECT_EQ(c.GetRadius(), 1);
  EXPECT_EQ(c.GetDirect(), 0);
  EXPECT_EQ(c.GetFill(), 0);
  EXPECT_EQ(c.GetType(), 15);
  CGtRect r;
  EXPECT_EQ(c.GetRect(r), 1);
  expectRect(r, -1, -1, 1, 1);
  c.SetAngleS(90);
  EXPECT_NEAR(c.GetAngleS(), 90, 1e-12);
  // Moving the start to 90 leaves 270 degrees of the unit circle, hence a length of 1.5 pi.
  EXPECT_NEAR(c.GetLength(), 1.5 * std::numbers::pi, 1e-12);
}

TEST_F(Circle, BoxOfAnArcCoversTheAnglesBetweenItsEnds) {
  // A box side reaches the full radius only if the arc passes that axis direction; otherwise an
  // end point sets it. The clockwise case runs from 10 down to -30 and passes 0, so its right side
  // is 5 + 1 = 6. Its left and bottom come from the end at -30, and its top from the start at 10.
  struct Case {
    const char* name;
    CGtCircle c;
    double left, bottom, right, top;
  } cases[] = {
      {"quarter", arc(0, 0, 1, 0, 90), 0, 0, 1, 1},
      {"upper half", arc(0, 0, 2, 0, 180), -2, 0, 2, 2},
      {"clockwise through 0", arc(5, 5, 1, 10, -30, 1), 5 + std::cos(0.5235987755982988), 5 - 0.5, 6,
       5 + std::sin(0.17453292519943295)},
      {"through 270", arc(0, 0, 1, 200, 300), std::cos(200 * 0.017453292519943295), -1,
       std::cos(300 * 0.017453292519943295), std::sin(200 * 0.017453292519943295)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CGtRect r;
    c.c.GetRect(r);
    expectRect(r, c.left, c.bottom, c.right, c.top);
  }
  EXPECT_NEAR(arc(0, 0, 1, 0, 90).GetLength(), std::numbers::pi / 2, 1e-12);
}

TEST_F(Circle, PointsPiecesAndTransforms) {
  CGtCircle half = arc(0, 0, 1, 0, 180);
  CGtPoint p;
  EXPECT_EQ(half.GetUPoint(0.5, p), 1);
  expectPoint(p, 0, 1);
  // GetLPoint measures by arc length where GetUPoint takes a fraction of the arc. On the unit
  // circle a length of pi / 2 is a quarter turn.
  EXPECT_EQ(CGtCircle().GetLPoint(std::numbers::pi / 2, p), 1);
  expectPoint(p, 0, 1);
  // The two arguments are fractions of the arc, so the second half of 0 to 180 is 90 to 180. The
  // caller owns the returned piece.
  std::unique_ptr<CGtCircle> piece(static_cast<CGtCircle*>(half.Copy(0.5, 1)));
  EXPECT_NEAR(piece->GetAngleS(), 90, 1e-12);
  EXPECT_NEAR(piece->GetAngleE(), 180, 1e-12);

  CGtCircle turned = arc(1, 0, 1, 0, 90);
  // The turn is about the origin, not the arc's centre, so it moves the centre from (1, 0) to (0,
  // 1) as well as adding 90 to both angles.
  turned.Rotate(std::numbers::pi / 2);
  expectPoint(turned.GetPoint(), 0, 1);
  EXPECT_NEAR(turned.GetAngleS(), 90, 1e-12);
  EXPECT_NEAR(turned.GetAngleE(), 180, 1e-12);

  CGtCircle scaled = arc(1, 1, 1, 0, 360);
  // The centre is scaled by both factors, but a circle has a single radius, which here becomes 2
  // and not 3. Blocks avoid this by turning circles into ellipses first.
  scaled.Scale(2, 3);
  expectPoint(scaled.GetPoint(), 2, 3);
  EXPECT_EQ(scaled.GetRadius(), 2);
  scaled.Translate(-2, 1);
  expectPoint(scaled.GetPoint(), 0, 4);
}

TEST_F(Circle, VerticesFollowTheArcWithoutItsStart) {
  CGtPointList list;
  arc(0, 0, 10, 0, 90).GetVertex(0.5, list);
  auto vertices = points(list);
  // g = 0.2: step = 2 acos(9.8 / 10)
  const double step = 2 * std::acos(0.98);
  // The step is about 0.401 radians, so a quarter turn of 1.571 holds three whole steps. Adding
  // the exact end point makes four vertices, the first of them one step past the start.
  ASSERT_EQ(vertices.size(), static_cast<size_t>(std::floor((std::numbers::pi / 2) / step)) + 1);
  expectPoint(vertices.front(), 10 * std::cos(step), 10 * std::sin(step));
  expectPoint(vertices.back(), 0, 10);
  // Clockwise from 90 down to 0, written with the end on the far side.
  CGtPointList down;
  arc(0, 0, 10, 90, 360, 1).GetVertex(0.5, down);
  expectPoint(points(down).back(), 10, 0);
  CGtPointList none;
  // A zero radius has no outline to trace and must give an empty list.
  arc(0, 0, 0, 0, 360).GetVertex(0.5, none);
  EXPECT_EQ(none.GetCount(), 0);
}

TEST_F(Circle, HitTestAlongTheOutline) {
  const CGtCircle c = arc(0, 0, 10, 0, 360);
  struct Case {
    const char* name;
    CGtRect rect;
    bool hit;
  } cases[] = {
      {"across the right side", {9, -1, 11, 1}, true},
      {"inside the circle", {-2, -2, 2, 2}, false},
      {"outside", {20, 20, 21, 21}, false},
      {"across the top", {-1, 9.5, 1, 10.5}, true},
  };
  for (const auto& c2 : cases) {
    CGtBorrowedBlock hits;
    c.Selection(nullptr, c2.rect, hits);
    EXPECT_EQ(hits.GetCount(), c2.hit ? 1 : 0) << c2.name;
  }
  CGtBorrowedBlock quarter;
  // The rectangle lies on the full circle's outline at (-10, 0), which a quarter from 0 to 90
  // never reaches.
  arc(0, 0, 10, 0, 90).Selection(nullptr, CGtRect(-11, -1, -9, 1), quarter);
  EXPECT_EQ(quarter.GetCount(), 0);
  CGtBorrowedBlock zero;
  arc(0, 0, 0, 0, 360).Selection(nullptr, CGtRect(-1, -1, 1, 1), zero);
  EXPECT_EQ(zero.GetCount(), 0);
  // An arc against its direction collapses to its end point, a chain without a segment.
  for (const CGtRect& around : {CGtRect(9, -1, 11, 1), CGtRect(-1, 9, 1, 11)}) {
    CGtBorrowedBlock reversed;
    arc(0, 0, 10, 90, 0).Selection(nullptr, around, reversed);
    EXPECT_EQ(reversed.GetCount(), 0);
  }
}

TEST_F(Circle, BlocksTurnCirclesIntoEllipsesBeforeScaling) {
  CGtBlock block;
  block.AddElement(new CGtLine(CGtPoint(0, 0), CGtPoint(1, 0)), 1);
  auto* c = new CGtCircle(arc(1, 0, 2, 0, 90));
  c->SetColor(3);
  block.AddElement(c, 1);
  block.AddElement(new CGtLine(CGtPoint(0, 0), CGtPoint(0, 1)), 1);
  // Even a scale by 1 converts the circle. The ellipse takes its place in the middle of the list
  // and keeps its angles and colour.
  block.Scale(1, 1);
  POSITION p = block.GetHeadPosition();
  // GetElement also moves the position on, so this call reads the first line and the next one
  // reads the converted circle.
  EXPECT_EQ(block.GetElement(p)->GetType(), 12);
  const auto* e = static_cast<const CGtEllipse*>(block.GetElement(p));
  ASSERT_EQ(e->GetType(), 17);
  EXPECT_EQ(e->GetRadiusX(), 2);
  EXPECT_EQ(e->GetRadiusY(), 2);
  EXPECT_NEAR(e->GetAngleE(), 90, 1e-12);
  EXPECT_EQ(e->GetColor(), 3);
  EXPECT_EQ(e->GetID(), 0);
  // The second scale changes the ellipse in place, so the pointer stays usable. The radii now
  // follow their own factors: 2 x 2 = 4 and 2 x 1 = 2.
  block.Scale(2, 1);
  EXPECT_EQ(e->GetRadiusX(), 4);
  EXPECT_EQ(e->GetRadiusY(), 2);
  expectPoint(e->GetPoint(), 2, 0);
}

TEST_F(Circle, CutByAPolylineIntoArcs) {
  CGtPolyLine cutter;
  cutter.Add(CGtPoint(-20, 0));
  cutter.Add(CGtPoint(20, 0));
  const CGtCircle whole = arc(0, 0, 10, 0, 360);
  CGtBlock pieces;
  // The cutter meets the circle at 0 and 180 degrees. The crossing at 0 is also where the circle
  // starts and ends, and it must not produce an extra empty piece.
  EXPECT_EQ(cutter.Cut(const_cast<CGtCircle*>(&whole), pieces), 1);
  ASSERT_EQ(pieces.GetCount(), 2);
  POSITION p = pieces.GetHeadPosition();
  const auto* upper = static_cast<const CGtCircle*>(pieces.GetElement(p));
  const auto* lower = static_cast<const CGtCircle*>(pieces.GetElement(p));
  EXPECT_NEAR(upper->GetAngleS(), 0, 1e-9);
  EXPECT_NEAR(upper->GetAngleE(), 180, 1e-9);
  EXPECT_NEAR(lower->GetAngleS(), 180, 1e-9);
  EXPECT_NEAR(lower->GetAngleE(), 360, 1e-9);
  // The arc above the cutter is not crossed and stays whole.
  CGtBlock untouched;
  // The lowest points of this arc are its ends, at height 10 sin 30 = 5, well above the cutter.
  CGtCircle top = arc(0, 0, 10, 30, 150);
  cutter.Cut(&top, untouched);
  ASSERT_EQ(untouched.GetCount(), 1);
}

TEST_F(Circle, BoxOfAnArcPastAFullTurnCoversEveryDirectionItPasses) {
  // An importer that raises the end angle by 360 degrees makes ends beyond 360.
  struct Case {
    const char* name;
    double s, e;
    int direct;
    double left, bottom, right, top;
  } cases[] = {
      {"350 to 540 passes 360 and 450", 350, 540, 0, -1, std::sin(350 * 0.017453292519943295), 1, 1},
      {"300 to 450 passes 360 and 450", 300, 450, 0, 0, -std::sqrt(0.75), 1, 1},
      {"clockwise 540 down to 350", 540, 350, 1, -1, std::sin(350 * 0.017453292519943295), 1, 1},
      {"-400 to -300 passes -360 only", -400, -300, 0, 0.5, std::sin(-400 * 0.017453292519943295), 1,
       std::sin(-300 * 0.017453292519943295)},
      {"more than a turn is the whole circle", 10, 400, 0, -1, -1, 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CGtRect r;
    EXPECT_EQ(arc(0, 0, 1, c.s, c.e, c.direct).GetRect(r), 1);
    expectRect(r, c.left, c.bottom, c.right, c.top, 1e-12);
  }
}

TEST_F(Circle, HugeAndInfiniteAnglesNeitherHangNorGrow) {
  const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
  // Angles that are no numbers are refused: the arc keeps the angle it had.
  for (double bad : {inf, -inf, nan}) {
    CGtCircle c = arc(0, 0, 1, 0, 90);
    c.SetAngleS(bad);
    c.SetAngleE(bad);
    c.Rotate(bad);
    EXPECT_NEAR(c.GetAngleS(), 0, 1e-12);
    EXPECT_NEAR(c.GetAngleE(), 90, 1e-12);
  }
  // Finite angles far beyond a turn: adding a step or a turn no longer changes them.
  struct Case {
    const char* name;
    double s, e;
    int direct;
  } cases[] = {
      {"start far below", -1e300, 0, 0},
      {"end far above", 0, 1e300, 0},
      {"both far", 1e300, 1e300, 0},
      {"clockwise start far above", 1e300, 0, 1},
      {"clockwise end far below", 0, -1e300, 1},
      {"precision below a step", 1e17, 1e17 + 100, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const CGtCircle circle = arc(0, 0, 10, c.s, c.e, c.direct);
    CGtRect r;
    EXPECT_EQ(circle.GetRect(r), 1);
    EXPECT_GE(r.left, -10 - 1e-9);
    EXPECT_LE(r.right, 10 + 1e-9);
    expectBoundedOutline(circle, CGtRect(9, -1, 11, 1));
    const std::unique_ptr<CGtElement> piece(circle.Copy(0.25, 0.75));
    EXPECT_NE(piece, nullptr);
  }
}

TEST_F(Circle, EllipseArcsPastAFullTurnAndFarAnglesAreBounded) {
  CGtEllipse el;
  el.SetRadiusX(2);
  el.SetRadiusY(1);
  el.SetAngleS(350);
  el.SetAngleE(540);
  CGtRect r;
  EXPECT_EQ(el.GetRect(r), 1);
  expectRect(r, -2, std::sin(350 * 0.017453292519943295), 2, 1, 1e-12);
  el.SetAngleE(std::numeric_limits<double>::infinity());
  // The refused infinity leaves 540 in place, and the getter returns it without folding it back
  // below 360.
  EXPECT_NEAR(el.GetAngleE(), 540, 1e-9);
  // The sweep exceeds a full turn, so the box is that of the whole ellipse.
  el.SetAngleS(-1e300);
  el.SetAngleE(1e300);
  EXPECT_EQ(el.GetRect(r), 1);
  expectRect(r, -2, -1, 2, 1, 1e-12);
  expectBoundedOutline(el, CGtRect(1.9, -0.1, 2.1, 0.1));
}

TEST_F(Circle, AHugeCircleOnTheDeviceIsTracedInABoundedNumberOfSteps) {
  // A placement a hundred million times larger: a tenth of a pixel would need millions of steps.
  apScale(1e8, 1e8);
  const CGtCircle c = arc(0, 0, 10, 0, 360);
  const CGtPolyLine outline = gtcurve::Sweep(0, 2 * std::numbers::pi, 0,
                                             gtcurve::ChordStep(10, gtcurve::DeviceTolerance(nullptr)),
                                             [](double t) { return CGtPoint(std::cos(t), std::sin(t)); });
  // The upper bound shows that the step limit holds, the lower one that the outline is still
  // finely divided.
  EXPECT_LE(outline.GetCount(), gtcurve::kMostSteps + 2);
  EXPECT_GT(outline.GetCount(), 1000);
  CGtBorrowedBlock hits;
  // The rectangle is given in device coordinates: the scale of 1e8 puts the circle's right side at
  // x = 1e9.
  c.Selection(nullptr, CGtRect(0.99e9, -1e7, 1.01e9, 1e7), hits);  // where the placement shows it
  EXPECT_EQ(hits.GetCount(), 1);
}
