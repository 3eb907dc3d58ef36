#pragma once
// The model matrix of a placed block for the length of one operation: the current model matrix
// then the translation to the point, the rotation and the two scales; the matrix comes back at the
// end. The model matrix (mode 1) is selected on both ends, since the placed elements leave the view
// selected after drawing.

#include "cad/model/cgtpoint.h"

class CGtPlacement {
 public:
  CGtPlacement(const CGtPoint& point, double rotate, double scaleX, double scaleY);
  ~CGtPlacement();
  CGtPlacement(const CGtPlacement&) = delete;
  CGtPlacement& operator=(const CGtPlacement&) = delete;
};
