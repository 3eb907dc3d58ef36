/*
 * Turns arcs into chains of points and model coordinates into device integers. ChordStep makes an
 * angle step out of a tolerance, Sweep and SweepAfterStart walk an arc by such a step and ask the
 * caller's function for each point, and SelectThrough hit-tests an outline on behalf of its
 * element. Angles are in radians except in IntoArc, and the mapping helpers depend on the matrix
 * selected at the time.
 */
#include "cad/model/gtcurve.h"

#include "cad/model/cgtblock.h"
#include "platform/mfc/cdc.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace gtcurve {

namespace {

constexpr double kTurn = 2 * std::numbers::pi;

// Steps of an angle sweep are counted: a step below the angle's precision cannot move it.
long long stepCount(double span, double step) {
  const double count = std::floor(span / step);
  // A span of 1 in steps of 0.3 gives 3 + 1 = 4. A negative or NaN quotient fails the test and
  // gives 0.
  return count >= 0 ? static_cast<long long>(count) + 1 : 0;
}

}  // namespace

LONG DeviceInt(double value) {
  // NaN would pass through clamp, and converting it to an integer is undefined.
  if (std::isnan(value)) return 0;
  return static_cast<LONG>(std::clamp(value, -kDeviceLimit, kDeviceLimit));
}

POINT DevicePoint(const CGtPoint& p) {
  CGtPoint device;
  apCalcToDevice(p, device);
  return POINT{DeviceInt(device.x), DeviceInt(device.y)};
}

double DeviceTolerance(CDC* dc) {
  CGtPoint p0, p1;
  apCalc3x1(CGtPoint(0, 0), p0);
  apCalc3x1(CGtPoint(1, 0), p1);
  // Subtracting the mapped origin removes any shift and leaves the scale along x.
  const double s = std::hypot(p1.x - p0.x, p1.y - p0.y);
  // Without a device context the screen's resolution stands in.
  const int dpi = dc ? dc->GetDeviceCaps(LOGPIXELSX) : 96;
  return 0.1 / (s * dpi * 0.03937007874015748);
}

double ChordStep(double r, double g) {
  const double d = r > g ? r - g : r - 0.1;
  const double step = 2 * std::acos(d / r);
  // With r = 10 and g = 0.1 the step is 2 acos(0.99), about 0.283. A tiny or zero radius makes
  // acos answer NaN, which fails this test and gives 0.
  return step > 1e-6 ? step : 0.0;
}

double IntoArc(double a, double s, double e) {
  // The product is not positive when a + 360 lies between s and e, in either order: 10 with 350
  // and 380 becomes 370.
  if ((a + 360 - s) * (a + 360 - e) <= 0) a += 360;
  if ((a - 360 - s) * (a - 360 - e) <= 0) a -= 360;
  return a;
}

CGtPolyLine Sweep(double start, double end, int direct, double step, const AngleToPoint& at) {
  CGtPolyLine outline;
  if (step == 0) return outline;
  const double from = direct ? end : start;
  const double to = std::min(direct ? start : end, from + kTurn);
  step = std::max(step, (to - from) / kMostSteps);
  const long long limit = stepCount(to - from, step) + 2;
  long long i = 0;
  for (double theta = from; theta <= to && i < limit; theta += step, ++i) outline.Add(at(theta));
  // When the last step lands exactly on the end, that point is added twice.
  outline.Add(at(to));
  return outline;
}

double SweepAfterStart(double start, double end, int direct, double step, const AngleToPoint& at,
                       CGtPointList& list) {
  // Whole turns at once: adding one turn at a time never reaches a far angle.
  if (direct == 0) {
    // From 0 to -7 two turns are added, giving about 5.57. Equal angles stay equal.
    if (end < start) end += std::ceil((start - end) / kTurn) * kTurn;
    end = std::min(end, start + kTurn);
    step = std::max(step, (end - start) / kMostSteps);
    const long long limit = stepCount(end - start, step) + 2;
    long long i = 0;
    for (double theta = start + step; theta <= end && i < limit; theta += step, ++i) list.AddTail(at(theta));
  } else {
    if (end > start) end -= std::ceil((end - start) / kTurn) * kTurn;
    end = std::max(end, start - kTurn);
    step = std::max(step, (start - end) / kMostSteps);
    const long long limit = stepCount(start - end, step) + 2;
    long long i = 0;
    for (double theta = start - step; theta >= end && i < limit; theta -= step, ++i) list.AddTail(at(theta));
  }
  list.AddTail(at(end));
  return end;
}

void ForQuarters(double a, double b, const std::function<void(int)>& extreme) {
  const double lo = std::min(a, b), hi = std::max(a, b);
  if (!(hi - lo < kTurn)) {
    // A whole turn (or angles that are no numbers) passes every direction.
    if (std::isfinite(hi - lo)) {
      for (int quarter = 0; quarter < 4; ++quarter) extreme(quarter);
    }
    return;
  }
  for (int quarter = 0; quarter < 4; ++quarter) {
    const double direction = quarter * kTurn / 4;
    // The first angle of this direction at or above lo.
    const double theta = direction + std::ceil((lo - direction) / kTurn) * kTurn;
    // For angles 5 to 7, quarter 0 gives 6.28 and is passed; quarter 1 gives 7.85 and is not.
    if (theta <= hi) extreme(quarter);
  }
}

void SelectThrough(const CGtPolyLine& outline, const CGtElement& element, CDC* dc, const CGtRect& rect,
                   CGtBlock& hits) {
  // Hits are gathered apart, since they name the outline, whereas the caller wants the element.
  CGtBorrowedBlock outlineHits;
  outline.Selection(dc, rect, outlineHits);
  if (!outlineHits.IsEmpty()) hits.AddElement(const_cast<CGtElement*>(&element), 0);
}

}  // namespace gtcurve
