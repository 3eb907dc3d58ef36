#pragma once
// A font by face name; a name of the form face-ascent-descent also carries the two values.

#include "cad/model/cgtobject.h"
#include "platform/mfc/cstring.h"

class CGtFont : public CGtObject {
 public:
  CGtFont(long id = -1, const char* name = nullptr);
  CGtObject* CreateObject() const override;

  long GetID() const { return id_; }
  void SetID(long id) { id_ = id; }
  CString GetName() const { return name_; }
  void SetName(const char* name);
  double GetAscent() const { return ascent_; }
  double GetDecent() const { return descent_; }

 private:
  long id_;
  CString name_;
  double ascent_ = 1.0;
  double descent_ = 0.0;
};
