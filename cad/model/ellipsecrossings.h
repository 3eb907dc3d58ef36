#pragma once
// The crossings of straight segments with one ellipse. The ellipse's frame is built once and its
// length is measured once, when a first crossing needs it, however many segments are crossed: a
// loop's edges are each crossed with the same arc, most of them nowhere.

#include "cad/model/cgtellipse.h"
#include "cad/model/cgtupointlist.h"

class EllipseCrossings {
 public:
  explicit EllipseCrossings(const CGtEllipse& ellipse);

  // Appends the crossings of the segment from p0 to p1 with the ellipse, u1 on the segment and
  // u2 along the arc's length, as CGtLine::Intersection does; flags as there.
  long Of(const CGtPoint& p0, const CGtPoint& p1, CGtUPointList& list, int flags);

 private:
  const CGtEllipse& ellipse_;
  double cx_, cy_, rx_, ry_, rho_, s_, e_;
  // The turn of the ellipse's frame taken back, about its centre.
  double m_[9];
  double whole_ = 0;
  bool measured_ = false;
};
