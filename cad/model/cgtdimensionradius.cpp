/*
 * Shows a radius dimension as one line and one head, using only the first of the base's head
 * slots.
 */
#include "cad/model/cgtdimensionradius.h"

#include <numbers>

CGtDimensionRadius::CGtDimensionRadius() { SetType(GT_DIMENSIONRADIUS); }

CGtDimensionRadius::CGtDimensionRadius(const CGtElement* from) : CGtDimension(from) { SetType(GT_DIMENSIONRADIUS); }

CGtElement* CGtDimensionRadius::Copy(double, double) const { return new CGtDimensionRadius(*this); }

CGtDimension::Parts CGtDimensionRadius::Shown() const {
  Parts parts;
  parts.lines.emplace_back(s_, e_);
  // At direction 0 an io of 0 turns the head by pi, and an io of 1 by 2 pi, which is no turn.
  parts.heads.emplace_back(&head_[0], (head_[0].io + 1) * std::numbers::pi + Direction());
  return parts;
}

std::vector<CGtPoint*> CGtDimensionRadius::Moving() { return {&s_, &e_, &head_[0].point}; }
