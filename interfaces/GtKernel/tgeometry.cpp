/*
 * Converts angles between radians and the degrees they are stored in, and measures direction and
 * distance between points.
 */
#include "interfaces/GtKernel/tgeometry.h"

#include <cmath>
#include <numbers>

CAngle::CAngle(double value, const char* unit)
    : deg_(unit && (unit[0] == 'R' || unit[0] == 'r') ? value * 180.0 / std::numbers::pi : value) {}

double CAngle::Rad() const { return deg_ * std::numbers::pi / 180.0; }

CAngle PointAngle(const Pxy& from, const Pxy& to) {
  double deg = std::atan2(to.y - from.y, to.x - from.x) * 180.0 / std::numbers::pi;
  // atan2 answers negative angles below the x axis: straight down is -90 and becomes 270.
  if (deg < 0) deg += 360.0;
  return CAngle(deg, "D");
}

double PointDist(const Pxy& a, const Pxy& b) { return std::hypot(b.x - a.x, b.y - a.y); }
