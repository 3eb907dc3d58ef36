/*
 * Supplies a diameter dimension's single line and its two arrowheads, turned along S->E.
 */
#include "cad/model/cgtdimensiondiameter.h"

#include <numbers>

CGtDimensionDiameter::CGtDimensionDiameter() { SetType(GT_DIMENSIONDIAMETER); }

CGtDimensionDiameter::CGtDimensionDiameter(const CGtElement* from) : CGtDimension(from) {
  SetType(GT_DIMENSIONDIAMETER);
}

CGtElement* CGtDimensionDiameter::Copy(double, double) const { return new CGtDimensionDiameter(*this); }

CGtDimension::Parts CGtDimensionDiameter::Shown() const {
  Parts parts;
  parts.lines.emplace_back(s_, e_);
  const double t = Direction(), pi = std::numbers::pi;
  // With S->E pointing right, t is 0: an io of 1 turns head 1 by pi and head 2 by 2 pi, so they
  // point opposite ways.
  parts.heads.emplace_back(&head_[0], head_[0].io * pi + t);
  parts.heads.emplace_back(&head_[1], (head_[1].io + 1) * pi + t);
  return parts;
}

std::vector<CGtPoint*> CGtDimensionDiameter::Moving() { return {&s_, &e_, &head_[0].point, &head_[1].point}; }
