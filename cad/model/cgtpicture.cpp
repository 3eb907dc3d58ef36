/*
 * Keeps a picture's file path and corners, leaves the loading to the derived class, and hit-tests
 * the area within the corners.
 */
#include "cad/model/cgtpicture.h"

#include "cad/model/cgthatchfill.h"

#include <unistd.h>

CGtPicture::CGtPicture() { SetType(GT_PICTURE); }

CGtPicture::CGtPicture(const CGtElement* from) : CGtElement(from) { SetType(GT_PICTURE); }

CGtPicture::CGtPicture(const CGtPicture& other) : CGtElement(other) { *this = other; }

CGtPicture& CGtPicture::operator=(const CGtPicture& other) {
  if (this == &other) return *this;
  CGtElement::operator=(other);
  pathName_ = other.pathName_;
  for (int i = 0; i < 4; ++i) vertex_[i] = other.vertex_[i];
  // The image held so far belongs to the old path, so it is dropped.
  bitmap_.DeleteObject();
  return *this;
}

int CGtPicture::SetPathName(const char* path) {
  if (::access(path, F_OK) != 0) return 0;
  // The new path stays even if loading then reports a failure.
  pathName_ = path;
  return LoadPicture();
}

void CGtPicture::Selection(CDC* dc, CGtRect rect, CGtBlock& hits) const {
  CGtPolyLine outline;
  // The fifth point is corner 0 again, which closes the outline.
  for (int i = 0; i <= 4; ++i) outline.Add(vertex_[i % 4]);
  if (CGtHatchFill::Reaches(dc, outline, rect)) hits.AddElement(const_cast<CGtPicture*>(this), 0);
}
