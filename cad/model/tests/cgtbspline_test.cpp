/*
 * Checks CGtBSpline from an empty curve up to interpolation through given points. Most tests build
 * a curve from a degree, a knot list and control points, then compare its evaluated points, span
 * indices or knots with values worked out by hand. The curves that evaluate have points + degree +
 * 1 knots and at least degree + 1 points. Where the counts break that rule, evaluation, length,
 * vertices and hit-testing must report nothing instead of a partial curve.
 */
#include "cad/model/cgtblock.h"
#include "cad/model/cgtbspline.h"
#include "cad/model/cgtline.h"
#include "geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace {

class BSpline : public ModelTest {};

// The counts are set before the values because SetKnot and SetPoint refuse an index outside the
// current count. Nothing here compares the three arguments with one another, so the same helper
// also builds the malformed curves further down.
CGtBSpline bspline(int degree, std::vector<double> knots, std::vector<CGtPoint> points) {
  CGtBSpline b;
  b.SetDegree(degree);
  b.SetKnotCount(static_cast<int>(knots.size()));
  for (size_t i = 0; i < knots.size(); ++i) b.SetKnot(static_cast<int>(i), knots[i]);
  b.SetPntCount(static_cast<int>(points.size()));
  for (size_t i = 0; i < points.size(); ++i) b.SetPoint(static_cast<int>(i), points[i]);
  return b;
}

}  // namespace

TEST_F(BSpline, EmptyByDefault) {
  CGtBSpline b;
  EXPECT_EQ(b.GetType(), 37);
  EXPECT_EQ(b.GetDegree(), 0);
  EXPECT_EQ(b.GetKnotCount(), 0);
  EXPECT_EQ(b.GetPntCount(), 0);
  EXPECT_EQ(b.GetClose(), 1);
  CGtRect r;
  EXPECT_EQ(b.GetRect(r), 0);
  CGtBorrowedBlock hits;
  b.Selection(nullptr, CGtRect(-1e6, -1e6, 1e6, 1e6), hits);
  EXPECT_EQ(hits.GetCount(), 0);
}

TEST_F(BSpline, CurvePointsFromTheBasis) {
  CGtBSpline line = bspline(1, {0, 0, 1, 1}, {{0, 0}, {10, 0}});
  CGtPoint p;
  EXPECT_EQ(line.GetUPoint(0.5, p), 1);
  expectPoint(p, 5, 0);
  // The result is the index of the knot that opens the span: 0.5 lies between knot 1 (value 0) and
  // knot 2 (value 1).
  EXPECT_EQ(line.GetArc(0.5), 1);

  const CGtPoint c[4] = {{0, 0}, {1, 3}, {4, 3}, {5, 0}};
  // With four zeros and four ones as knots, the basis is the cubic Bernstein basis. At 0.5 its
  // weights are 1/8, 3/8, 3/8 and 1/8, which gives x = (0 + 3 + 12 + 5) / 8 = 2.5 and y = (0 + 9 +
  // 9 + 0) / 8 = 2.25.
  CGtBSpline cubic = bspline(3, {0, 0, 0, 0, 1, 1, 1, 1}, {c[0], c[1], c[2], c[3]});
  EXPECT_EQ(cubic.GetUPoint(0.5, p), 1);
  expectPoint(p, (c[0].x + 3 * c[1].x + 3 * c[2].x + c[3].x) / 8, (c[0].y + 3 * c[1].y + 3 * c[2].y + c[3].y) / 8);
  // The upper end of the domain must still fall in the last span, or the curve would lose its end
  // point.
  EXPECT_EQ(cubic.GetUPoint(1, p), 1);
  expectPoint(p, 5, 0);
  EXPECT_EQ(cubic.GetUPoint(0, p), 1);
  expectPoint(p, 0, 0);
}

TEST_F(BSpline, ParametersOutsideTheDomain) {
  CGtBSpline b = bspline(1, {0, 0, 1, 1}, {{0, 0}, {10, 0}});
  // The domain has a small tolerance at both ends: 1e-7 outside still counts as the end span,
  // while 1e-5 outside gives -1.
  struct Case {
    double t;
    int span;
  } cases[] = {{-1e-5, -1}, {-1e-7, 1}, {0, 1}, {1, 1}, {1 + 1e-7, 1}, {1 + 1e-5, -1}};
  for (const auto& c : cases) EXPECT_EQ(b.GetArc(c.t), c.span) << c.t;
  CGtBSpline inner = bspline(1, {0, 0, 1, 2, 2}, {{0, 0}, {1, 1}, {2, 0}});
  EXPECT_EQ(inner.GetArc(1), 1);  // an inner knot belongs to the span that ends there
  EXPECT_EQ(inner.GetArc(1.5), 2);
  // The domain comes from the knots, not from a fixed 0 to 1: here it starts at 1, so 0.99 is
  // outside.
  CGtBSpline shifted = bspline(1, {1, 1, 2, 2}, {{0, 0}, {10, 0}});
  double basis[2];
  EXPECT_EQ(shifted.CreateBrendingPart(0.99, basis), -1);
}

TEST_F(BSpline, KnotsNormaliseOntoTheUnitInterval) {
  CGtBSpline b = bspline(1, {2, 2, 4, 6, 6}, {{0, 0}, {1, 1}, {2, 0}});
  EXPECT_EQ(b.NormalKnot(), 1);
  // Each knot k becomes (k - 2) / (6 - 2), so the inner knot 4 lands on 0.5 and the repeated end
  // knots stay repeated.
  const double expected[5] = {0, 0, 0.5, 1, 1};
  for (int i = 0; i < 5; ++i) EXPECT_DOUBLE_EQ(b.GetKnot(i), expected[i]) << i;
}

TEST_F(BSpline, FitSplinePassesThroughItsPoints) {
  struct Case {
    int degree;
    std::vector<CGtPoint> through;
  } cases[] = {
      {3, {{0, 0}, {1, 2}, {3, 3}, {6, 1}}},
      {3, {{0, 0}, {2, 1}, {4, -1}, {6, 0}, {8, 2}, {10, 1}}},
      {2, {{0, 0}, {5, 5}, {10, 0}, {15, 5}, {20, 0}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.through.size());
    const int a = static_cast<int>(c.through.size());
    std::vector<double> q;
    // CreateFitSpline takes the coordinates as one flat array, x before y, and its first argument
    // counts points, not doubles.
    for (const CGtPoint& p : c.through) {
      q.push_back(p.x);
      q.push_back(p.y);
    }
    CGtBSpline b;
    b.SetDegree(c.degree);
    ASSERT_EQ(b.CreateFitSpline(a, q.data()), 1);
    EXPECT_EQ(b.GetKnotCount(), a + c.degree + 1);
    EXPECT_EQ(b.GetPntCount(), a);
    // The first and the last point are the curve's ends.
    CGtPoint p;
    b.GetUPoint(0, p);
    expectPoint(p, c.through.front().x, c.through.front().y, 1e-9);
    b.GetUPoint(1, p);
    expectPoint(p, c.through.back().x, c.through.back().y, 1e-9);
    // Every point lies on the curve: the nearest sample comes close.
    CGtPointList samples;
    b.GetVertex(0, samples);
    for (const CGtPoint& want : c.through) {
      double nearest = 1e9;
      for (POSITION s = samples.GetHeadPosition(); s;) {
        const CGtPoint& got = samples.GetNext(s);
        nearest = std::min(nearest, std::hypot(got.x - want.x, got.y - want.y));
      }
      // The bound is loose because the samples are discrete: an interpolated point may lie between
      // two of them.
      EXPECT_LT(nearest, 0.5) << want.x << "," << want.y;
    }
  }
  CGtBSpline four;
  four.SetDegree(3);
  double q[8] = {0, 0, 1, 2, 3, 3, 6, 1};
  four.CreateFitSpline(4, q);
  // Four points at degree 3 need 4 + 3 + 1 = 8 knots, and the two ends use four apiece, so no
  // inner knot is left.
  for (int i = 0; i < 8; ++i) EXPECT_DOUBLE_EQ(four.GetKnot(i), i < 4 ? 0 : 1) << i;
  // With degree 3 and four points the curve is the cubic whose chord-length samples are the points.
  CGtPoint second;
  // These are the distances between neighbouring points: about 2.236, 2.236 and 3.606, together
  // 8.078. The second point therefore sits at parameter 2.236 / 8.078, about 0.277.
  const double chord[3] = {std::hypot(1, 2), std::hypot(2, 1), std::hypot(3, 2)};
  four.GetUPoint(chord[0] / (chord[0] + chord[1] + chord[2]), second);
  expectPoint(second, 1, 2, 1e-9);
  CGtBSpline same;
  same.SetDegree(3);
  // Coincident points have a total chord length of 0, so no parameters can be derived from it. The
  // call reports 0 and leaves the curve without knots.
  double coincident[8] = {1, 1, 1, 1, 1, 1, 1, 1};
  EXPECT_EQ(same.CreateFitSpline(4, coincident), 0);
  EXPECT_EQ(same.GetKnotCount(), 0);
}

TEST_F(BSpline, CopiesTransformsAndNoIntersections) {
  CGtBSpline b = bspline(1, {0, 0, 1, 1}, {{0, 0}, {10, 0}});
  // The default is 1, so finding 0 in the copy shows that the flag was carried over.
  b.SetClose(0);
  std::unique_ptr<CGtBSpline> copy(static_cast<CGtBSpline*>(b.CreateObject()));
  EXPECT_EQ(copy->GetDegree(), 1);
  EXPECT_EQ(copy->GetKnotCount(), 4);
  EXPECT_EQ(copy->GetClose(), 0);
  expectPoint(copy->GetPoint(1), 10, 0);
  // Rotation is about the origin and moves control points only; knots are parameters and stay as
  // they were.
  b.Rotate(std::numbers::pi / 2);
  expectPoint(b.GetPoint(1), 0, 10);
  EXPECT_EQ(b.GetKnot(3), 1);
  // This line does cross the rotated curve, at (0, 5), yet both call directions report no
  // intersection for splines. The hit test below does find the curve there.
  CGtLine across(CGtPoint(-5, 5), CGtPoint(5, 5));
  CGtUPointList list;
  EXPECT_EQ(across.Intersection(static_cast<const CGtElement*>(&b), list, 0), 0);
  EXPECT_EQ(b.Intersection(static_cast<const CGtElement*>(&across), list, 0), 0);
  EXPECT_TRUE(list.IsEmpty());
  CGtBorrowedBlock hits;
  b.Selection(nullptr, CGtRect(-1, 4, 1, 6), hits);
  EXPECT_EQ(hits.GetCount(), 1);
}

TEST_F(BSpline, CountsThatDoNotFitTheDegreeAreNeitherReadPastNorDrawn) {
  // The fourth case has a matching knot count, 2 + 3 + 1 = 6, and fails only because degree 3
  // needs four points. The others already miss the knot count.
  struct Case {
    const char* name;
    int degree, knots, points;
  } cases[] = {
      {"too few knots", 3, 4, 4},
      {"too many knots", 1, 10, 2},
      {"no knots", 2, 0, 3},
      {"fewer points than the degree needs", 3, 6, 2},
      {"degree beyond everything", 9, 3, 3},
      {"knots but no points", 2, 6, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<double> knots;
    for (int i = 0; i < c.knots; ++i) knots.push_back(i);
    std::vector<CGtPoint> points;
    for (int i = 0; i < c.points; ++i) points.emplace_back(i, i * i);
    const CGtBSpline b = bspline(c.degree, knots, points);
    EXPECT_FALSE(b.IsWellFormed());
    // The odd start value shows that a refused evaluation leaves the output point untouched.
    CGtPoint p(7, 7);
    for (double u : {0.0, 0.5, 1.0}) EXPECT_EQ(b.GetUPoint(u, p), 0);
    expectPoint(p, 7, 7);
    for (double t : {-1.0, 0.0, 0.5, 1.0, 2.0, 5.0, 9.0}) {
      // The buffers have room for degree + 1 values and for knots + degree + 2 values. The results
      // of these calls are not compared: the point is to run them with parameters below, inside
      // and beyond the knots.
      std::vector<double> basis(static_cast<size_t>(c.degree + 1), -1.0);
      b.GetArc(t);
      b.CreateBrendingPart(t, basis.data());
      std::vector<double> all(static_cast<size_t>(c.knots + c.degree + 2), -1.0);
      b.CreateBrending(c.knots, t, all.data());
    }
    EXPECT_EQ(b.GetLength(), 0);
    CGtPointList vertices;
    b.GetVertex(0.5, vertices);
    EXPECT_EQ(vertices.GetCount(), 0);
    CGtBorrowedBlock hits;
    b.Selection(nullptr, CGtRect(-100, -100, 100, 100), hits);
    EXPECT_EQ(hits.GetCount(), 0);
  }
}

TEST_F(BSpline, IndicesOutsideTheCountsAndBadCountsAreRefused) {
  CGtBSpline b = bspline(1, {0, 0, 1, 1}, {{0, 0}, {10, 0}});
  // Setters ignore a bad index without a report, and the getters answer 0 or the point (0, 0) for
  // one. The evaluation at the end shows that the curve itself is unchanged.
  b.SetKnot(-1, 5);
  b.SetKnot(4, 5);
  b.SetPoint(2, CGtPoint(3, 3));
  b.SetPoint(-1, CGtPoint(3, 3));
  EXPECT_EQ(b.GetKnot(4), 0);
  EXPECT_EQ(b.GetKnot(-1), 0);
  expectPoint(b.GetPoint(2), 0, 0);
  b.SetDegree(-1);
  EXPECT_EQ(b.GetDegree(), 1);
  EXPECT_TRUE(b.IsWellFormed());
  CGtPoint p;
  EXPECT_EQ(b.GetUPoint(0.5, p), 1);
  expectPoint(p, 5, 0);
  // A parameter that is no number passes the domain test and matches no span: it has no knots.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  double basis[2] = {-1, -1};
  EXPECT_EQ(b.CreateBrendingPart(nan, basis), -1);
  EXPECT_EQ(b.GetUPoint(nan, p), 0);
  // Interpolation needs at least degree + 1 points.
  CGtBSpline fit;
  fit.SetDegree(3);
  double q[] = {0, 0, 1, 1, 2, 0};
  EXPECT_EQ(fit.CreateFitSpline(3, q), 0);
  EXPECT_EQ(fit.GetKnotCount(), 0);
  EXPECT_EQ(fit.GetPntCount(), 0);
}
