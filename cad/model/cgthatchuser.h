#pragma once
// A line hatch: families of parallel lines generated once into a block and clipped to the inside
// of the outer loop and the outside of every hole. The pattern is a snapshot: CreatePattern must
// run again after the loops or the families change.

#include "cad/model/cgthatch.h"

#include <vector>

class CGtHatchUser : public CGtHatch {
 public:
  CGtHatchUser();
  CGtHatchUser(const CGtHatchUser&) = default;
  CGtHatchUser& operator=(const CGtHatchUser&) = default;
  explicit CGtHatchUser(const CGtElement* from);

  // New families have all ids 0, base point (0, 0), spacing 0 and angle 0; a count below 0 is 0.
  int GetHatchCount() const { return static_cast<int>(families_.size()); }
  void SetHatchCount(int count);
  int GetHatchColor(int i) const { return family(i).color; }
  void SetHatchColor(int i, int id) { family(i).color = id; }
  int GetHatchLineType(int i) const { return family(i).lineType; }
  void SetHatchLineType(int i, int id) { family(i).lineType = id; }
  int GetHatchLineWidth(int i) const { return family(i).lineWidth; }
  void SetHatchLineWidth(int i, int id) { family(i).lineWidth = id; }
  CGtPoint GetHatchPoint(int i) const { return family(i).point; }
  void SetHatchPoint(int i, const CGtPoint& p) { family(i).point = p; }
  double GetHatchSpace(int i) const { return family(i).space; }
  void SetHatchSpace(int i, double space) { family(i).space = space; }
  double GetHatchAngle(int i) const;
  void SetHatchAngle(int i, double degrees);
  CGtBlock& GetBlock() { return pattern_; }
  const CGtBlock& GetBlock() const { return pattern_; }

  // Generates the lines of every family over the outer loop's extent and clips them; always 1.
  // A family without a positive finite spacing contributes nothing, and so does one that would
  // make the pattern hold more than kPatternLimit lines or more than kClipLimit line-edge pairs
  // for clipping (fewer when the drawing's clipping budget is nearly spent). A pattern whose
  // clipping needs more than its allowance (CGtHatch::ClipAllowance) gives nothing.
  int CreatePattern(const CGtWorkspace& workspace);

  // A whole copy (the pattern included) whatever the range.
  CGtElement* Copy(double from, double to) const override;
  void OnDraw(CDC* dc, const CGtLineType* lineType) const override;
  void OnPrint(CDC* dc, const CGtLineType* lineType) const override;

 private:
  struct Family {
    int color = 0;
    int lineType = 0;
    int lineWidth = 0;
    CGtPoint point;
    double space = 0.0;
    double angle = 0.0;
  };
  Family& family(int i) { return families_[static_cast<size_t>(i)]; }
  const Family& family(int i) const { return families_[static_cast<size_t>(i)]; }
  // Adds the family's lines unless the pattern would then hold more than `most`.
  void Generate(const Family& family, const CGtRect& extent, long long most);

  std::vector<Family> families_;
  CGtBlock pattern_;
};
