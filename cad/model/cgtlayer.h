#pragma once
// A layer of the drawing: elements on a hidden layer are neither drawn, hit nor measured.

#include "cad/model/cgtobject.h"
#include "platform/mfc/cstring.h"

class CGtLayer : public CGtObject {
 public:
  CGtLayer(long id = -1, const char* name = nullptr, int visible = 1);
  CGtObject* CreateObject() const override;

  long GetID() const { return id_; }
  void SetID(long id) { id_ = id; }
  CString GetName() const { return name_; }
  void SetName(const char* name) { name_ = name; }
  int GetVisible() const { return visible_; }
  void SetVisible(int visible) { visible_ = visible; }

 private:
  long id_;
  CString name_;
  int visible_;
};
