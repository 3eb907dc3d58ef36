#pragma once
// The points where two elements meet, in the order they were found.

#include "cad/model/cgtpoint.h"
#include "platform/mfc/clist.h"

class CGtUPointList : public CList<CGtUPoint, CGtUPoint> {
 public:
  CGtUPointList() = default;
  CGtUPointList(const CGtUPointList& other);
  CGtUPointList& operator=(const CGtUPointList& other);

  // Stable sort: mode 1 by the first parameter, then the second; any other mode the other way round.
  void Sort(int mode);
  // The order Sort keeps: numbers before no-numbers, so that it is strict and weak whatever the values.
  static bool Before(const CGtUPoint& a, const CGtUPoint& b, int mode);
  // Removes later points equal to an earlier one within 1e-6 on the components selected by `flags`:
  // 1 x, 2 y, 4 first parameter, 8 second parameter. With no bit set only the first point stays.
  void Adjust(unsigned long flags);
};
