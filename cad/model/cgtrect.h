#pragma once
// A rectangle in model coordinates: left is the minimum x, top the maximum y (y points up).

#include "cad/model/cgtpoint.h"

class CGtRect {
 public:
  // Stores the values as given; the corners are not ordered.
  CGtRect(double x1 = 0, double y1 = 0, double x2 = 0, double y2 = 0) : left(x1), right(x2), top(y2), bottom(y1) {}
  // The degenerate rectangle at the point.
  explicit CGtRect(const CGtPoint& p) : CGtRect(p.x, p.y, p.x, p.y) {}
  CGtRect(const CGtRect&) = default;
  CGtRect& operator=(const CGtRect&) = default;
  virtual ~CGtRect() = default;

  double Width() const { return right - left; }
  double Height() const { return top - bottom; }
  CGtPoint CenterPoint() const;
  // 1 when the point lies inside or on an edge.
  int PtInRect(CGtPoint& p) const;
  // Stores the overlap of a and b; 1 when it has an inside.
  int IntersectRect(CGtRect& a, CGtRect& b);
  CGtRect& operator+=(const CGtPoint& d);
  // Widens the rectangle to take in `other` (smaller left and bottom, larger right and top).
  void Widen(const CGtRect& other);
  void Widen(const CGtPoint& p);

  double left;
  double right;
  double top;
  double bottom;
};
