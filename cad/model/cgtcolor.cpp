/*
 * Packs a colour into a COLORREF and swaps in its complement when it equals the background.
 */
#include "cad/model/cgtcolor.h"

namespace {

unsigned long rgb(int red, int green, int blue) {
  return (static_cast<unsigned long>(red) & 0xff) | ((static_cast<unsigned long>(green) & 0xff) << 8) |
         ((static_cast<unsigned long>(blue) & 0xff) << 16);
}

}  // namespace

CGtColor::CGtColor(long id, const char* name, int red, int green, int blue)
    : id_(id), name_(name), red_(red), green_(green), blue_(blue) {
  SetType(GT_COLOR);
}

CGtObject* CGtColor::CreateObject() const { return new CGtColor(*this); }

unsigned long CGtColor::GetColor(unsigned long background) const {
  // Only an exact match is replaced: white on white becomes black, but a nearly white colour on
  // white stays.
  const unsigned long color = rgb(red_, green_, blue_);
  return color == background ? rgb(255 - red_, 255 - green_, 255 - blue_) : color;
}
