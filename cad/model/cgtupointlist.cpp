#include "cad/model/cgtupointlist.h"

#include <cmath>

namespace {

bool sameWithin(double a, double b) { return std::fabs(a - b) <= 1e-6; }

bool equalOn(const CGtUPoint& a, const CGtUPoint& b, unsigned long flags) {
  return (!(flags & 1) || sameWithin(a.x, b.x)) && (!(flags & 2) || sameWithin(a.y, b.y)) &&
         (!(flags & 4) || sameWithin(a.u1, b.u1)) && (!(flags & 8) || sameWithin(a.u2, b.u2));
}

bool before(const CGtUPoint& a, const CGtUPoint& b, int mode) {
  double a1 = mode == 1 ? a.u1 : a.u2, a2 = mode == 1 ? a.u2 : a.u1;
  double b1 = mode == 1 ? b.u1 : b.u2, b2 = mode == 1 ? b.u2 : b.u1;
  return a1 < b1 || (a1 == b1 && a2 < b2);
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
  CGtUPointList sorted;
  while (!IsEmpty()) {
    POSITION smallest = GetHeadPosition();
    for (POSITION p = smallest; p;) {
      POSITION at = p;
      if (before(GetNext(p), GetAt(smallest), mode)) smallest = at;
    }
    sorted.AddTail(GetAt(smallest));
    RemoveAt(smallest);
  }
  *this = sorted;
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
