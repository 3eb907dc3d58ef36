#pragma once
// A raster picture placed by four corner points (in order around it) and backed by an image
// file. Pictures are hit inside their corners; what they load and draw is the concrete kind's.

#include "cad/model/cgtelement.h"
#include "platform/mfc/cgdiobject.h"
#include "platform/mfc/cstring.h"

class CGtPicture : public CGtElement {
 public:
  CGtPicture(const CGtPicture& other);
  // The element fields, the path and the corners; the loaded image is not carried over (the
  // model has no loader that would fill one).
  CGtPicture& operator=(const CGtPicture& other);

  CString GetPathName() const { return pathName_; }
  // 0, keeping the old path, when the file does not exist; otherwise what loading answers.
  int SetPathName(const char* path);
  // Corners 0 to 3.
  CGtPoint GetVertex(int i) const { return vertex_[i]; }
  void SetVertex(int i, const CGtPoint& p) { vertex_[i] = p; }
  // NULL while no image is loaded.
  const CBitmap* GetBitmap() const { return bitmap_.m_hObject ? &bitmap_ : nullptr; }

  using CGtElement::GetVertex;
  // Hit when the rectangle reaches into the area of the four corners.
  void Selection(CDC* dc, CGtRect rect, CGtBlock& hits) const override;

 protected:
  CGtPicture();
  explicit CGtPicture(const CGtElement* from);

 private:
  // Loads the file of the path into the bitmap.
  virtual int LoadPicture() = 0;

  CString pathName_;
  CGtPoint vertex_[4];
  CBitmap bitmap_;
};
