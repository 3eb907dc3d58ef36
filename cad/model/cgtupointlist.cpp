#include "cad/model/cgtupointlist.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

bool sameWithin(double a, double b) { return std::fabs(a - b) <= 1e-6; }

bool equalOn(const CGtUPoint& a, const CGtUPoint& b, unsigned long flags) {
  return (!(flags & 1) || sameWithin(a.x, b.x)) && (!(flags & 2) || sameWithin(a.y, b.y)) &&
         (!(flags & 4) || sameWithin(a.u1, b.u1)) && (!(flags & 8) || sameWithin(a.u2, b.u2));
}

// Numbers before no-numbers, so that the order is strict and weak whatever the values.
bool less(double a, double b) { return !std::isnan(a) && (std::isnan(b) || a < b); }

bool before(const CGtUPoint& a, const CGtUPoint& b, int mode) {
  const double a1 = mode == 1 ? a.u1 : a.u2, a2 = mode == 1 ? a.u2 : a.u1;
  const double b1 = mode == 1 ? b.u1 : b.u2, b2 = mode == 1 ? b.u2 : b.u1;
  return less(a1, b1) || (!less(b1, a1) && less(a2, b2));
}

}  // namespace

CGtUPointList::CGtUPointList(const CGtUPointList& other) : CList() { *this = other; }

CGtUPointList& CGtUPointList::operator=(const CGtUPointList& other) {
  if (this == &other) return *this;
  RemoveAll();
  for (POSITION p = other.GetHeadPosition(); p;) AddTail(other.GetNext(p));
  return *this;
}

void CGtUPointList::Sort(int mode) {
  if (GetCount() < 2) return;
  // A crossing list holds a point for every edge a cut meets: its sort must stay n log n.
  std::vector<CGtUPoint> points;
  points.reserve(static_cast<size_t>(GetCount()));
  for (POSITION p = GetHeadPosition(); p;) points.push_back(GetNext(p));
  std::stable_sort(points.begin(), points.end(),
                   [mode](const CGtUPoint& a, const CGtUPoint& b) { return before(a, b, mode); });
  RemoveAll();
  for (const CGtUPoint& point : points) AddTail(point);
}

void CGtUPointList::Adjust(unsigned long flags) {
  for (POSITION p = GetHeadPosition(); p;) {
    CGtUPoint kept = GetNext(p);
    for (POSITION q = p; q;) {
      POSITION at = q;
      if (equalOn(GetNext(q), kept, flags)) {
        if (at == p) p = q;
        RemoveAt(at);
      }
    }
  }
}
