/*
 * Computes a circle or arc from its centre, radius and two angles in radians, with At as the
 * source of its curve points. Outline turns the sweep into chords fine enough for the device, and
 * both printing and selection work on that polyline, as a polygon when the fill flag is set.
 * Parameter, length and partial copies are all linear in the angle.
 */
#include "cad/model/cgtcircle.h"

#include "cad/model/apmatrix.h"
#include "cad/model/cgtblock.h"
#include "cad/model/cgtellipse.h"
#include "cad/model/cgthatchfill.h"
#include "cad/model/cgtline.h"
#include "cad/model/cgtpolyline.h"
#include "cad/model/gtcurve.h"
#include "platform/mfc/cdc.h"

#include <cmath>
#include <vector>

namespace {

using gtcurve::kDegree;
using gtcurve::kRadian;

}  // namespace

CGtCircle::CGtCircle() { SetType(GT_CIRCLE); }

CGtCircle::CGtCircle(const CGtElement* from) : CGtElement(from) { SetType(GT_CIRCLE); }

double CGtCircle::GetAngleS() const { return angleS_ * kDegree; }
void CGtCircle::SetAngleS(double degrees) {
  // An infinite or NaN angle is ignored and the stored one stays.
  if (std::isfinite(degrees)) angleS_ = degrees * kRadian;
}
double CGtCircle::GetAngleE() const { return angleE_ * kDegree; }
void CGtCircle::SetAngleE(double degrees) {
  if (std::isfinite(degrees)) angleE_ = degrees * kRadian;
}

CGtEllipse CGtCircle::ToEllipse() const {
  CGtEllipse ellipse;
  ellipse.SetLayer(GetLayer());
  ellipse.SetColor(GetColor());
  ellipse.SetLineType(GetLineType());
  ellipse.SetLineWidth(GetLineWidth());
  ellipse.SetPoint(centre_);
  ellipse.SetRadiusX(radius_);
  ellipse.SetRadiusY(radius_);
  ellipse.SetAngleS(GetAngleS());
  ellipse.SetAngleE(GetAngleE());
  ellipse.SetDirect(direct_);
  return ellipse;
}

CGtPoint CGtCircle::At(double angle) const {
  return CGtPoint(centre_.x + radius_ * std::cos(angle), centre_.y + radius_ * std::sin(angle));
}

CGtPolyLine CGtCircle::Outline(CDC* dc) const {
  const double step = gtcurve::ChordStep(radius_, gtcurve::DeviceTolerance(dc));
  return gtcurve::Sweep(angleS_, angleE_, direct_, step, [this](double t) { return At(t); });
}

int CGtCircle::GetRect(CGtRect& rect) const {
  // The ends alone miss any bulge between them: an arc from 45 to 135 degrees has both ends at
  // 0.707 of the radius, and quarter 1 adds its top. The order of extremes is right, top, left,
  // bottom, matching quarters 0 to 3.
  CGtRect box(At(angleS_));
  box.Widen(At(angleE_));
  const CGtPoint extremes[4] = {{centre_.x + radius_, centre_.y},
                                {centre_.x, centre_.y + radius_},
                                {centre_.x - radius_, centre_.y},
                                {centre_.x, centre_.y - radius_}};
  gtcurve::ForQuarters(angleS_, angleE_, [&](int quarter) { box.Widen(extremes[quarter]); });
  apCalc3x1(box, rect);
  return 1;
}

CGtObject* CGtCircle::CreateObject() const { return new CGtCircle(*this); }

CGtElement* CGtCircle::Copy(double from, double to) const {
  auto* piece = new CGtCircle(*this);
  // Both new angles come from this circle, not from the piece, whose start has already moved.
  // Copy(0.25, 0.5) of a full circle runs from pi / 2 to pi.
  piece->angleS_ = angleS_ + (angleE_ - angleS_) * from;
  piece->angleE_ = angleS_ + (angleE_ - angleS_) * to;
  return piece;
}

void CGtCircle::OnPrint(CDC* dc, const CGtLineType* lineType) const {
  const CGtPolyLine outline = Outline(dc);
  if (!fill_) {
    outline.OnPrint(dc, lineType);
    return;
  }
  if (outline.GetCount() == 0) return;
  std::vector<POINT> points;
  for (int i = 0; i < outline.GetCount(); ++i) points.push_back(gtcurve::DevicePoint(outline.GetPoint(i)));
  dc->Polygon(points.data(), static_cast<int>(points.size()));
}

void CGtCircle::Selection(CDC* dc, CGtRect rect, CGtBlock& hits) const {
  if (!fill_) {
    gtcurve::SelectThrough(Outline(dc), *this, dc, rect, hits);
  } else if (CGtHatchFill::Reaches(dc, Outline(dc), rect)) {
    hits.AddElement(const_cast<CGtCircle*>(this), 0);
  }
}

void CGtCircle::GetVertex(double factor, CGtPointList& list) const {
  // A larger factor asks for finer chords: factor 10 allows a deviation of 0.01.
  const double step = gtcurve::ChordStep(radius_, 0.1 / factor);
  if (step == 0) return;
  gtcurve::SweepAfterStart(angleS_, angleE_, direct_, step, [this](double t) { return At(t); }, list);
}

void CGtCircle::Translate(double dx, double dy) {
  CGtPointMapper mapper;
  apTranslate(dx, dy);
  mapper.Map(centre_);
}

void CGtCircle::Rotate(double angle) {
  // Checked before anything moves, so a refused angle leaves the centre and both arc angles as
  // they were.
  if (!std::isfinite(angle)) return;
  CGtPointMapper mapper;
  apRotate(angle);
  mapper.Map(centre_);
  angleS_ += angle;
  angleE_ += angle;
}

void CGtCircle::Scale(double sx, double sy) {
  CGtPointMapper mapper;
  apScale(sx, sy);
  mapper.Map(centre_);
  radius_ *= sx;
}

int CGtCircle::GetUPoint(double u, CGtPoint& p) const {
  p = At(angleS_ + (angleE_ - angleS_) * u);
  return 1;
}

// Exact along the arc, because length grows evenly with the angle: on a half circle of radius 2, a
// length of pi gives u = 0.5.
int CGtCircle::GetLPoint(double length, CGtPoint& p) const { return GetUPoint(length / GetLength(), p); }

double CGtCircle::GetLength() const { return std::fabs(angleE_ - angleS_) * radius_; }

long CGtCircle::Intersection(const CGtPolyLine* other, CGtUPointList& list, int flags) const {
  // The cast hands this circle over as a plain CGtElement; the two overloads below pass it as a
  // CGtCircle.
  return AskOther(other, static_cast<const CGtElement*>(this), list, flags);
}

long CGtCircle::Intersection(const CGtLine* other, CGtUPointList& list, int flags) const {
  return AskOther(other, this, list, flags);
}

long CGtCircle::Intersection(const CGtElement* other, CGtUPointList& list, int flags) const {
  return AskOther(other, this, list, flags);
}
