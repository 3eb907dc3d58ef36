#include "cad/model/cgtspline.h"

#include "cad/model/apmatrix.h"
#include "cad/model/cgtblock.h"
#include "cad/model/cgtcircle.h"
#include "cad/model/cgtellipse.h"
#include "cad/model/cgtline.h"
#include "cad/model/cgtpolyline.h"
#include "cad/model/gtcurve.h"

#include <algorithm>
#include <cmath>

CGtSpline::CGtSpline() { SetType(GT_SPLINE); }

CGtSpline::CGtSpline(const CGtElement* from) : CGtElement(from) { SetType(GT_SPLINE); }

void CGtSpline::SetCount(int n) { points_.resize(static_cast<size_t>(n > 0 ? n : 0)); }

int CGtSpline::SegmentCount() const {
  int segments = 0;
  while (3 * segments < GetCount() - 3) ++segments;
  return segments;
}

CGtPoint CGtSpline::GetUPoint(int first, double t) const {
  const CGtPoint& p0 = points_[static_cast<size_t>(first)];
  const CGtPoint& p1 = points_[static_cast<size_t>(first + 1)];
  const CGtPoint& p2 = points_[static_cast<size_t>(first + 2)];
  const CGtPoint& p3 = points_[static_cast<size_t>(first + 3)];
  const double s = 1 - t;
  const double b0 = s * s * s, b1 = 3 * t * s * s, b2 = 3 * t * t * s, b3 = t * t * t;
  return CGtPoint(b0 * p0.x + b1 * p1.x + b2 * p2.x + b3 * p3.x, b0 * p0.y + b1 * p1.y + b2 * p2.y + b3 * p3.y);
}

double CGtSpline::GetLength(int k) const {
  const size_t first = static_cast<size_t>(3 * (k - 1));
  const CGtPoint& p0 = points_[first];
  const CGtPoint& p1 = points_[first + 1];
  const CGtPoint& p2 = points_[first + 2];
  const CGtPoint& p3 = points_[first + 3];
  return gtcurve::Simpson(
      [&](double t) {
        const double s = 1 - t;
        const double dx = 3 * ((p1.x - p0.x) * s * s + 2 * (p2.x - p1.x) * t * s + (p3.x - p2.x) * t * t);
        const double dy = 3 * ((p1.y - p0.y) * s * s + 2 * (p2.y - p1.y) * t * s + (p3.y - p2.y) * t * t);
        return std::hypot(dx, dy);
      },
      0.0, 1.0);
}

double CGtSpline::GetLength() const {
  double length = 0;
  for (int k = 1; k <= SegmentCount(); ++k) length += GetLength(k);
  return length;
}

int CGtSpline::GetUPoint(double u, CGtPoint& p) const {
  if (GetCount() < 4) return 0;
  const double a = GetLength() * u;
  double before = 0;
  for (int k = 1; k <= SegmentCount(); ++k) {
    const double segment = GetLength(k);
    if (before + segment > a - 1e-6) {
      p = GetUPoint(3 * (k - 1), (a - before) / segment);
      return 1;
    }
    before += segment;
  }
  return 0;
}

int CGtSpline::GetLPoint(double length, CGtPoint& p) const { return GetUPoint(length / GetLength(), p); }

int CGtSpline::GetRect(CGtRect& rect) const { return gtcurve::MappedBox(points_.data(), GetCount(), rect); }

CGtElement* CGtSpline::Copy(double, double) const { return new CGtSpline(*this); }

CGtPolyLine CGtSpline::Samples() const {
  CGtPolyLine samples;
  if (SegmentCount() == 0) return samples;
  samples.Add(GetUPoint(0, 0.0));
  for (int k = 0; k < SegmentCount(); ++k) {
    for (int i = 1; i <= 30; ++i) samples.Add(GetUPoint(3 * k, i * 0.03333333333333333));
  }
  return samples;
}

void CGtSpline::OnPrint(CDC* dc, const CGtLineType* lineType) const { Samples().OnPrint(dc, lineType); }

void CGtSpline::Selection(CDC* dc, CGtRect rect, CGtBlock& hits) const {
  gtcurve::SelectThrough(Samples(), *this, dc, rect, hits);
}

void CGtSpline::GetVertex(double factor, CGtPointList& list) const {
  if (GetCount() < 4) return;
  // A view magnified beyond any device asks for more samples than a segment can show.
  constexpr double kMostSamples = 4096;
  const double samples = 30 * factor;
  const int n = samples > 0 ? static_cast<int>(std::min(samples, kMostSamples)) : 0;
  for (int k = 0; k < SegmentCount(); ++k) {
    for (int i = 1; i <= n; ++i) list.AddTail(GetUPoint(3 * k, static_cast<double>(i) / n));
  }
}

template <typename Build>
void CGtSpline::MapPoints(Build build) {
  CGtPointMapper mapper;
  build();
  for (CGtPoint& p : points_) mapper.Map(p);
}

void CGtSpline::Translate(double dx, double dy) {
  MapPoints([&] { apTranslate(dx, dy); });
}

void CGtSpline::Rotate(double angle) {
  MapPoints([&] { apRotate(angle); });
}

void CGtSpline::Scale(double sx, double sy) {
  MapPoints([&] { apScale(sx, sy); });
}

long CGtSpline::Intersection(const CGtPolyLine* other, CGtUPointList& list, int flags) const {
  return AskOther(other, static_cast<const CGtElement*>(this), list, flags);
}

long CGtSpline::Intersection(const CGtEllipse* other, CGtUPointList& list, int flags) const {
  return AskOther(other, this, list, flags);
}

long CGtSpline::Intersection(const CGtCircle* other, CGtUPointList& list, int flags) const {
  return AskOther(other, this, list, flags);
}

long CGtSpline::Intersection(const CGtLine* other, CGtUPointList& list, int flags) const {
  return AskOther(other, this, list, flags);
}

long CGtSpline::Intersection(const CGtElement* other, CGtUPointList& list, int flags) const {
  return AskOther(other, this, list, flags);
}
