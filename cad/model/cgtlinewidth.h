#pragma once
// A line width in millimetres.

#include "cad/model/cgtobject.h"

class CDC;

class CGtLineWidth : public CGtObject {
 public:
  CGtLineWidth(long id = -1, double width = 1.0);
  CGtObject* CreateObject() const override;

  long GetID() const { return id_; }
  void SetID(long id) { id_ = id; }
  double GetWidth() const { return width_; }
  void SetWidth(double width) { width_ = width; }
  // The width in pixels of the device, truncated.
  int GetLineWidth(CDC* dc) const;

 private:
  long id_;
  double width_;
};
