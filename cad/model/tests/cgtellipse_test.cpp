/*
 * Checks whole ellipses and elliptical arcs against values worked out by hand: length, box, points
 * along the outline, transforms, vertices, picking and cutting. The helper builds an arc from two
 * radii, a turn and a start and end angle, in degrees, and each test then queries it or edits it
 * in place. Positions along an arc are fractions of its length, while the stored angles are
 * parameter angles that turning leaves alone.
 */
#include "cad/model/cgtblock.h"
#include "cad/model/cgtellipse.h"
#include "cad/model/cgtpolyline.h"
#include "geometry.h"

#include <cmath>
#include <memory>

namespace {

class Ellipse : public ModelTest {};

// The centre is not set here, so shapes lie about the origin until a test calls SetPoint. Without
// angles the result is the full turn from 0 to 360.
CGtEllipse ellipse(double rx, double ry, double rotate = 0, double s = 0, double e = 360) {
  CGtEllipse el;
  el.SetRadiusX(rx);
  el.SetRadiusY(ry);
  el.SetRotate(rotate);
  el.SetAngleS(s);
  el.SetAngleE(e);
  return el;
}

}  // namespace

TEST_F(Ellipse, DefaultsAndLengths) {
  CGtEllipse unit;
  EXPECT_EQ(unit.GetType(), 17);
  EXPECT_EQ(unit.GetRadiusX(), 1);
  EXPECT_EQ(unit.GetRadiusY(), 1);
  EXPECT_EQ(unit.GetRotate(), 0);
  EXPECT_NEAR(unit.GetAngleE(), 360, 1e-12);
  EXPECT_NEAR(unit.GetLength(), 2 * std::numbers::pi, 1e-9);
  EXPECT_NEAR(ellipse(2, 1).GetLength(), 9.68845, 5e-6);
  // A sweep of 1e-7 degrees must count as no length at all, hence the exact comparison with zero.
  EXPECT_EQ(ellipse(2, 1, 0, 10, 10.0000001).GetLength(), 0);
}

TEST_F(Ellipse, BoxOfTheLocalBoxThroughTheRotation) {
  // At 45 degrees the corner (2, 1) of the local box reaches (2 + 1) * 0.70711 = 2.12132. The
  // curve itself reaches only sqrt(2.5) = 1.58, so the expected box is deliberately not the
  // tightest one.
  struct Case {
    double rotate, halfWidth, halfHeight;
  } cases[] = {{0, 2, 1}, {90, 1, 2}, {45, 2.12132, 2.12132}};
  for (const auto& c : cases) {
    CGtRect r;
    EXPECT_EQ(ellipse(2, 1, c.rotate).GetRect(r), 1);
    expectRect(r, -c.halfWidth, -c.halfHeight, c.halfWidth, c.halfHeight, 1e-5);
  }
  CGtRect quarter;
  ellipse(2, 1, 0, 0, 90).GetRect(quarter);
  expectRect(quarter, 0, 0, 2, 1);
}

TEST_F(Ellipse, PointAtAFractionOfTheLength) {
  CGtPoint p;
  EXPECT_EQ(CGtEllipse().GetUPoint(0.5, p), 1);
  expectPoint(p, -1, 0);
  CGtEllipse flat = ellipse(2, 1);
  flat.SetPoint(CGtPoint(10, 0));
  // By symmetry a quarter of the length ends at the top of the ellipse, (0, 1), and half of it at
  // (-2, 0); the centre then adds 10 to x.
  EXPECT_EQ(flat.GetUPoint(0.25, p), 1);
  expectPoint(p, 10, 1, 1e-9);
  EXPECT_EQ(flat.GetLPoint(flat.GetLength() / 2, p), 1);
  expectPoint(p, 8, 0, 1e-9);
}

TEST_F(Ellipse, TransformsKeepTheParameterAngles) {
  CGtEllipse el = ellipse(3, 1, 0, 10, 80);
  el.SetPoint(CGtPoint(1, 0));
  // Rotate takes radians and turns about the origin, so the centre (1, 0) moves to (0, 1), while
  // GetRotate answers in degrees.
  el.Rotate(std::numbers::pi / 2);
  EXPECT_NEAR(el.GetRotate(), 90, 1e-12);
  EXPECT_NEAR(el.GetAngleS(), 10, 1e-12);
  EXPECT_NEAR(el.GetAngleE(), 80, 1e-12);
  expectPoint(el.GetPoint(), 0, 1);
  el.Scale(2, 1);  // turned by 90: the x axis lies along y
  EXPECT_NEAR(el.GetRadiusX(), 3, 1e-12);
  EXPECT_NEAR(el.GetRadiusY(), 2, 1e-12);
  CGtEllipse unit;
  unit.Scale(2, 1);
  EXPECT_NEAR(unit.GetRadiusX(), 2, 1e-12);
  EXPECT_NEAR(unit.GetRadiusY(), 1, 1e-12);
  std::unique_ptr<CGtEllipse> piece(static_cast<CGtEllipse*>(ellipse(2, 1, 30, 0, 180).Copy(0.5, 1)));
  EXPECT_NEAR(piece->GetAngleS(), 90, 1e-12);
  EXPECT_NEAR(piece->GetRotate(), 30, 1e-12);
}

TEST_F(Ellipse, VerticesOfAShortArcStillBend) {
  CGtPointList list;
  ellipse(2, 1, 0, 0, 0.5).GetVertex(1, list);
  auto vertices = points(list);
  // The start point is not in the list: even half a degree gives a middle vertex at 0.25 and the
  // end at 0.5, so the arc is not flattened to one chord.
  ASSERT_EQ(vertices.size(), 2u);
  const double mid = 0.25 * 0.017453292519943295, end = 0.5 * 0.017453292519943295;
  expectPoint(vertices[0], 2 * std::cos(mid), std::sin(mid));
  expectPoint(vertices[1], 2 * std::cos(end), std::sin(end));
  CGtPointList full;
  ellipse(2, 1).GetVertex(1, full);
  // g = 0.1 on the larger radius: nine steps of 2 acos(0.95), then the end.
  EXPECT_EQ(full.GetCount(), static_cast<INT_PTR>(std::floor(2 * std::numbers::pi / (2 * std::acos(0.95)))) + 1);
  expectPoint(full.GetTail(), 2, 0);
}

TEST_F(Ellipse, HitTestAlongTheTurnedOutline) {
  CGtEllipse el = ellipse(10, 2, 90);
  CGtBorrowedBlock top, side;
  el.Selection(nullptr, CGtRect(-1, 9, 1, 11), top);
  el.Selection(nullptr, CGtRect(9, -1, 11, 1), side);
  EXPECT_EQ(top.GetCount(), 1);
  EXPECT_EQ(side.GetCount(), 0);
}

TEST_F(Ellipse, CrossingsCarryTheFractionOfTheArcLength) {
  CGtPolyLine cutter;
  cutter.Add(CGtPoint(0, -5));
  cutter.Add(CGtPoint(0, 5));
  const CGtEllipse el = ellipse(2, 1);
  CGtUPointList list;
  EXPECT_EQ(cutter.Intersection(static_cast<const CGtElement*>(&el), list, 0x30003), 2);
  auto found = points(list);
  expectPoint(found[0], 0, 1);
  // The cutter runs from y = -5 to 5, so the crossing at y = 1 lies 6 / 10 along it; u2 is the
  // fraction on the ellipse.
  EXPECT_NEAR(found[0].u1, 0.6, 1e-12);
  EXPECT_NEAR(found[0].u2, 0.25, 1e-9);
  CGtBlock pieces;
  cutter.Cut(const_cast<CGtEllipse*>(&el), pieces);
  ASSERT_EQ(pieces.GetCount(), 3);  // 0 to a quarter, a quarter to three quarters, the rest
  POSITION p = pieces.GetHeadPosition();
  // GetElement moves the position on, so this call only steps over the first piece.
  pieces.GetElement(p);
  const auto* left = static_cast<const CGtEllipse*>(pieces.GetElement(p));
  EXPECT_NEAR(left->GetAngleS(), 90, 1e-6);
  EXPECT_NEAR(left->GetAngleE(), 270, 1e-6);
}
