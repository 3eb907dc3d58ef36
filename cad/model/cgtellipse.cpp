/*
 * Draws, measures, transforms and intersects elliptic arcs whose angles are held in radians.
 * Points are computed in the ellipse's own axes and placed by a frame on the shared matrix stack,
 * so At is only meaningful between PushFrame and apPopMatrix. Printing and picking go through a
 * polyline outline, lengths through numeric integration, and intersections are handed to the other
 * element.
 */
#include "cad/model/cgtellipse.h"

#include "cad/model/apmatrix.h"
#include "cad/model/cgtblock.h"
#include "cad/model/cgtcircle.h"
#include "cad/model/cgtline.h"
#include "cad/model/cgtpolyline.h"
#include "cad/model/gtcurve.h"

#include <algorithm>
#include <cmath>

namespace {

using gtcurve::kDegree;
using gtcurve::kRadian;

}  // namespace

CGtEllipse::CGtEllipse() { SetType(GT_ELLIPSE); }

CGtEllipse::CGtEllipse(const CGtElement* from) : CGtElement(from) { SetType(GT_ELLIPSE); }

double CGtEllipse::GetRotate() const { return rotate_ * kDegree; }
void CGtEllipse::SetRotate(double degrees) {
  // A NaN or infinite angle is dropped and the old value stays; the two angle setters below do the
  // same.
  if (std::isfinite(degrees)) rotate_ = degrees * kRadian;
}
double CGtEllipse::GetAngleS() const { return angleS_ * kDegree; }
void CGtEllipse::SetAngleS(double degrees) {
  if (std::isfinite(degrees)) angleS_ = degrees * kRadian;
}
double CGtEllipse::GetAngleE() const { return angleE_ * kDegree; }
void CGtEllipse::SetAngleE(double degrees) {
  if (std::isfinite(degrees)) angleE_ = degrees * kRadian;
}

// Replaces the current matrix instead of adding to it, so points come out in model coordinates.
// Every call needs its own apPopMatrix.
void CGtEllipse::PushFrame() const {
  apPushMatrix();
  apLoadIdentity();
  apTranslate(centre_.x, centre_.y);
  apRotate(rotate_);
}

CGtPoint CGtEllipse::At(double t) const {
  CGtPoint p;
  apCalc3x1(CGtPoint(radiusX_ * std::cos(t), radiusY_ * std::sin(t)), p);
  return p;
}

// The larger radius sets the step for the whole arc.
double CGtEllipse::Step(double g) const { return gtcurve::ChordStep(std::max(radiusX_, radiusY_), g); }

CGtPolyLine CGtEllipse::Outline(CDC* dc) const {
  // Taken before PushFrame, while the caller's matrix is still the current one.
  const double step = Step(gtcurve::DeviceTolerance(dc));
  PushFrame();
  CGtPolyLine outline = gtcurve::Sweep(angleS_, angleE_, direct_, step, [this](double t) { return At(t); });
  apPopMatrix();
  return outline;
}

int CGtEllipse::GetRect(CGtRect& rect) const {
  auto local = [&](double t) { return CGtPoint(radiusX_ * std::cos(t), radiusY_ * std::sin(t)); };
  CGtRect box(local(angleS_));
  box.Widen(local(angleE_));
  const CGtPoint axes[4] = {{radiusX_, 0}, {0, radiusY_}, {-radiusX_, 0}, {0, -radiusY_}};
  // Besides its two ends, an arc can only reach an extreme where it crosses a half axis, so those
  // crossings widen the box too.
  gtcurve::ForQuarters(angleS_, angleE_, [&](int quarter) { box.Widen(axes[quarter]); });
  CGtRect placed;
  PushFrame();
  apCalc3x1(box, placed);
  // The frame must be gone before the second mapping, which takes the placed box through the
  // caller's matrix.
  apPopMatrix();
  apCalc3x1(placed, rect);
  return 1;
}

CGtObject* CGtEllipse::CreateObject() const { return new CGtEllipse(*this); }

CGtElement* CGtEllipse::Copy(double from, double to) const {
  auto* piece = new CGtEllipse(*this);
  // The fractions divide the parameter angle, not the length: on a full ellipse from 0 to 2 pi,
  // Copy(0.25, 0.5) runs from pi/2 to pi.
  piece->angleS_ = angleS_ + (angleE_ - angleS_) * from;
  piece->angleE_ = angleS_ + (angleE_ - angleS_) * to;
  return piece;
}

void CGtEllipse::OnPrint(CDC* dc, const CGtLineType* lineType) const { Outline(dc).OnPrint(dc, lineType); }

void CGtEllipse::Selection(CDC* dc, CGtRect rect, CGtBlock& hits) const {
  gtcurve::SelectThrough(Outline(dc), *this, dc, rect, hits);
}

void CGtEllipse::GetVertex(double factor, CGtPointList& list) const {
  // A larger factor gives a finer tolerance: 1 gives 0.1 and 2 gives 0.05.
  const double step = Step(0.1 / factor);
  if (step == 0) return;
  PushFrame();
  const INT_PTR before = list.GetCount();
  const double end =
      gtcurve::SweepAfterStart(angleS_, angleE_, direct_, step, [this](double t) { return At(t); }, list);
  // A short arc still contributes a bend.
  if (list.GetCount() - before == 1) list.InsertBefore(list.GetTailPosition(), At((angleS_ + end) / 2));
  apPopMatrix();
}

void CGtEllipse::Translate(double dx, double dy) {
  CGtPointMapper mapper;
  apTranslate(dx, dy);
  mapper.Map(centre_);
}

void CGtEllipse::Rotate(double angle) {
  if (!std::isfinite(angle)) return;
  CGtPointMapper mapper;
  apRotate(angle);
  mapper.Map(centre_);
  // `angle` is in radians, as rotate_ is, whereas SetRotate takes degrees.
  rotate_ += angle;
}

void CGtEllipse::Scale(double sx, double sy) {
  {
    CGtPointMapper mapper;
    apScale(sx, sy);
    mapper.Map(centre_);
  }
  const double phi = rotate_, half = std::numbers::pi / 2;
  // Each radius becomes the length of its half axis after scaling: unrotated radii 2 and 1 scaled
  // by 3 and 5 become 6 and 5.
  radiusX_ = std::hypot(radiusX_ * std::cos(phi) * sx, radiusX_ * std::sin(phi) * sy);
  radiusY_ = std::hypot(radiusY_ * std::cos(phi + half) * sx, radiusY_ * std::sin(phi + half) * sy);
}

double CGtEllipse::GetLength() const {
  // Ordering the angles keeps the length from going negative when the end angle is below the
  // start.
  const double lo = std::min(angleS_, angleE_), hi = std::max(angleS_, angleE_);
  if (std::fabs(hi - lo) < 1e-6) return 0;
  return gtcurve::Simpson(
      [&](double t) { return std::hypot(radiusX_ * std::sin(t), radiusY_ * std::cos(t)); }, lo, hi);
}

// Bisects the end angle of a trial arc until its share of the whole length is u. On a full circle
// with u = 0.25 the first middle, pi, gives 0.5 and becomes the upper bound; the next is pi/2.
int CGtEllipse::GetUPoint(double u, CGtPoint& p) const {
  const double whole = GetLength();
  CGtEllipse part(*this);
  double lo = angleS_, hi = angleE_, mid = lo;
  for (int i = 0; i < 50; ++i) {
    mid = (lo + hi) * 0.5;
    part.angleE_ = mid;
    const double r = part.GetLength() / whole;
    if (r > u) {
      hi = mid;
      if (lo == mid) break;
    } else if (r < u) {
      lo = mid;
      if (hi == mid) break;
    } else {
      // Also reached when the whole length is 0: the ratio is then NaN, both comparisons fail, and
      // the first middle angle is used.
      break;
    }
  }
  PushFrame();
  p = At(mid);
  apPopMatrix();
  return 1;
}

int CGtEllipse::GetLPoint(double length, CGtPoint& p) const { return GetUPoint(length / GetLength(), p); }

long CGtEllipse::Intersection(const CGtPolyLine* other, CGtUPointList& list, int flags) const {
  // The cast selects the polyline's overload for a general element.
  return AskOther(other, static_cast<const CGtElement*>(this), list, flags);
}

long CGtEllipse::Intersection(const CGtCircle* other, CGtUPointList& list, int flags) const {
  return AskOther(other, this, list, flags);
}

long CGtEllipse::Intersection(const CGtLine* other, CGtUPointList& list, int flags) const {
  return AskOther(other, this, list, flags);
}

long CGtEllipse::Intersection(const CGtElement* other, CGtUPointList& list, int flags) const {
  // Passing `this` as an ellipse selects the ellipse overload of the other element's real type; a
  // type that lacks one gives the base's empty answer.
  return AskOther(other, this, list, flags);
}
