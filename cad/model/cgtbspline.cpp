/*
 * Evaluates a B-spline and breaks it into chords. GetUPoint scales u from 0..1 onto the knot
 * domain, CreateBrendingPart finds the span with GetArc and runs CreateBrending on a small local
 * copy of it, and the weights blend that span's control points. Printing, selection and GetLength
 * share the polyline from Samples. CreateFitSpline goes the other way, from given points to knots
 * and control points, and needs the degree set first.
 */
#include "cad/model/cgtbspline.h"

#include "cad/model/apmatrix.h"
#include "cad/model/cgtblock.h"
#include "cad/model/cgtpolyline.h"
#include "cad/model/gtcurve.h"

#include <cmath>

CGtBSpline::CGtBSpline() { SetType(GT_BSPLINE); }

CGtBSpline::CGtBSpline(const CGtElement* from) : CGtElement(from) { SetType(GT_BSPLINE); }

void CGtBSpline::SetKnotCount(int m) { knots_.resize(static_cast<size_t>(m > 0 ? m : 0), 0.0); }

void CGtBSpline::SetPntCount(int n) { points_.resize(static_cast<size_t>(n > 0 ? n : 0)); }

void CGtBSpline::SetDegree(int degree) {
  if (degree >= 0) degree_ = degree;
}

double CGtBSpline::GetKnot(int i) const {
  return i >= 0 && i < GetKnotCount() ? knots_[static_cast<size_t>(i)] : 0.0;
}

void CGtBSpline::SetKnot(int i, double v) {
  if (i >= 0 && i < GetKnotCount()) knots_[static_cast<size_t>(i)] = v;
}

CGtPoint CGtBSpline::GetPoint(int i) const {
  if (i < 0 || i >= GetPntCount()) return CGtPoint();
  const CGtVertex& v = points_[static_cast<size_t>(i)];
  return CGtPoint(v.x, v.y);
}

void CGtBSpline::SetPoint(int i, const CGtPoint& p) {
  if (i < 0 || i >= GetPntCount()) return;
  CGtVertex& v = points_[static_cast<size_t>(i)];
  v.x = p.x;
  v.y = p.y;
}

bool CGtBSpline::IsWellFormed() const {
  const long long p = degree_, n = GetPntCount();
  return p >= 0 && n >= p + 1 && GetKnotCount() == n + p + 1;
}

int CGtBSpline::GetArc(double t) const {
  const int p = degree_, m = GetKnotCount();
  // The domain's ends k[p] and k[m - p - 1] must be knots.
  if (p < 0 || m - p - 1 < p) return -1;
  if (GetKnot(p) - 1e-6 > t || t > GetKnot(m - p - 1) + 1e-6) return -1;
  for (int i = p; i < m - p - 1; ++i) {
    // Both ends count, so t on an inner knot goes to the earlier span: with degree 2 and knots 0 0
    // 0 1 2 3 3 3, t = 1 gives span 2, not 3.
    if (GetKnot(i) - 1e-6 <= t && t <= GetKnot(i + 1) + 1e-6) return i;
  }
  // Reached when no span matched; CreateBrendingPart refuses this index, since b + p + 1 then
  // equals the knot count.
  return m - p - 1;
}

int CGtBSpline::CreateBrending(int c, double t, double* out) const {
  // Row p of the table and the knots up to k[c + p + 1] are read.
  if (degree_ < 0 || c < degree_ || static_cast<long long>(c) + degree_ + 1 >= GetKnotCount()) return 0;
  const size_t size = static_cast<size_t>(c + 1);
  std::vector<std::vector<double>> n(size, std::vector<double>(size, 0.0));
  auto k = [&](int i) { return GetKnot(i); };
  int first = -1;
  for (int i = 0; i <= c && first < 0; ++i) {
    if (k(i) <= t && t < k(i + 1)) first = i;
  }
  // The half-open test misses the right end of the last span, so there the last function takes the
  // 1. CreateBrendingPart relies on this when GetArc returns a span for its upper knot.
  n[0][static_cast<size_t>(first < 0 ? c : first)] = 1;
  // Row j - 1 holds the functions of degree j - 1, each blended from two neighbours in the row
  // below. With degree 1, knots 0 0 1 1 and t = 0.25, row 0 is (0, 1) and row 1 becomes (0.75,
  // 0.25).
  for (int j = 2; j <= degree_ + 1; ++j) {
    auto& row = n[static_cast<size_t>(j - 1)];
    const auto& below = n[static_cast<size_t>(j - 2)];
    for (int l = 0; l <= c; ++l) {
      double value = 0;
      // Repeated knots give a width of 0; the term then counts as 0 instead of dividing by it.
      const double d1 = k(l + j - 1) - k(l);
      if (d1 != 0) value += (t - k(l)) / d1 * below[static_cast<size_t>(l)];
      if (l < c) {
        const double d2 = k(l + j) - k(l + 1);
        if (d2 != 0) value += (k(l + j) - t) / d2 * below[static_cast<size_t>(l + 1)];
      }
      row[static_cast<size_t>(l)] = value;
    }
  }
  for (int i = 0; i <= c; ++i) out[i] = n[static_cast<size_t>(degree_)][static_cast<size_t>(i)];
  return 1;
}

int CGtBSpline::CreateBrendingPart(double t, double* out) const {
  const int b = GetArc(t);
  if (b == -1) return -1;
  const int p = degree_;
  // Knots b - p .. b + p + 1 and points b - p .. b; a span past them (knots out of order) is no span.
  if (b - p < 0 || b + p + 1 >= GetKnotCount() || b >= GetPntCount()) return -1;
  // The copy holds just the 2p + 2 knots around the span, so the table stays (p + 1) by (p + 1)
  // however many points the curve has.
  CGtBSpline local;
  local.SetDegree(p);
  local.SetKnotCount(2 * p + 2);
  for (int i = 0; i < 2 * p + 2; ++i) local.SetKnot(i, GetKnot(b - p + i));
  local.SetPntCount(p + 1);
  for (int i = 0; i <= p; ++i) local.SetPoint(i, GetPoint(b - p + i));
  if (!local.CreateBrending(p, t, out)) return -2;
  return b;
}

int CGtBSpline::NormalKnot() {
  if (knots_.empty()) return 1;
  const double first = knots_.front();
  for (double& k : knots_) k -= first;
  // Read after the shift, so it is the whole knot range: 2 2 4 6 6 becomes 0 0 2 4 4, then 0 0 0.5
  // 1 1.
  const double last = knots_.back();
  for (double& k : knots_) k /= last;
  return 1;
}

int CGtBSpline::CreateFitSpline(int a, double* q) {
  const int p = degree_;
  if (a < p + 1) return 0;
  auto point = [&](int i) { return CGtPoint(q[2 * i], q[2 * i + 1]); };
  std::vector<double> chord(static_cast<size_t>(a > 1 ? a - 1 : 0));
  double total = 0;
  for (int i = 0; i + 1 < a; ++i) {
    chord[static_cast<size_t>(i)] = std::hypot(point(i + 1).x - point(i).x, point(i + 1).y - point(i).y);
    total += chord[static_cast<size_t>(i)];
  }
  // The negated test refuses a NaN total too, and does so before any member changes.
  if (!(total > 0)) return 0;
  SetKnotCount(a + p + 1);
  const double span = a - p;
  for (int i = 0; i <= p; ++i) {
    SetKnot(i, 0);
    SetKnot(a + i, span);
  }
  double partial = 0;
  for (int i = 0; i <= a - p - 2; ++i) {
    partial += chord[static_cast<size_t>(i)];
    // Four points with chords 1 1 1 and degree 2 have span 2 and one inner knot: 2 * (1 + 1 / 2 *
    // 1) / 3 = 1.
    SetKnot(p + 1 + i, span * (partial + (i + 1) / span * chord[static_cast<size_t>(i)]) / total);
  }
  std::vector<double> u(static_cast<size_t>(a), 0.0);
  for (int i = 1; i < a; ++i) u[static_cast<size_t>(i)] = u[static_cast<size_t>(i - 1)] + span * chord[static_cast<size_t>(i - 1)] / total;
  // Parameters outside knot span p + i - 1 are pulled 5% of its width inside: for a span 1..2, 0.9
  // becomes 1.05 and 2.1 becomes 1.95. Too many of them in one span could leave the matrix without
  // an inverse.
  for (int i = 2; i <= a - 3; ++i) {
    double& ui = u[static_cast<size_t>(i)];
    const double lo = GetKnot(p + i - 1), hi = GetKnot(p + i);
    if (ui <= lo) ui = lo + 0.05 * (hi - lo);
    if (ui >= hi) ui = hi - 0.05 * (hi - lo);
  }
  // Collocation matrix, column-major for apReverse: m[column * a + row].
  std::vector<double> m(static_cast<size_t>(a * a));
  std::vector<double> row(static_cast<size_t>(a));
  for (int i = 0; i < a; ++i) {
    CreateBrending(a - 1, u[static_cast<size_t>(i)], row.data());
    for (int j = 0; j < a; ++j) m[static_cast<size_t>(j * a + i)] = row[static_cast<size_t>(j)];
  }
  apReverse(a, m.data());
  SetPntCount(a);
  for (int j = 0; j < a; ++j) {
    double x = 0, y = 0;
    for (int i = 0; i < a; ++i) {
      // m is now read as the inverse, still column-major: row j, column i is the weight of given
      // point i in control point j.
      const double w = m[static_cast<size_t>(i * a + j)];
      x += w * q[2 * i];
      y += w * q[2 * i + 1];
    }
    SetPoint(j, CGtPoint(x, y));
  }
  return 1;
}

int CGtBSpline::GetUPoint(double u, CGtPoint& p) const {
  if (!IsWellFormed()) return 0;
  const int degree = degree_, n = GetPntCount();
  // With degree 2 and knots 0 0 0 1 2 3 3 3, u = 0.5 gives t = 1.5, span 3 and control points 1 to
  // 3.
  const double t = GetKnot(degree) + (GetKnot(n) - GetKnot(degree)) * u;
  std::vector<double> basis(static_cast<size_t>(degree + 1));
  const int b = CreateBrendingPart(t, basis.data());
  if (b < 0) return 0;
  double x = 0, y = 0;
  for (int i = 0; i <= degree; ++i) {
    const CGtPoint control = GetPoint(b - degree + i);
    x += basis[static_cast<size_t>(i)] * control.x;
    y += basis[static_cast<size_t>(i)] * control.y;
  }
  p = CGtPoint(x, y);
  return 1;
}

int CGtBSpline::GetLPoint(double length, CGtPoint& p) const { return GetUPoint(length / GetLength(), p); }

CGtPolyLine CGtBSpline::Samples() const {
  CGtPolyLine samples;
  const int n = 30 * GetPntCount();
  if (n == 0 || !IsWellFormed()) return samples;
  CGtPoint last;
  for (int i = 0; i <= n; ++i) {
    GetUPoint(static_cast<double>(i) / n, last);
    samples.Add(last);
  }
  return samples;
}

double CGtBSpline::GetLength() const { return Samples().GetLength(); }

// Control points stand in for the samples: the weights are non-negative and sum to 1, so the curve
// stays within their hull, but the box can be larger than the curve.
int CGtBSpline::GetRect(CGtRect& rect) const { return gtcurve::MappedBox(points_.data(), GetPntCount(), rect); }

CGtElement* CGtBSpline::Copy(double, double) const { return new CGtBSpline(*this); }

void CGtBSpline::OnPrint(CDC* dc, const CGtLineType* lineType) const { Samples().OnPrint(dc, lineType); }

void CGtBSpline::Selection(CDC* dc, CGtRect rect, CGtBlock& hits) const {
  gtcurve::SelectThrough(Samples(), *this, dc, rect, hits);
}

void CGtBSpline::GetVertex(double, CGtPointList& list) const {
  if (!IsWellFormed()) return;
  const int n = 30 * GetPntCount();
  for (int i = 1; i <= n; ++i) {
    CGtPoint p;
    GetUPoint(static_cast<double>(i) / n, p);
    list.AddTail(p);
  }
}

// Mapping the control points maps the whole curve, as the weights sum to 1; the knots stay. The
// mapper is created before build() sets the transform and lives until the last point is stored.
template <typename Build>
void CGtBSpline::MapPoints(Build build) {
  CGtPointMapper mapper;
  build();
  for (int i = 0; i < GetPntCount(); ++i) {
    CGtPoint p = GetPoint(i);
    mapper.Map(p);
    SetPoint(i, p);
  }
}

void CGtBSpline::Translate(double dx, double dy) {
  MapPoints([&] { apTranslate(dx, dy); });
}

void CGtBSpline::Rotate(double angle) {
  MapPoints([&] { apRotate(angle); });
}

void CGtBSpline::Scale(double sx, double sy) {
  MapPoints([&] { apScale(sx, sy); });
}

long CGtBSpline::Intersection(const CGtPolyLine*, CGtUPointList&, int) const { return 0; }

long CGtBSpline::Intersection(const CGtEllipse*, CGtUPointList&, int) const { return 0; }

long CGtBSpline::Intersection(const CGtCircle*, CGtUPointList&, int) const { return 0; }

long CGtBSpline::Intersection(const CGtLine*, CGtUPointList&, int) const { return 0; }

long CGtBSpline::Intersection(const CGtElement* other, CGtUPointList& list, int flags) const {
  return AskOther(other, this, list, flags);
}
