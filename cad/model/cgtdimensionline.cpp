/*
 * Tells which parts of a linear dimension are shown and which of its stored points are movable,
 * both worked out from fields kept in CGtDimension.
 */
#include "cad/model/cgtdimensionline.h"

#include <numbers>

CGtDimensionLine::CGtDimensionLine() { SetType(GT_DIMENSIONLINE); }

CGtDimensionLine::CGtDimensionLine(const CGtElement* from) : CGtDimension(from) { SetType(GT_DIMENSIONLINE); }

CGtElement* CGtDimensionLine::Copy(double, double) const { return new CGtDimensionLine(*this); }

CGtDimension::Parts CGtDimensionLine::Shown() const {
  Parts parts;
  parts.lines.emplace_back(s_, e_);
  AddExtensions(parts);
  const double t = Direction(), pi = std::numbers::pi;
  // At direction 0 with both io values 0, the heads get angles 0 and pi, so they face opposite
  // ways; an io of 1 adds half a turn.
  parts.heads.emplace_back(&head_[0], head_[0].io * pi + t);
  parts.heads.emplace_back(&head_[1], (head_[1].io + 1) * pi + t);
  return parts;
}

std::vector<CGtPoint*> CGtDimensionLine::Moving() {
  return {&s_, &e_, &extension_[0].s, &extension_[0].e, &extension_[1].s, &extension_[1].e, &head_[0].point,
          &head_[1].point};
}
