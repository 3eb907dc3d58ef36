#pragma once
// Helpers the elements share for drawing and measuring curves.

#include "cad/model/cgtpoint.h"
#include "platform/win/window.h"

#include <functional>

class CDC;

namespace gtcurve {

// The point through the model matrix (mode 1) and then the view (mode 0), truncated to device
// integers; mode 0 is left selected.
POINT DevicePoint(const CGtPoint& p);

// A tenth of a device pixel in the units of the current matrix, for chord tolerances.
double DeviceTolerance(CDC* dc);

// The angle of a chord of a circle of radius r whose sagitta is g; 0 when there is none.
double ChordStep(double r, double g);

// The integral of f over [lo, hi] by the composite Simpson rule with 50 intervals.
double Simpson(const std::function<double(double)>& f, double lo, double hi);

}  // namespace gtcurve
