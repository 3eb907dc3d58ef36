#include "cad/model/gtcurve.h"

#include "cad/model/cgtblock.h"
#include "platform/mfc/cdc.h"

#include <cmath>
#include <numbers>

namespace gtcurve {

POINT DevicePoint(const CGtPoint& p) {
  CGtPoint model, device;
  apMatrixMode(1);
  apCalc3x1(p, model);
  apMatrixMode(0);
  apCalc3x1(model, device);
  return POINT{static_cast<LONG>(device.x), static_cast<LONG>(device.y)};
}

double DeviceTolerance(CDC* dc) {
  CGtPoint p0, p1;
  apCalc3x1(CGtPoint(0, 0), p0);
  apCalc3x1(CGtPoint(1, 0), p1);
  const double s = std::hypot(p1.x - p0.x, p1.y - p0.y);
  // Without a device context the screen's resolution stands in.
  const int dpi = dc ? dc->GetDeviceCaps(LOGPIXELSX) : 96;
  return 0.1 / (s * dpi * 0.03937007874015748);
}

double ChordStep(double r, double g) {
  const double d = r > g ? r - g : r - 0.1;
  const double step = 2 * std::acos(d / r);
  return step > 1e-6 ? step : 0.0;
}

double Simpson(const std::function<double(double)>& f, double lo, double hi) {
  const double h = (hi - lo) * 0.02;
  double sum = f(lo) + f(hi);
  for (int i = 1; i < 50; ++i) sum += (i % 2 ? 4 : 2) * f(lo + i * h);
  return h / 3 * sum;
}

CGtPolyLine Sweep(double start, double end, int direct, double step, const AngleToPoint& at) {
  CGtPolyLine outline;
  if (step == 0) return outline;
  const double from = direct ? end : start, to = direct ? start : end;
  for (double theta = from; theta <= to; theta += step) outline.Add(at(theta));
  outline.Add(at(to));
  return outline;
}

double SweepAfterStart(double start, double end, int direct, double step, const AngleToPoint& at,
                       CGtPointList& list) {
  constexpr double turn = 2 * std::numbers::pi;
  if (direct == 0) {
    while (end < start) end += turn;
    for (double theta = start + step; theta <= end; theta += step) list.AddTail(at(theta));
  } else {
    while (end > start) end -= turn;
    for (double theta = start - step; theta >= end; theta -= step) list.AddTail(at(theta));
  }
  list.AddTail(at(end));
  return end;
}

void SelectThrough(const CGtPolyLine& outline, const CGtElement& element, CDC* dc, const CGtRect& rect,
                   CGtBlock& hits) {
  CGtBorrowedBlock outlineHits;
  outline.Selection(dc, rect, outlineHits);
  if (!outlineHits.IsEmpty()) hits.AddElement(const_cast<CGtElement*>(&element), 0);
}

}  // namespace gtcurve
