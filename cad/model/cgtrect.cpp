#include "cad/model/cgtrect.h"

#include <algorithm>

CGtPoint CGtRect::CenterPoint() const { return CGtPoint((left + right) * 0.5, (bottom + top) * 0.5); }

int CGtRect::PtInRect(CGtPoint& p) const {
  return left <= p.x && p.x <= right && bottom <= p.y && p.y <= top ? 1 : 0;
}

int CGtRect::IntersectRect(CGtRect& a, CGtRect& b) {
  left = std::max(a.left, b.left);
  right = std::min(a.right, b.right);
  bottom = std::max(a.bottom, b.bottom);
  top = std::min(a.top, b.top);
  return left < right && bottom < top ? 1 : 0;
}

CGtRect& CGtRect::operator+=(const CGtPoint& d) {
  left += d.x;
  right += d.x;
  top += d.y;
  bottom += d.y;
  return *this;
}

void CGtRect::Widen(const CGtRect& other) {
  left = std::min(left, other.left);
  bottom = std::min(bottom, other.bottom);
  right = std::max(right, other.right);
  top = std::max(top, other.top);
}

void CGtRect::Widen(const CGtPoint& p) { Widen(CGtRect(p)); }
