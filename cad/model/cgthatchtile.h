#pragma once
// A hatch that repeats a unit pattern over an oblique lattice covering the region, the copies
// clipped to it. The pattern is a snapshot renewed only by CreatePattern.

#include "cad/model/cgthatch.h"

class CGtHatchTile : public CGtHatch {
 public:
  CGtHatchTile() = default;
  CGtHatchTile(const CGtHatchTile&) = default;
  CGtHatchTile& operator=(const CGtHatchTile&) = default;
  explicit CGtHatchTile(const CGtElement* from) : CGtHatch(from) {}
  using CGtHatch::operator=;

  CString GetName() const { return name_; }
  void SetName(const char* name) { name_ = name; }
  CGtPoint GetPoint() const { return origin_; }
  void SetPoint(const CGtPoint& p) { origin_ = p; }
  double GetLength1() const { return length1_; }
  void SetLength1(double length) { length1_ = length; }
  double GetAngle1() const;
  void SetAngle1(double degrees);
  double GetLength2() const { return length2_; }
  void SetLength2(double length) { length2_ = length; }
  double GetAngle2() const;
  void SetAngle2(double degrees);
  double GetScaleX() const { return scaleX_; }
  void SetScaleX(double scale) { scaleX_ = scale; }
  double GetScaleY() const { return scaleY_; }
  void SetScaleY(double scale) { scaleY_ = scale; }
  double GetAngle() const;
  void SetAngle(double degrees);
  CGtBlock& GetBlock() { return pattern_; }
  const CGtBlock& GetBlock() const { return pattern_; }

  // Lays copies of `unit` (rotated, then scaled) over the region and clips them; always 1. Steps
  // that are not positive and finite give no copies, and so does a lattice of more than
  // kPatternLimit elements (a hatch in the unit counted with the pattern each copy of it carries)
  // or more than kClipLimit pairs of a copy's edge and a loop edge (fewer
  // when the drawing's clipping budget is nearly spent). A lattice whose clipping needs more than
  // its allowance (CGtHatch::ClipAllowance) gives nothing either.
  int CreatePattern(const CGtBlock& unit, const CGtWorkspace& workspace);

  CGtElement* Copy(double from, double to) const override;
  void OnDraw(CDC* dc, const CGtLineType* lineType) const override;
  void OnPrint(CDC* dc, const CGtLineType* lineType) const override;

 private:
  // Lays the lattice unless it needs more than `pairs` pairs of a copy's edge and a loop edge.
  void LayOut(const CGtBlock& unit, long long pairs);

  CString name_;
  CGtPoint origin_;
  double length1_ = 1.0;
  double angle1_ = 0;
  double length2_ = 1.0;
  double angle2_ = 0;
  double scaleX_ = 1.0;
  double scaleY_ = 1.0;
  double angle_ = 0;
  CGtBlock pattern_;
};
