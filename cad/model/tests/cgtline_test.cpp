/*
 * Checks lines against other curves: pieces and points along a line, transforms, intersections,
 * hit tests and projection. Intersections are gathered as points that also carry u1 and u2, the
 * positions along the first and second curve, so both the place and the parameters can be
 * compared. Flags decide whether a crossing beyond the end of a curve counts. Extents and hit
 * tests work through the current matrix, so tests that change it either reset it or expect moved
 * results.
 */
#include "cad/model/cgtblock.h"
#include "cad/model/cgtcircle.h"
#include "cad/model/cgtellipse.h"
#include "cad/model/cgtline.h"
#include "cad/model/cgtspline.h"
#include "geometry.h"

#include <cmath>
#include <memory>

namespace {

class Line : public ModelTest {};

// Angles are in degrees, and the defaults give a full circle.
CGtCircle circle(double cx, double cy, double r, double s = 0, double e = 360) {
  CGtCircle c;
  c.SetPoint(CGtPoint(cx, cy));
  c.SetRadius(r);
  c.SetAngleS(s);
  c.SetAngleE(e);
  return c;
}

}  // namespace

TEST_F(Line, PiecesAndPointsAlongIt) {
  CGtLine line(CGtPoint(0, 0), CGtPoint(8, 0));
  line.SetColor(4);
  line.SetLayer(2);
  // Copy takes a range of the line as fractions: 0.25 and 0.75 of length 8 give x = 2 and 6.
  // Colour and layer go along with the piece.
  std::unique_ptr<CGtLine> piece(static_cast<CGtLine*>(line.Copy(0.25, 0.75)));
  expectPoint(piece->GetPoint(0), 2, 0);
  expectPoint(piece->GetPoint(1), 6, 0);
  EXPECT_EQ(piece->GetColor(), 4);
  EXPECT_EQ(piece->GetLayer(), 2);
  std::unique_ptr<CGtObject> whole(line.CreateObject());
  EXPECT_EQ(whole->GetType(), 12);
  expectPoint(static_cast<CGtLine*>(whole.get())->GetPoint(1), 8, 0);

  CGtLine slope(CGtPoint(0, 0), CGtPoint(3, 4));
  CGtPoint p;
  EXPECT_EQ(slope.GetLength(), 5);
  // GetLPoint takes a distance along the line and GetUPoint a fraction of it, so 5 on this line of
  // length 5 is the end and 0.5 the middle.
  EXPECT_EQ(slope.GetLPoint(5, p), 1);
  expectPoint(p, 3, 4);
  EXPECT_EQ(slope.GetUPoint(0.5, p), 1);
  expectPoint(p, 1.5, 2);
  CGtPointList vertices;
  slope.GetVertex(1, vertices);
  ASSERT_EQ(vertices.GetCount(), 1);
  expectPoint(vertices.GetHead(), 3, 4);
}

TEST_F(Line, RectangleAndTransformsThroughTheMatrix) {
  CGtLine line(CGtPoint(1, 0), CGtPoint(3, 2));
  CGtRect r;
  // The extent is taken after the matrix: (1, 0) turns to (0, 1) and (3, 2) to (-2, 3).
  apRotate(std::numbers::pi / 2);
  EXPECT_EQ(line.GetRect(r), 1);
  expectRect(r, -2, 1, 0, 3);
  // The rotation has to go before the final check, which expects the matrix to be the identity
  // after the three transforms.
  apLoadIdentity();
  line.Translate(1, 1);
  expectPoint(line.GetPoint(0), 2, 1);
  line.Rotate(std::numbers::pi / 2);
  expectPoint(line.GetPoint(0), -1, 2);
  line.Scale(2, 3);
  expectPoint(line.GetPoint(1), -6, 12);
  // The current matrix is left as it was.
  CGtPoint q;
  apCalc3x1(CGtPoint(1, 1), q);
  expectPoint(q, 1, 1);
}

// The low half of the flags bounds the first line and the high half the second. Bit 0x2 refuses
// the crossing at u1 = 5, past the end; 0x10000 refuses one at u2 = -0.25, before the other's
// start. Coincident lines return -1 and parallel ones 0, both without points.
TEST_F(Line, LineWithLine) {
  struct Case {
    const char* name;
    CGtLine a, b;
    int flags;
    long result;
    double x, y, u1, u2;
  } cases[] = {
      {"crossing", {{0, 0}, {10, 0}}, {{5, -5}, {5, 5}}, 0x30003, 1, 5, 0, 0.5, 0.5},
      {"parallel", {{0, 0}, {10, 0}}, {{0, 1}, {10, 1}}, 0, 0, 0, 0, 0, 0},
      {"coincident", {{0, 0}, {10, 0}}, {{2, 0}, {4, 0}}, 0, -1, 0, 0, 0, 0},
      {"beyond the end, unbounded", {{0, 0}, {1, 0}}, {{5, -5}, {5, 5}}, 0, 1, 5, 0, 5, 0.5},
      {"beyond the end, bounded", {{0, 0}, {1, 0}}, {{5, -5}, {5, 5}}, 0x2, 0, 0, 0, 0, 0},
      {"before the other's start", {{0, 0}, {10, 0}}, {{5, 1}, {5, 5}}, 0x10000, 0, 0, 0, 0, 0},
      {"at the end within tolerance", {{0, 0}, {10, 0}}, {{10, -1}, {10, 1}}, 0x30003, 1, 10, 0, 1, 0.5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CGtUPointList list;
    EXPECT_EQ(c.a.Intersection(&c.b, list, c.flags), c.result);
    auto found = points(list);
    ASSERT_EQ(found.size(), c.result == 1 ? 1u : 0u);
    if (c.result != 1) continue;
    expectPoint(found[0], c.x, c.y);
    EXPECT_NEAR(found[0].u1, c.u1, 1e-12);
    EXPECT_NEAR(found[0].u2, c.u2, 1e-12);
  }
}

// The flags differ from those of the member function: here 1 bounds the first line and 2 the
// second.
TEST_F(Line, FreeIntersectionOfTwoLines) {
  struct Case {
    CGtLine a, b;
    int flags, result;
    double x, u1;
  } cases[] = {
      {{{0, 0}, {10, 0}}, {{5, -5}, {5, 5}}, 0, 1, 5, 0.5},
      {{{0, 0}, {1, 0}}, {{5, -5}, {5, 5}}, 1, 0, 5, 5},
      {{{0, 0}, {1, 0}}, {{5, -5}, {5, 5}}, 0, 1, 5, 5},
      {{{0, 0}, {10, 0}}, {{5, 1}, {5, 5}}, 2, 0, 5, 0.5},
  };
  for (const auto& c : cases) {
    CGtUPoint out(-1, -1);
    EXPECT_EQ(Intersection(c.a, c.b, out, c.flags), c.result);
    EXPECT_NEAR(out.x, c.x, 1e-12);  // filled even when refused
    EXPECT_NEAR(out.u1, c.u1, 1e-12);
  }
  CGtUPoint untouched(-1, -1);
  // Parallel lines have no crossing to report, so the output keeps the values it came with.
  EXPECT_EQ(Intersection(CGtLine({0, 0}, {1, 0}), CGtLine({0, 1}, {1, 1}), untouched, 0), 0);
  EXPECT_EQ(untouched.x, -1);
}

TEST_F(Line, LineWithCircleAndArc) {
  CGtLine line(CGtPoint(0, 0), CGtPoint(10, 0));
  CGtUPointList list;
  // The cast allows the address of the temporary circle to be taken; the circle lives until the
  // end of this statement, which is long enough for the call. On a full circle u2 is the angle
  // over 360, so the point at 180 degrees has 0.5.
  EXPECT_EQ(line.Intersection(&(const CGtCircle&)circle(5, 0, 2), list, 0), 2);
  auto found = points(list);
  expectPoint(found[0], 7, 0);
  EXPECT_NEAR(found[0].u1, 0.7, 1e-12);
  EXPECT_NEAR(found[0].u2, 0, 1e-12);
  expectPoint(found[1], 3, 0);
  EXPECT_NEAR(found[1].u1, 0.3, 1e-12);
  EXPECT_NEAR(found[1].u2, 0.5, 1e-12);

  CGtUPointList arc;
  const CGtCircle quarter = circle(5, 0, 2, 0, 90);
  // The flag bounds the arc at its end. The crossing at (3, 0) lies at 180 degrees, outside the
  // quarter from 0 to 90, so one point remains.
  EXPECT_EQ(line.Intersection(&quarter, arc, 0x20000), 1);
  expectPoint(arc.GetHead(), 7, 0);

  CGtUPointList tangent;
  const CGtCircle touching = circle(5, 2, 2);
  // The circle touches the line from above, and the touching point is reported once.
  EXPECT_EQ(line.Intersection(&touching, tangent, 0), 1);
  expectPoint(tangent.GetHead(), 5, 0);

  // Asked from the circle's side, the parameters come in the order (circle, line).
  CGtUPointList reversed;
  const CGtCircle full = circle(5, 0, 2);
  EXPECT_EQ(full.Intersection(static_cast<const CGtElement*>(&line), reversed, 0), 2);
  EXPECT_NEAR(reversed.GetHead().u1, 0, 1e-12);
  EXPECT_NEAR(reversed.GetHead().u2, 0.7, 1e-12);
}

TEST_F(Line, LineWithEllipse) {
  CGtEllipse ellipse;
  ellipse.SetRadiusX(2);
  ellipse.SetRadiusY(1);
  CGtLine line(CGtPoint(0, -1), CGtPoint(0, 1));
  CGtUPointList list;
  EXPECT_EQ(line.Intersection(&ellipse, list, 0), 2);
  auto found = points(list);
  expectPoint(found[0], 0, 1);
  expectPoint(found[1], 0, -1);
  // As with circles, u2 is a fraction of a full turn: the top is at 90 / 360 = 0.25 and the bottom
  // at 0.75.
  EXPECT_NEAR(found[0].u2, 0.25, 1e-9);
  EXPECT_NEAR(found[1].u2, 0.75, 1e-9);
  // A turned ellipse: radius 2 along y now.
  ellipse.SetRotate(90);
  CGtLine across(CGtPoint(0, -5), CGtPoint(0, 5));
  CGtUPointList turned;
  EXPECT_EQ(across.Intersection(&ellipse, turned, 0x3), 2);
  expectPoint(turned.GetHead(), 0, 2);
}

TEST_F(Line, LineWithBezierSpline) {
  CGtSpline arch;
  arch.SetCount(4);
  const CGtPoint control[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  for (int i = 0; i < 4; ++i) arch.SetPoint(i, control[i]);
  CGtLine level(CGtPoint(-1, 0.75), CGtPoint(2, 0.75));
  CGtUPointList list;
  // The arch has the height 3t(1 - t), which peaks at 0.75 for t = 0.5.
  EXPECT_EQ(level.Intersection(&arch, list, 0x3), 2);  // a double root at the top
  for (const auto& p : points(list)) {
    // The tolerance is wider than elsewhere because a double root reacts strongly to rounding: a
    // tiny error in height shifts t by about its square root.
    expectPoint(p, 0.5, 0.75, 1e-6);
    EXPECT_NEAR(p.u2, 0.5, 1e-6);
  }
  CGtLine low(CGtPoint(-1, 0.5), CGtPoint(2, 0.5));
  CGtUPointList two;
  EXPECT_EQ(low.Intersection(static_cast<const CGtElement*>(&arch), two, 0), 2);
  for (const auto& p : points(two)) EXPECT_NEAR(p.y, 0.5, 1e-9);
  // A true cubic: the S curve crosses y = 0 at t = 0, 0.5 and 1.
  CGtSpline wave;
  wave.SetCount(4);
  // These control points give y = 6t(1 - t)(1 - 2t) and x = 3t. The arch's cubic terms in y
  // cancel, so it does not exercise the solving of a cubic in y.
  const CGtPoint s[4] = {{0, 0}, {1, 2}, {2, -2}, {3, 0}};
  for (int i = 0; i < 4; ++i) wave.SetPoint(i, s[i]);
  CGtUPointList three;
  // The middle crossing is required below; those at the two ends may or may not be reported.
  EXPECT_GE(CGtLine(CGtPoint(-1, 0), CGtPoint(4, 0)).Intersection(&wave, three, 0), 1);
  bool middle = false;
  for (const auto& p : points(three)) {
    EXPECT_NEAR(p.y, 0, 1e-9);
    if (std::fabs(p.u2 - 0.5) < 1e-9) {
      middle = true;
      expectPoint(p, 1.5, 0);
      EXPECT_NEAR(p.u1, 0.5, 1e-9);
    }
  }
  EXPECT_TRUE(middle);
  CGtUPointList shortLine;
  // At y = 0.5 the arch is crossed near x = 0.115 and 0.885, both outside this line's range from
  // 0.4 to 0.6.
  EXPECT_EQ(CGtLine(CGtPoint(0.4, 0.5), CGtPoint(0.6, 0.5)).Intersection(&arch, shortLine, 0x3), 0);
}

// Testing the end points is not enough, since a line can cross the box with both ends outside. The
// line x + y = 0.5 cuts the corner at the origin, while x + y = -6 stays clear of it.
TEST_F(Line, HitTestAgainstARectangle) {
  const CGtRect box(0, 0, 10, 10);
  struct Case {
    const char* name;
    CGtLine line;
    bool hit;
  } cases[] = {
      {"inside", {{2, 2}, {3, 3}}, true},
      {"one end inside", {{5, 5}, {50, 5}}, true},
      {"end on the edge", {{10, 5}, {20, 5}}, true},
      {"across, both ends outside", {{-5, 5}, {15, 5}}, true},
      {"diagonal across a corner", {{-5, 6}, {6, -5}}, true},
      {"both ends above", {{-5, 15}, {15, 12}}, false},
      {"just across the corner", {{-5, 5.5}, {5.5, -5}}, true},
      {"clear of the corner", {{-5, -1}, {-1, -5}}, false},
  };
  for (const auto& c : cases) {
    CGtBorrowedBlock hits;
    c.line.Selection(nullptr, box, hits);
    EXPECT_EQ(hits.GetCount(), c.hit ? 1 : 0) << c.name;
  }
  // Under a placement the line is tested where it is drawn.
  apTranslate(100, 0);
  CGtBorrowedBlock placed;
  CGtLine(CGtPoint(2, 2), CGtPoint(3, 3)).Selection(nullptr, box, placed);
  EXPECT_EQ(placed.GetCount(), 0);
  // Shifted by 100, the line starts at x = 5, inside the box. The previous line moved out to x =
  // 102, so the list was still empty.
  CGtLine(CGtPoint(-95, 2), CGtPoint(-94, 3)).Selection(nullptr, box, placed);
  EXPECT_EQ(placed.GetCount(), 1);
}

// The distance goes into u2 and is negative to the left of the line's direction, so (5, 3) gives
// -3. The foot is not held to the line's ends: (12, 1) gives u = 1.2.
TEST_F(Line, ProjectionGivesTheFootAndTheSignedDistance) {
  CGtLine line(CGtPoint(0, 0), CGtPoint(10, 0));
  struct Case {
    CGtPoint p;
    double u, distance;
  } cases[] = {{{5, 3}, 0.5, -3}, {{5, -3}, 0.5, 3}, {{12, 1}, 1.2, -1}};
  for (const auto& c : cases) {
    CGtUPointList out;
    EXPECT_EQ(line.Projection(c.p, out), 1);
    expectPoint(out.GetHead(), c.p.x, 0);
    EXPECT_NEAR(out.GetHead().u1, c.u, 1e-12);
    EXPECT_NEAR(out.GetHead().u2, c.distance, 1e-12);
  }
}
