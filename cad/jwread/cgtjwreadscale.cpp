/*
 * Rounds a group's file scale to a simple ratio and asks the configuration for its number, once
 * per group.
 */
#include "cad/jwread/cgtjwreadscale.h"

#include "interfaces/GtKernel/tconfig.h"

#include <cmath>

void CGtJwReadScale::Ratio(double value, double& numerator, double& denominator) {
  double v = value;
  // A zero or non-finite scale counts as 1:1.
  if (!std::isfinite(v) || std::fabs(v) < 1e-7) v = 1;
  double s = v >= 1 ? v : 1 / v;
  if (!std::isfinite(s) || s > 1e9) s = 1e9;
  const double whole = std::floor(s);
  // From 5 up the ratio is rounded to a whole number, below that to a half: 7.6 gives 1:8, 2.3
  // gives 1:2.5, and 0.5 gives 2:1.
  if (s >= 5) {
    const int d = static_cast<int>((s - whole) * 10);
    s = whole + (d >= 5 ? 1 : 0);
  } else {
    const int h = static_cast<int>((s - whole) * 100);
    s = whole + (h >= 75 ? 1.0 : h >= 25 ? 0.5 : 0.0);
  }
  numerator = v >= 1 ? 1 : s;
  denominator = v >= 1 ? s : 1;
}

short CGtJwReadScale::ScaleNumber(int group, double value) {
  // The first value asked for a group settles its number; later values are ignored.
  short& cached = m_scaleNo[group & 15];
  if (cached == -1) {
    double numerator, denominator;
    Ratio(value, numerator, denominator);
    cached = GtSystemConfig().GetScaleNo(numerator, denominator, CString(""));
  }
  return cached;
}
