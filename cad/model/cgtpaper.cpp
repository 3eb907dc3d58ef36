/*
 * Derives the sheet's rectangle from a size code and orientation, or from the stored width and
 * height.
 */
#include "cad/model/cgtpaper.h"

CGtPaper::CGtPaper(const char* name, int size, int orient, int width, int height)
    : name_(name), size_(size), orient_(orient), width_(width), height_(height) {
  SetType(GT_PAPER);
}

CGtObject* CGtPaper::CreateObject() const { return new CGtPaper(*this); }

CGtRect CGtPaper::GetRect() const {
  static const double sides[5][2] = {{1189, 841}, {841, 594}, {594, 420}, {420, 297}, {297, 210}};
  // A user size ignores the orientation. Size 4 with orientation 0 gives 210 by 297.
  if (size_ < 0 || size_ > 4) return CGtRect(0, 0, width_, height_);
  const double longSide = sides[size_][0], shortSide = sides[size_][1];
  return orient_ == 0 ? CGtRect(0, 0, shortSide, longSide) : CGtRect(0, 0, longSide, shortSide);
}
