#pragma once
// A colour of the drawing, drawn in its complement where it would vanish against the background.

#include "cad/model/cgtobject.h"
#include "platform/mfc/cstring.h"

class CGtColor : public CGtObject {
 public:
  CGtColor(long id = -1, const char* name = nullptr, int red = 0, int green = 0, int blue = 0);
  CGtObject* CreateObject() const override;

  long GetID() const { return id_; }
  void SetID(long id) { id_ = id; }
  CString GetName() const { return name_; }
  void SetName(const char* name) { name_ = name; }
  int GetRed() const { return red_; }
  void SetRed(int red) { red_ = red; }
  int GetGreen() const { return green_; }
  void SetGreen(int green) { green_ = green; }
  int GetBlue() const { return blue_; }
  void SetBlue(int blue) { blue_ = blue; }
  // The COLORREF to draw with on `background`.
  unsigned long GetColor(unsigned long background) const;

 private:
  long id_;
  CString name_;
  int red_;
  int green_;
  int blue_;
};
