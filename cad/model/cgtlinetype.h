#pragma once
// A line type: up to 16 pitches in millimetres, dash and gap alternately, starting with a dash.

#include "cad/model/cgtobject.h"
#include "platform/mfc/cstring.h"

class CGtLineType : public CGtObject {
 public:
  static constexpr int kPitches = 16;

  // Copies 16 pitches from `pitches`, or sets all to 0 when it is NULL.
  CGtLineType(long id = -1, const char* name = nullptr, int segment = 0, const double* pitches = nullptr);
  CGtObject* CreateObject() const override;

  long GetID() const { return id_; }
  void SetID(long id) { id_ = id; }
  CString GetName() const { return name_; }
  void SetName(const char* name) { name_ = name; }
  int GetSegment() const { return segment_; }
  void SetSegment(int segment) { segment_ = segment; }
  double GetPitch(int i) const { return pitch_[i]; }
  void SetPitch(int i, double pitch) { pitch_[i] = pitch; }

 private:
  long id_;
  CString name_;
  int segment_;
  double pitch_[kPitches];
};
