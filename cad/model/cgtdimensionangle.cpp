/*
 * Supplies an angle dimension's arc, extension lines and two arrowheads, each turned along the
 * arc's tangent at its own point.
 */
#include "cad/model/cgtdimensionangle.h"

#include <cmath>
#include <numbers>

CGtDimensionAngle::CGtDimensionAngle() { SetType(GT_DIMENSIONANGLE); }

CGtDimensionAngle::CGtDimensionAngle(const CGtElement* from) : CGtDimension(from) { SetType(GT_DIMENSIONANGLE); }

CGtElement* CGtDimensionAngle::Copy(double, double) const { return new CGtDimensionAngle(*this); }

CGtDimension::Parts CGtDimensionAngle::Shown() const {
  Parts parts;
  parts.circle = &circle_;
  AddExtensions(parts);
  const CGtPoint c = circle_.GetPoint();
  const double pi = std::numbers::pi;
  auto along = [&](const Arrowhead& head) { return std::atan2(head.point.y - c.y, head.point.x - c.x) + pi / 2; };
  // For a head directly right of the centre the tangent is pi / 2. An io of 1 turns head 1 to 3 pi
  // / 2 and head 2 to 5 pi / 2, the opposite way.
  parts.heads.emplace_back(&head_[0], head_[0].io * pi + along(head_[0]));
  parts.heads.emplace_back(&head_[1], (head_[1].io + 1) * pi + along(head_[1]));
  return parts;
}

std::vector<CGtPoint*> CGtDimensionAngle::Moving() {
  return {&extension_[0].s, &extension_[0].e, &extension_[1].s, &extension_[1].e, &head_[0].point, &head_[1].point};
}
