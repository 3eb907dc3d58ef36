/*
 * Narrows CGtDimension to a single arrow: the accessors without a number forward to the first
 * arrow, the same slot that the drawing and moving hooks use.
 */
#pragma once
// A radius dimension: the line S-E and one arrowhead, turned like the second arrowhead of a
// linear dimension.

#include "cad/model/cgtdimension.h"

class CGtDimensionRadius : public CGtDimension {
 public:
  CGtDimensionRadius();
  CGtDimensionRadius(const CGtDimensionRadius&) = default;
  CGtDimensionRadius& operator=(const CGtDimensionRadius&) = default;
  explicit CGtDimensionRadius(const CGtElement* from);

  using CGtDimension::GetPointS, CGtDimension::SetPointS, CGtDimension::GetPointE, CGtDimension::SetPointE;
  // All arrow accessors here must stay on slot 1, because Shown and Moving read head_[0] alone.
  int GetArrow() const { return GetArrow1(); }
  void SetArrow(int shape) { SetArrow1(shape); }
  int GetArrowIO() const { return GetArrowIO1(); }
  void SetArrowIO(int io) { SetArrowIO1(io); }
  CGtPoint GetPointA() const { return GetPointA1(); }
  void SetPointA(const CGtPoint& p) { SetPointA1(p); }
  double GetScaleA() const { return GetScaleA1(); }
  void SetScaleA(double scale) { SetScaleA1(scale); }

  // The range is ignored; the caller gets a whole copy to own.
  CGtElement* Copy(double from, double to) const override;

 protected:
  Parts Shown() const override;
  std::vector<CGtPoint*> Moving() override;
};
