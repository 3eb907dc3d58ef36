/*
 * Gives a dimension with two ends the public face of CGtDimension's point, flag and arrow
 * accessors, and fills in the two protected hooks for shown parts and movable points.
 */
#pragma once
// A linear dimension: the line S-E, two extension lines and two arrowheads.

#include "cad/model/cgtdimension.h"

class CGtDimensionLine : public CGtDimension {
 public:
  CGtDimensionLine();
  CGtDimensionLine(const CGtDimensionLine&) = default;
  CGtDimensionLine& operator=(const CGtDimensionLine&) = default;
  // The type code is set after the base is built, so the result is a linear dimension whatever
  // kind of element `from` is.
  explicit CGtDimensionLine(const CGtElement* from);

  using CGtDimension::GetPointS, CGtDimension::SetPointS, CGtDimension::GetPointE, CGtDimension::SetPointE;
  using CGtDimension::GetFlagH1, CGtDimension::SetFlagH1, CGtDimension::GetPointH1F, CGtDimension::SetPointH1F;
  using CGtDimension::GetPointH1S, CGtDimension::SetPointH1S, CGtDimension::GetPointH1E, CGtDimension::SetPointH1E;
  using CGtDimension::GetFlagH2, CGtDimension::SetFlagH2, CGtDimension::GetPointH2F, CGtDimension::SetPointH2F;
  using CGtDimension::GetPointH2S, CGtDimension::SetPointH2S, CGtDimension::GetPointH2E, CGtDimension::SetPointH2E;
  using CGtDimension::GetArrow1, CGtDimension::SetArrow1, CGtDimension::GetArrowIO1, CGtDimension::SetArrowIO1;
  using CGtDimension::GetPointA1, CGtDimension::SetPointA1, CGtDimension::GetScaleA1, CGtDimension::SetScaleA1;
  using CGtDimension::GetArrow2, CGtDimension::SetArrow2, CGtDimension::GetArrowIO2, CGtDimension::SetArrowIO2;
  using CGtDimension::GetPointA2, CGtDimension::SetPointA2, CGtDimension::GetScaleA2, CGtDimension::SetScaleA2;

  // Both parameters are ignored: the copy is the whole dimension even for a partial range, and the
  // caller owns it.
  CGtElement* Copy(double from, double to) const override;

 protected:
  Parts Shown() const override;
  // Addresses of this object's own points, valid only while it lives.
  std::vector<CGtPoint*> Moving() override;
};
