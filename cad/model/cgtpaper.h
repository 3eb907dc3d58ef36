#pragma once
// The drawing's sheet: an A size in either orientation, or a user size.

#include "cad/model/cgtobject.h"
#include "cad/model/cgtrect.h"
#include "platform/mfc/cstring.h"

class CGtPaper : public CGtObject {
 public:
  // size 0..4 are A0..A4, any other value a user size of width x height millimetres.
  CGtPaper(const char* name = nullptr, int size = 0, int orient = 0, int width = 0, int height = 0);
  CGtObject* CreateObject() const override;

  CString GetName() const { return name_; }
  void SetName(const char* name) { name_ = name; }
  int GetPaperSize() const { return size_; }
  void SetPaperSize(int size) { size_ = size; }
  int GetOrient() const { return orient_; }
  void SetOrient(int orient) { orient_ = orient; }
  int GetWidth() const { return width_; }
  void SetWidth(int width) { width_ = width; }
  int GetHeight() const { return height_; }
  void SetHeight(int height) { height_ = height; }
  // The sheet from the origin: portrait (short, long), landscape (long, short).
  CGtRect GetRect() const;

 private:
  CString name_;
  int size_;
  int orient_;
  int width_;
  int height_;
};
