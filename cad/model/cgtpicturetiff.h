#pragma once
// A TIFF picture. The model loads no TIFF image: the picture records its file and corners, is
// hit-tested, has no extent while no image is loaded and draws nothing.

#include "cad/model/cgtpicture.h"

class CGtPictureTiff : public CGtPicture {
 public:
  CGtPictureTiff() = default;
  CGtPictureTiff(const CGtPictureTiff&) = default;
  CGtPictureTiff& operator=(const CGtPictureTiff&) = default;
  explicit CGtPictureTiff(const CGtElement* from) : CGtPicture(from) {}

  // 0: there is no extent without a loaded image.
  int GetRect(CGtRect& rect) const override;
  CGtElement* Copy(double from, double to) const override;
  void OnPrint(CDC* dc, const CGtLineType* lineType) const override;

 private:
  // Loads nothing.
  int LoadPicture() override;
};
