#pragma once
// A solid fill: the outer loop and the holes filled as one poly-polygon with the pen and brush
// already selected and the context's fill mode, then the loops' outlines.

#include "cad/model/cgthatch.h"
#include "cad/model/cgtpolyline.h"

#include <vector>

class CGtHatchFill : public CGtHatch {
 public:
  CGtHatchFill();
  CGtHatchFill(const CGtHatchFill&) = default;
  CGtHatchFill& operator=(const CGtHatchFill&) = default;
  explicit CGtHatchFill(const CGtElement* from);

  // A one-bit-per-pixel bitmap carried with the fill; nothing in the model fills or draws it.
  CSize GetBitmapSize() const { return CSize(bitmapWidth_, bitmapHeight_); }
  unsigned char* GetBitmap() const;

  // Whether `rect` reaches into the region of `outline`, taken through the current model matrix
  // (mode 1): the hit test of filled shapes, where they are drawn.
  static bool Reaches(CDC* dc, const CGtPolyLine& outline, const CGtRect& rect);

  // A whole copy whatever the range.
  CGtElement* Copy(double from, double to) const override;
  void OnDraw(CDC* dc, const CGtLineType* lineType) const override;
  void OnPrint(CDC* dc, const CGtLineType* lineType) const override;

 private:
  void Fill(CDC* dc, const CGtLineType* lineType, bool print) const;

  int bitmapWidth_ = 0;
  int bitmapHeight_ = 0;
  std::vector<unsigned char> bits_;
  std::vector<unsigned char> secondBits_;
};
