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

bool less(double a, double b) { return !std::isnan(a) && (std::isnan(b) || a < b); }

}  // namespace

bool CGtUPointList::Before(const CGtUPoint& a, const CGtUPoint& b, int mode) {
  const double a1 = mode == 1 ? a.u1 : a.u2, a2 = mode == 1 ? a.u2 : a.u1;
  const double b1 = mode == 1 ? b.u1 : b.u2, b2 = mode == 1 ? b.u2 : b.u1;
  return less(a1, b1) || (!less(b1, a1) && less(a2, b2));
}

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
                   [mode](const CGtUPoint& a, const CGtUPoint& b) { return Before(a, b, mode); });
  RemoveAll();
  for (const CGtUPoint& point : points) AddTail(point);
}

void CGtUPointList::Adjust(unsigned long flags) {
  // Short lists, as most crossings of one ray are, compare each pair.
  if (GetCount() <= 16) {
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
    return;
  }
  // A ray across a loop of thousands of edges meets thousands of them: compare each point only with
  // the points whose component of widest spread lies near its own, found in that component's order.
  // The pairs compared are a superset of the equal ones and are taken in list order, so the points
  // kept are those of the pairwise walk.
  std::vector<CGtUPoint> points;
  points.reserve(static_cast<size_t>(GetCount()));
  for (POSITION p = GetHeadPosition(); p;) points.push_back(GetNext(p));
  const size_t n = points.size();
  std::vector<bool> kept(n, true);
  constexpr unsigned long kComponents[] = {1, 2, 4, 8};
  const auto component = [](const CGtUPoint& point, unsigned long bit) {
    return bit == 1 ? point.x : bit == 2 ? point.y : bit == 4 ? point.u1 : point.u2;
  };
  unsigned long key = 0;
  double widest = -1;
  for (unsigned long bit : kComponents) {
    if (!(flags & bit)) continue;
    double low = 0, high = 0;
    bool any = false;
    for (const CGtUPoint& point : points) {
      const double v = component(point, bit);
      if (std::isnan(v)) continue;
      low = any ? std::min(low, v) : v;
      high = any ? std::max(high, v) : v;
      any = true;
    }
    const double spread = any ? high - low : 0;
    if (key == 0 || spread > widest) {
      key = bit;
      widest = spread;
    }
  }
  if (key == 0) {
    // No component selected: every point equals the first.
    std::fill(kept.begin() + 1, kept.end(), false);
  } else {
    std::vector<size_t> order;
    order.reserve(n);
    for (size_t i = 0; i < n; ++i)
      if (!std::isnan(component(points[i], key))) order.push_back(i);
    const auto value = [&](size_t i) { return component(points[i], key); };
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return value(a) < value(b); });
    for (size_t i = 0; i < n; ++i) {
      const double v = component(points[i], key);
      if (!kept[i] || std::isnan(v)) continue;
      // Wider than the tolerance, so that no equal pair is missed by rounding.
      const double from = std::nextafter(v - 2e-6, -HUGE_VAL), to = std::nextafter(v + 2e-6, HUGE_VAL);
      auto at = std::lower_bound(order.begin(), order.end(), from,
                                 [&](size_t j, double bound) { return value(j) < bound; });
      for (; at != order.end() && !(value(*at) > to); ++at) {
        const size_t j = *at;
        if (j > i && kept[j] && equalOn(points[j], points[i], flags)) kept[j] = false;
      }
    }
  }
  RemoveAll();
  for (size_t i = 0; i < n; ++i)
    if (kept[i]) AddTail(points[i]);
}
