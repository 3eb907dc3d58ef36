/*
 * Computes the bounding boxes that the database joins to fit a view. Lines take the minimum and
 * maximum of their two points, while round shapes share a square around point 0.
 */
#include "interfaces/GtKernel/telement.h"

#include <algorithm>

namespace {

bool box(const Pxy& p, double r, Pxy& low, Pxy& high) {
  // A negative radius is mirrored so that low never ends up above high.
  r = r < 0 ? -r : r;
  low = {p.x - r, p.y - r, 0};
  high = {p.x + r, p.y + r, 0};
  return true;
}

}  // namespace

bool CTElement::GetExtent(Pxy& low, Pxy& high) const { return box(Point(0), 0, low, high); }

bool CTLine::GetExtent(Pxy& low, Pxy& high) const {
  low = {std::min(Point(0).x, Point(1).x), std::min(Point(0).y, Point(1).y), 0};
  high = {std::max(Point(0).x, Point(1).x), std::max(Point(0).y, Point(1).y), 0};
  return true;
}

// Whole circles bound their arcs: the zoom only needs a box that holds the drawing.
bool CTCircle::GetExtent(Pxy& low, Pxy& high) const { return box(Point(0), m_r, low, high); }
bool CTArc::GetExtent(Pxy& low, Pxy& high) const { return box(Point(0), R(), low, high); }
// The long axis bounds the ellipse at any tilt, so flatness and tilt are not needed.
bool CTDaen::GetExtent(Pxy& low, Pxy& high) const { return box(Point(0), m_r, low, high); }
bool CTDaenko::GetExtent(Pxy& low, Pxy& high) const { return box(Point(0), R(), low, high); }
