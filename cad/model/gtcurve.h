#pragma once
// Helpers the elements share for drawing, hit-testing and measuring curves.

#include "cad/model/apmatrix.h"
#include "cad/model/cgtpoint.h"
#include "cad/model/cgtpolyline.h"
#include "platform/win/window.h"

#include <cmath>
#include <functional>

class CDC;

namespace gtcurve {

// Degrees per radian and radians per degree, as the angle accessors exchange them.
constexpr double kDegree = 57.29577951308232;
constexpr double kRadian = 0.017453292519943295;

// A device coordinate or size truncated toward zero; values beyond the device range (and NaN, as
// 0) are held at its ends, so that a far point still lies on its own side.
constexpr double kDeviceLimit = 1 << 28;
LONG DeviceInt(double value);

// The point through the model matrix (mode 1) and then the view (mode 0), as device integers; the
// model matrix is selected again.
POINT DevicePoint(const CGtPoint& p);

// A tenth of a device pixel in the units of the current matrix, for chord tolerances.
double DeviceTolerance(CDC* dc);

// The angle of a chord of a circle of radius r whose sagitta is g; 0 when there is none.
double ChordStep(double r, double g);

// The integral of f over [lo, hi] by the composite Simpson rule with 50 intervals. Called with
// the integrand itself: arc lengths are measured by the thousand in a clipped pattern.
template <typename F>
double Simpson(const F& f, double lo, double hi) {
  const double h = (hi - lo) * 0.02;
  double sum = f(lo) + f(hi);
  for (int i = 1; i < 50; ++i) sum += (i % 2 ? 4 : 2) * f(lo + i * h);
  return h / 3 * sum;
}

// The angle a (degrees) brought between the arc's end angles s and e where a turn allows it.
double IntoArc(double a, double s, double e);

// Calls accept(t) at each real root t of A t^2 + 2B t + K (once when the two are one) and adds up
// what it answers: the crossings of a segment with a conic that accept kept.
template <typename Accept>
long QuadraticRoots(double a, double b, double k, Accept accept) {
  const double d = b * b - a * k;
  if (d < 0) return 0;
  long count = 0;
  const double roots[2] = {(std::sqrt(d) - b) / a, (-b - std::sqrt(d)) / a};
  for (int i = 0; i < (d == 0 ? 1 : 2); ++i) count += accept(d == 0 ? -b / a : roots[i]);
  return count;
}

using AngleToPoint = std::function<CGtPoint(double)>;

// At most this many steps trace an arc: a circle of a few million device pixels, of which a
// device shows a sliver, is then still drawn within a pixel.
constexpr double kMostSteps = 4096;

// The outline of an arc for printing and hit tests: from the lower angle up to the higher one by
// `step` (start to end counter-clockwise, end to start clockwise), then the far end exactly. An arc
// of more than a turn is traced once round from its lower angle; steps are at least 1/kMostSteps
// of the arc.
CGtPolyLine Sweep(double start, double end, int direct, double step, const AngleToPoint& at);

// The points after the start up to the end of an arc, the end brought round to the arc's side of
// the start (at most a turn away), in steps of at least 1/kMostSteps of the arc; answers that end
// angle.
double SweepAfterStart(double start, double end, int direct, double step, const AngleToPoint& at,
                       CGtPointList& list);

// Calls `extreme(quarter)` for each quarter direction 0..3 (0, 90, 180, 270 degrees) that the arc
// between the angles a and b passes, whatever turn they lie in.
void ForQuarters(double a, double b, const std::function<void(int)>& extreme);

// The bounding box of `count` points (anything with x and y) through the current matrix; 0 when
// there are none.
template <typename Point>
int MappedBox(const Point* points, int count, CGtRect& rect) {
  for (int i = 0; i < count; ++i) {
    CGtPoint mapped;
    apCalc3x1(CGtPoint(points[i].x, points[i].y), mapped);
    if (i == 0) {
      rect = CGtRect(mapped);
    } else {
      rect.Widen(mapped);
    }
  }
  return count > 0 ? 1 : 0;
}

// Hit-tests `element` through its outline: `element` joins `hits` when the outline is hit.
void SelectThrough(const CGtPolyLine& outline, const CGtElement& element, CDC* dc, const CGtRect& rect,
                   CGtBlock& hits);

}  // namespace gtcurve
