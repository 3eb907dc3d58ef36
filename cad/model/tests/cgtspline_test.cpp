/*
 * Checks a curve made of cubic segments, from its empty state to lengths, samples, hit tests and
 * copies. Four points make the first segment, and each further one takes three more because
 * neighbours share an end point. The helper fills a curve by index, and the tests compare it with
 * values that can be worked out by hand.
 */
#include "cad/model/cgtblock.h"
#include "cad/model/cgtspline.h"
#include "geometry.h"

#include <limits>
#include <memory>

namespace {

class Spline : public ModelTest {};

CGtSpline spline(std::initializer_list<CGtPoint> points) {
  CGtSpline s;
  // The count comes first, because SetPoint fills places that must already exist.
  s.SetCount(static_cast<int>(points.size()));
  int i = 0;
  for (const CGtPoint& p : points) s.SetPoint(i++, p);
  return s;
}

}  // namespace

TEST_F(Spline, EmptyByDefault) {
  CGtSpline s;
  EXPECT_EQ(s.GetType(), 19);
  EXPECT_EQ(s.GetClose(), 0);
  CGtRect r;
  EXPECT_EQ(s.GetRect(r), 0);
  EXPECT_EQ(s.GetLength(), 0);
  CGtPoint p(7, 7);
  // Without a segment the answer is 0 and the point is left alone.
  EXPECT_EQ(s.GetUPoint(0.5, p), 0);
  expectPoint(p, 7, 7);
}

TEST_F(Spline, LengthsAndPointsOfItsSegments) {
  CGtSpline straight = spline({{0, 0}, {1, 0}, {2, 0}, {3, 0}});
  EXPECT_NEAR(straight.GetLength(), 3, 1e-12);
  // This form takes a segment index and that segment's own parameter, not a fraction of the whole
  // length.
  expectPoint(straight.GetUPoint(0, 0.5), 1.5, 0);
  CGtSpline arch = spline({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
  // At 0.5 the four points weigh 1/8, 3/8, 3/8 and 1/8, so x is 3/8 + 1/8 = 0.5 and y is 3/8 + 3/8
  // = 0.75.
  expectPoint(arch.GetUPoint(0, 0.5), 0.5, 0.75);
  // The speed along this curve is 3(1 - 2t(1 - t)), which integrates to exactly 2.
  EXPECT_NEAR(arch.GetLength(), 2.0, 1e-4);
  // Two segments of lengths 3 and 1: seven eighths of the way is the middle of the second.
  CGtSpline two = spline({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1.0 / 3}, {3, 2.0 / 3}, {3, 1}});
  CGtPoint p;
  EXPECT_EQ(two.GetUPoint(0.875, p), 1);
  expectPoint(p, 3, 0.5, 1e-9);
  // The full length still counts as on the curve and gives its last point.
  EXPECT_EQ(two.GetLPoint(two.GetLength(), p), 1);
  expectPoint(p, 3, 1, 1e-9);
  CGtPoint beyond(9, 9);
  EXPECT_EQ(two.GetUPoint(1.5, beyond), 0);
  expectPoint(beyond, 9, 9);
  CGtRect r;
  // The box spans the control points: its top is 1, although the curve itself rises only to 0.75.
  EXPECT_EQ(arch.GetRect(r), 1);
  expectRect(r, 0, 0, 1, 1);
}

TEST_F(Spline, VerticesSampleEverySegment) {
  CGtSpline arch = spline({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
  CGtPointList half;
  // Factor 1 gives 30 samples a segment, so 0.5 gives 15, and 0.01 gives 0.3, which is cut to
  // none.
  arch.GetVertex(0.5, half);
  ASSERT_EQ(half.GetCount(), 15);
  expectPoint(half.GetTail(), 1, 0);
  CGtPointList none;
  arch.GetVertex(0.01, none);
  EXPECT_EQ(none.GetCount(), 0);
  // A fifth point makes no segment.
  CGtSpline five = spline({{0, 0}, {0, 1}, {1, 1}, {1, 0}, {5, 5}});
  CGtPointList samples;
  five.GetVertex(1, samples);
  EXPECT_EQ(samples.GetCount(), 30);
}

TEST_F(Spline, HitTestAlongTheCurveAndCopies) {
  CGtSpline arch = spline({{0, 0}, {0, 10}, {10, 10}, {10, 0}});
  // Even with the close flag set, the area under the arch is no hit.
  arch.SetClose(1);
  CGtBorrowedBlock top, inside, hull;
  arch.Selection(nullptr, CGtRect(4, 7, 6, 8), top);             // the curve's top at y 7.5
  arch.Selection(nullptr, CGtRect(4, 2, 6, 4), inside);          // under the arch
  arch.Selection(nullptr, CGtRect(-0.5, 9, 0.5, 10.5), hull);   // the control point, off the curve
  EXPECT_EQ(top.GetCount(), 1);
  EXPECT_EQ(inside.GetCount(), 0);
  EXPECT_EQ(hull.GetCount(), 0);
  std::unique_ptr<CGtSpline> copy(static_cast<CGtSpline*>(arch.CreateObject()));
  EXPECT_EQ(copy->GetCount(), 4);
  EXPECT_EQ(copy->GetClose(), 1);
  expectPoint(copy->GetPoint(2), 10, 10);
  // Moving the original shows that the copy has points of its own.
  arch.Translate(1, 2);
  expectPoint(arch.GetPoint(0), 1, 2);
  expectPoint(copy->GetPoint(0), 0, 0);
}

TEST_F(Spline, VertexDensityOfAFactorBeyondAnyViewIsBounded) {
  const CGtSpline s = spline({{0, 0}, {1, 1}, {2, 1}, {3, 0}});
  struct Case {
    const char* name;
    double factor;
    // The name says most, but the count is compared for equality, so large factors must land
    // exactly on the limit. Converting an infinite, NaN or oversized double to an integer is
    // undefined in C++, so the factor needs bounding before it becomes a count.
    INT_PTR most;
  } cases[] = {
      {"far magnified", 1e300, 4096},
      {"infinite", std::numeric_limits<double>::infinity(), 4096},
      {"no number", std::numeric_limits<double>::quiet_NaN(), 0},
      {"below zero", -5, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CGtPointList list;
    s.GetVertex(c.factor, list);
    EXPECT_EQ(list.GetCount(), c.most);
  }
}
