/*
 * Opens to callers just the line and arrowhead accessors of CGtDimension; those of the extension
 * lines stay protected.
 */
#pragma once
// A diameter dimension: the line S-E across the circle and an arrowhead at each end.

#include "cad/model/cgtdimension.h"

class CGtDimensionDiameter : public CGtDimension {
 public:
  CGtDimensionDiameter();
  CGtDimensionDiameter(const CGtDimensionDiameter&) = default;
  CGtDimensionDiameter& operator=(const CGtDimensionDiameter&) = default;
  explicit CGtDimensionDiameter(const CGtElement* from);

  using CGtDimension::GetPointS, CGtDimension::SetPointS, CGtDimension::GetPointE, CGtDimension::SetPointE;
  using CGtDimension::GetArrow1, CGtDimension::SetArrow1, CGtDimension::GetArrowIO1, CGtDimension::SetArrowIO1;
  using CGtDimension::GetPointA1, CGtDimension::SetPointA1, CGtDimension::GetScaleA1, CGtDimension::SetScaleA1;
  using CGtDimension::GetArrow2, CGtDimension::SetArrow2, CGtDimension::GetArrowIO2, CGtDimension::SetArrowIO2;
  using CGtDimension::GetPointA2, CGtDimension::SetPointA2, CGtDimension::GetScaleA2, CGtDimension::SetScaleA2;

  // The range is ignored: the result is a new copy of the whole dimension.
  CGtElement* Copy(double from, double to) const override;

 protected:
  Parts Shown() const override;
  // The pointers lead into this object, so they hold only while it lives. A point left out of the
  // list stays put in Translate, Rotate and Scale.
  std::vector<CGtPoint*> Moving() override;
};
