/*
 * Models a straight segment by two end points and a parameter u that is 0 at the first and 1 at
 * the second; pieces, points at a distance and crossings are all expressed through it. Crossings
 * are appended to a list as a position with a parameter on each curve. In the flags, 0x1 and 0x2
 * stop this line at its start and end, 0x10000 and 0x20000 do the same for the other curve, and a
 * line without its bits runs on endlessly.
 */
#include "cad/model/cgtline.h"

#include "cad/model/apmatrix.h"
#include "cad/model/cgtblock.h"
#include "cad/model/cgtcircle.h"
#include "cad/model/cgtellipse.h"
#include "cad/model/cgtpolyline.h"
#include "cad/model/cgtspline.h"
#include "cad/model/ellipsecrossings.h"
#include "cad/model/gtcurve.h"
#include "platform/mfc/cdc.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace {

using gtcurve::kDegree;

// The line as a x + b y + c = 0 together with its direction. It is not normalised, so the values
// grow with the distance between the points: (0, 1) to (2, 1) gives a = 0, b = 2, c = -2, that is
// 2y - 2 = 0.
struct Coefficients {
  double dx, dy, a, b, c;
};

Coefficients coefficients(const CGtPoint& p0, const CGtPoint& p1) {
  const double dx = p1.x - p0.x, dy = p1.y - p0.y;
  return {dx, dy, p0.y - p1.y, p1.x - p0.x, dy * p0.x - dx * p0.y};
}

// The real roots of a3 t^3 + a2 t^2 + a1 t + a0 by the closed form; lower degrees where a3 is 0.
std::vector<double> cubicRoots(double a3, double a2, double a1, double a0) {
  if (a3 == 0) {
    // A constant has no roots here, even when it is 0 and every t would solve it.
    if (a2 == 0) return a1 == 0 ? std::vector<double>{} : std::vector<double>{-a0 / a1};
    const double d = a1 * a1 - 4 * a2 * a0;
    if (d < 0) return {};
    return {(-a1 + std::sqrt(d)) / (2 * a2), (-a1 - std::sqrt(d)) / (2 * a2)};
  }
  // Substituting t = s - l/3 removes the square term and leaves s^3 + 3p s + q = 0. The sign of
  // delta then tells one real root (positive) from three (negative).
  const double l = a2 / a3, n = a1 / a3, m = a0 / a3;
  const double p = n / 3 - l * l / 9;
  const double q = m - l * n / 3 + 2 * l * l * l / 27;
  const double delta = q * q + 4 * p * p * p;
  if (delta >= 0) {
    const double u = std::cbrt((std::sqrt(delta) - q) / 2);
    const double v = std::cbrt((-q - std::sqrt(delta)) / 2);
    std::vector<double> roots{u + v - l / 3};
    // The other two roots are a complex pair with this imaginary part. When it nearly vanishes
    // they are one real double root, which is added once.
    if (std::fabs((u - v) * std::sqrt(3.0) / 2) < 1e-6) roots.push_back(-(u + v) / 2 - l / 3);
    return roots;
  }
  // Three real roots come from the trigonometric form, which avoids complex cube roots. For t^3 -
  // 6t^2 + 11t - 6, p is -1/3, q is 0 and theta is a quarter turn, giving 3, 2 and 1 in that
  // order.
  const double theta = std::atan2(std::sqrt(-delta), -q);
  std::vector<double> roots;
  for (int k = 0; k < 3; ++k) roots.push_back(2 * std::sqrt(-p) * std::cos((theta - 2 * std::numbers::pi * k) / 3) - l / 3);
  return roots;
}

}  // namespace

CGtLine::CGtLine() { SetType(GT_LINE); }

CGtLine::CGtLine(const CGtElement* from) : CGtElement(from) { SetType(GT_LINE); }

CGtLine::CGtLine(const CGtPoint& p0, const CGtPoint& p1) : CGtLine() {
  point_[0] = p0;
  point_[1] = p1;
}

int CGtLine::GetRect(CGtRect& rect) const {
  CGtPoint a, b;
  apCalc3x1(point_[0], a);
  apCalc3x1(point_[1], b);
  rect = CGtRect(a);
  rect.Widen(b);
  return 1;
}

CGtObject* CGtLine::CreateObject() const { return new CGtLine(*this); }

CGtElement* CGtLine::Copy(double from, double to) const {
  auto* piece = new CGtLine(*this);
  piece->Narrow(from, to);
  return piece;
}

// Both ends are computed from the saved start and direction, since point_[0] is overwritten first.
// From (0, 0)-(10, 0), the range 0.25 to 0.75 leaves (2.5, 0)-(7.5, 0); a range beyond 0 to 1
// lengthens the line.
void CGtLine::Narrow(double from, double to) {
  const CGtPoint p0 = point_[0], d(point_[1].x - p0.x, point_[1].y - p0.y);
  point_[0] = CGtPoint(p0.x + from * d.x, p0.y + from * d.y);
  point_[1] = CGtPoint(p0.x + to * d.x, p0.y + to * d.y);
}

// Drawn as a two-point chain, without making one: hatch patterns draw lines by the thousand.
void CGtLine::OnPrint(CDC* dc, const CGtLineType*) const {
  const POINT ends[2] = {gtcurve::DevicePoint(point_[0]), gtcurve::DevicePoint(point_[1])};
  dc->Polyline(ends, 2);
}

// Each end gets a bit for every side of the rectangle it lies beyond; 0 means inside or on the
// border. An end with 0 settles it as a touch, and a bit shared by both ends means the whole
// segment lies beyond that side. Only the remaining cases, such as one end to the left and the
// other above, need crossing with the four edges, where 0x30003 keeps both lines to their
// segments.
bool CGtLine::Touches(const CGtPoint& a, const CGtPoint& b, const CGtRect& rect) {
  auto code = [&](const CGtPoint& p) {
    return (p.y > rect.top ? 1 : 0) | (p.y < rect.bottom ? 2 : 0) | (p.x > rect.right ? 4 : 0) |
           (p.x < rect.left ? 8 : 0);
  };
  const int ca = code(a), cb = code(b);
  if (ca == 0 || cb == 0) return true;
  if (ca & cb) return false;
  const CGtLine segment(a, b);
  const CGtLine edges[4] = {
      {{rect.left, rect.top}, {rect.right, rect.top}},
      {{rect.left, rect.bottom}, {rect.right, rect.bottom}},
      {{rect.left, rect.bottom}, {rect.left, rect.top}},
      {{rect.right, rect.bottom}, {rect.right, rect.top}},
  };
  for (const CGtLine& edge : edges) {
    CGtUPointList found;
    if (segment.Intersection(&edge, found, 0x30003) > 0) return true;
  }
  return false;
}

void CGtLine::Selection(CDC*, CGtRect rect, CGtBlock& hits) const {
  apMatrixMode(1);
  CGtPoint a, b;
  apCalc3x1(point_[0], a);
  apCalc3x1(point_[1], b);
  if (Touches(a, b, rect)) hits.AddElement(const_cast<CGtLine*>(this), 0);
}

// Only the end point is added, so lines joined end to end list each joint once; the start of the
// chain is left to the caller. A straight line needs no subdivision, hence the unused step.
void CGtLine::GetVertex(double, CGtPointList& list) const { list.AddTail(CGtPoint(point_[1])); }

// The mapper has to exist before the transform is composed, and both ends then go through that one
// matrix. Rotate and Scale keep the same order.
void CGtLine::Translate(double dx, double dy) {
  CGtPointMapper mapper;
  apTranslate(dx, dy);
  for (CGtPoint& p : point_) mapper.Map(p);
}

void CGtLine::Rotate(double angle) {
  CGtPointMapper mapper;
  apRotate(angle);
  for (CGtPoint& p : point_) mapper.Map(p);
}

void CGtLine::Scale(double sx, double sy) {
  CGtPointMapper mapper;
  apScale(sx, sy);
  for (CGtPoint& p : point_) mapper.Map(p);
}

int CGtLine::GetUPoint(double u, CGtPoint& p) const {
  p = CGtPoint(point_[0].x + u * (point_[1].x - point_[0].x), point_[0].y + u * (point_[1].y - point_[0].y));
  return 1;
}

int CGtLine::GetLPoint(double length, CGtPoint& p) const { return GetUPoint(length / GetLength(), p); }

double CGtLine::GetLength() const { return std::hypot(point_[1].x - point_[0].x, point_[1].y - point_[0].y); }

long CGtLine::Intersection(const CGtLine* other, CGtUPointList& list, int flags) const {
  return Meet(point_[0].x, point_[0].y, point_[1].x, point_[1].y, other->point_[0].x, other->point_[0].y,
              other->point_[1].x, other->point_[1].y, list, flags);
}

long CGtLine::Meet(double ax0, double ay0, double ax1, double ay1, double bx0, double by0, double bx1, double by1,
                   CGtUPointList& list, int flags) {
  CGtUPoint at;
  const long found = Meet(ax0, ay0, ax1, ay1, bx0, by0, bx1, by1, at, flags);
  if (found == 1) list.AddTail(at);
  return found;
}

// Returns 1 for a crossing, 0 for none and -1 for parallel lines taken as the same line; `at` is
// written only with 1. The diagonals (0, 0)-(2, 2) and (0, 2)-(2, 0) have det -8 and meet at (1,
// 1) with both parameters 0.5.
long CGtLine::Meet(double ax0, double ay0, double ax1, double ay1, double bx0, double by0, double bx1, double by1,
                   CGtUPoint& at, int flags) {
  // Plain values: the points' own type is checked at every use under the sanitizers.
  const auto line = [](double x0, double y0, double x1, double y1) {
    const double dx = x1 - x0, dy = y1 - y0;
    return Coefficients{dx, dy, y0 - y1, x1 - x0, dy * x0 - dx * y0};
  };
  const Coefficients l1 = line(ax0, ay0, ax1, ay1);
  const Coefficients l2 = line(bx0, by0, bx1, by1);
  const double det = l2.b * l1.a - l2.a * l1.b;
  // A line of zero length has a and b of 0, so it also leaves here, before its squared length
  // would be a divisor below.
  if (std::fabs(det) < 1e-14) return std::fabs(l1.c - l2.c) <= 1e-6 ? -1 : 0;
  const double x = (l1.b * l2.c - l2.b * l1.c) / det;
  const double y = (l2.a * l1.c - l1.a * l2.c) / det;
  // Lines through points that are no numbers meet nowhere.
  if (!std::isfinite(x) || !std::isfinite(y)) return 0;
  auto parameter = [&](const Coefficients& l, double x0, double y0) {
    return (l.dx * (x - x0) + l.dy * (y - y0)) / (l.dx * l.dx + l.dy * l.dy);
  };
  const double u1 = parameter(l1, ax0, ay0);
  const double u2 = parameter(l2, bx0, by0);
  // The small tolerance keeps crossings that rounding has pushed just past an end, so segments
  // that touch at their ends still meet.
  if (((flags & 0x1) && u1 < -1e-8) || ((flags & 0x2) && u1 > 1.00000001) || ((flags & 0x10000) && u2 < -1e-8) ||
      ((flags & 0x20000) && u2 > 1.00000001)) {
    return 0;
  }
  at = CGtUPoint(x, y, u1, u2);
  return 1;
}

long CGtLine::Intersection(const CGtCircle* other, CGtUPointList& list, int flags) const {
  const CGtPoint c = other->GetPoint();
  const double r = other->GetRadius(), s = other->GetAngleS(), e = other->GetAngleE();
  const double dx = point_[1].x - point_[0].x, dy = point_[1].y - point_[0].y;
  const double x0 = point_[0].x - c.x, y0 = point_[0].y - c.y;
  // Putting the line's point at t into the circle's equation gives a quadratic; the middle
  // argument is half the linear coefficient. The callback answers 1 for a root it keeps and 0 for
  // one the flags refuse.
  return gtcurve::QuadraticRoots(dx * dx + dy * dy, dx * x0 + dy * y0, x0 * x0 + y0 * y0 - r * r,
                        [&](double t) {
                          CGtPoint p;
                          GetUPoint(t, p);
                          const double a = gtcurve::IntoArc(std::atan2(p.y - c.y, p.x - c.x) * kDegree, s, e);
                          // The parameter on the circle is the fraction of the sweep from start to
                          // end angle: 45 degrees on an arc from 0 to 90 is 0.5.
                          const double u2 = (a - s) / (e - s);
                          if (((flags & 0x1) && t < 0) || ((flags & 0x2) && t > 1) || ((flags & 0x10000) && u2 < 0) ||
                              ((flags & 0x20000) && u2 > 1)) {
                            return 0;
                          }
                          list.AddTail(CGtUPoint(p.x, p.y, t, u2));
                          return 1;
                        });
}

long CGtLine::Intersection(const CGtEllipse* other, CGtUPointList& list, int flags) const {
  return EllipseCrossings(*other).Of(point_[0], point_[1], list, flags);
}

long CGtLine::Intersection(const CGtSpline* other, CGtUPointList& list, int flags) const {
  const double x0 = point_[0].x, y0 = point_[0].y;
  const double dx = point_[1].x - x0, dy = point_[1].y - y0;
  long count = 0;
  // Neighbouring cubic pieces share an end point, so 7 points make 2 pieces; trailing points that
  // do not complete a piece are passed over.
  for (int k = 0; 3 * k + 3 < other->GetCount(); ++k) {
    const CGtPoint q0 = other->GetPoint(3 * k), q1 = other->GetPoint(3 * k + 1);
    const CGtPoint q2 = other->GetPoint(3 * k + 2), q3 = other->GetPoint(3 * k + 3);
    // Putting the piece's Bezier form into the line's equation leaves a cubic in t, whose
    // coefficients follow.
    const double a3 = dy * (-q0.x + 3 * q1.x - 3 * q2.x + q3.x) - dx * (-q0.y + 3 * q1.y - 3 * q2.y + q3.y);
    const double a2 = 3 * (dy * (q0.x - 2 * q1.x + q2.x) - dx * (q0.y - 2 * q1.y + q2.y));
    const double a1 = 3 * (dy * (q1.x - q0.x) - dx * (q1.y - q0.y));
    const double a0 = dy * (q0.x - x0) - dx * (q0.y - y0);
    for (double t : cubicRoots(a3, a2, a1, a0)) {
      if (t < 0 || t > 1) continue;
      const CGtPoint p = other->GetUPoint(3 * k, t);
      // Dividing by dx would fail on a vertical line, so y takes over there. The second parameter
      // stored is t within its own piece, not along the whole spline.
      const double u1 = std::fabs(dx) > 1e-6 ? (p.x - x0) / dx : (p.y - y0) / dy;
      if (((flags & 0x1) && u1 < 0) || ((flags & 0x2) && u1 > 1)) continue;
      list.AddTail(CGtUPoint(p.x, p.y, u1, t));
      ++count;
    }
  }
  return count;
}

long CGtLine::Intersection(const CGtPolyLine* other, CGtUPointList& list, int flags) const {
  return AskOther(other, static_cast<const CGtElement*>(this), list, flags);
}

long CGtLine::Intersection(const CGtElement* other, CGtUPointList& list, int flags) const {
  return AskOther(other, this, list, flags);
}

// The foot is where a perpendicular through p meets the endless line, so it may lie outside the
// segment. `out` must arrive empty, because the foot is appended at the tail but read back from
// the head. Its u2 is replaced by the distance, positive to the right of the line's direction: for
// (0, 0)-(10, 0) and p (3, -4) the foot is (3, 0) with u1 0.3 and u2 4.
long CGtLine::Projection(const CGtPoint& p, CGtUPointList& out) const {
  const double dx = point_[1].x - point_[0].x, dy = point_[1].y - point_[0].y;
  const CGtLine perpendicular(p, CGtPoint(p.x + dy, p.y - dx));
  if (Intersection(&perpendicular, out, 0) <= 0) return 0;
  CGtUPoint& foot = out.GetHead();
  const double distance = std::hypot(p.x - foot.x, p.y - foot.y);
  const bool right = dx * (p.y - point_[0].y) - dy * (p.x - point_[0].x) < 0;
  foot.u2 = right ? distance : -distance;
  return 1;
}

// Here flag 1 bounds l1 and flag 2 bounds l2, by testing whether a line's two ends fall on the
// same side of the other. `out` is filled before those tests, so it holds the crossing of the
// endless lines even when they return 0; only parallel lines leave it untouched.
int Intersection(const CGtLine& l1, const CGtLine& l2, CGtUPoint& out, int flags) {
  const CGtPoint a0 = l1.GetPoint(0), a1 = l1.GetPoint(1), b0 = l2.GetPoint(0), b1 = l2.GetPoint(1);
  const Coefficients c1 = coefficients(a0, a1), c2 = coefficients(b0, b1);
  const double det = c2.b * c1.a - c2.a * c1.b;
  if (std::fabs(det) < 1e-14) return 0;
  out.x = (c1.b * c2.c - c2.b * c1.c) / det;
  out.y = (c2.a * c1.c - c1.a * c2.c) / det;
  out.u1 = (c1.dx * (out.x - a0.x) + c1.dy * (out.y - a0.y)) / (c1.dx * c1.dx + c1.dy * c1.dy);
  out.u2 = (c2.dx * (out.x - b0.x) + c2.dy * (out.y - b0.y)) / (c2.dx * c2.dx + c2.dy * c2.dy);
  auto side = [](const Coefficients& c, const CGtPoint& p) { return c.a * p.x + c.b * p.y + c.c; };
  if ((flags & 1) && side(c2, a0) * side(c2, a1) > 1e-6) return 0;
  if ((flags & 2) && side(c1, b0) * side(c1, b1) > 1e-6) return 0;
  return 1;
}
