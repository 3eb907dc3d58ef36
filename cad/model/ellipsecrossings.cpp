/*
 * Solves for the crossings of a segment with an ellipse in a frame where the ellipse lies
 * unturned, and keeps those the flags allow. The constructor prepares the frame and Of reuses it
 * with the stored length, so the ellipse, held by reference, must outlive the object and stay
 * unchanged.
 */
#include "cad/model/ellipsecrossings.h"

#include "cad/model/apmatrix.h"
#include "cad/model/gtcurve.h"

#include <cmath>

EllipseCrossings::EllipseCrossings(const CGtEllipse& ellipse)
    : ellipse_(ellipse),
      cx_(ellipse.GetPoint().x),
      cy_(ellipse.GetPoint().y),
      rx_(ellipse.GetRadiusX()),
      ry_(ellipse.GetRadiusY()),
      rho_(ellipse.GetRotate()),
      s_(ellipse.GetAngleS()),
      e_(ellipse.GetAngleE()) {
  CGtMatrixGuard guard;
  apLoadIdentity();
  apTranslate(cx_, cy_);
  apRotate(-rho_ / gtcurve::kDegree);
  apTranslate(-cx_, -cy_);
  apGetMatrix(m_);
}

long EllipseCrossings::Of(const CGtPoint& p0, const CGtPoint& p1, CGtUPointList& list, int flags) {
  // Mapped as apCalc3x1 maps a point.
  const double q0x = m_[0] * p0.x + m_[3] * p0.y + m_[6], q0y = m_[1] * p0.x + m_[4] * p0.y + m_[7];
  const double q1x = m_[0] * p1.x + m_[3] * p1.y + m_[6], q1y = m_[1] * p1.x + m_[4] * p1.y + m_[7];
  const double rx = rx_, ry = ry_;
  const double dx = q1x - q0x, dy = q1y - q0y, x = q0x - cx_, y = q0y - cy_;
  // Coefficients of a*t*t + 2*b*t + k = 0, with b half the usual linear one: for rx = ry = 1, x =
  // -2, dx = 4 and y = dy = 0 they are 16, -8 and 3, so t is 1/4 or 3/4.
  const double a = ry * ry * dx * dx + rx * rx * dy * dy;
  const double b = ry * ry * x * dx + rx * rx * y * dy;
  const double k = ry * ry * x * x + rx * rx * y * y - rx * rx * ry * ry;
  return gtcurve::QuadraticRoots(a, b, k, [&](double t) {
    if (((flags & 0x1) && t < 0) || ((flags & 0x2) && t > 1)) return 0;
    const double px = p0.x + t * (p1.x - p0.x), py = p0.y + t * (p1.y - p0.y);
    if (!measured_) {
      whole_ = ellipse_.GetLength();
      measured_ = true;
    }
    CGtEllipse part(ellipse_);
    part.SetAngleE(gtcurve::IntoArc(std::atan2(py - cy_, px - cx_) * gtcurve::kDegree - rho_, s_, e_));
    const double u2 = part.GetLength() / whole_;
    if (((flags & 0x10000) && u2 < 0) || ((flags & 0x20000) && u2 > 1)) return 0;
    list.AddTail(CGtUPoint(px, py, t, u2));
    return 1;
  });
}
