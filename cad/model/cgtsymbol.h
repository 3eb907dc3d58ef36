#pragma once
// An element that owns a private block and places it with a point, a rotation and one uniform
// scale. Two names of hatch tiles generate their own line geometry.

#include "cad/model/cgtblock.h"

class CGtSymbol : public CGtElement {
 public:
  CGtSymbol();
  CGtSymbol(const CGtSymbol& other) = default;
  CGtSymbol& operator=(const CGtSymbol& other) = default;
  explicit CGtSymbol(const CGtElement* from);

  int GetFlagC() const { return flagC_; }
  void SetFlagC(int flag) { flagC_ = flag; }
  CString GetName() const { return name_; }
  void SetName(const char* name) { name_ = name; }
  CGtPoint GetPoint() const { return point_; }
  void SetPoint(const CGtPoint& point) { point_ = point; }
  double GetRotate() const;
  void SetRotate(double degrees);
  double GetScale() const { return scale_; }
  void SetScale(double scale) { scale_ = scale; }
  CGtBlock& GetBlock() { return block_; }
  const CGtBlock& GetBlock() const { return block_; }

  // Takes `element`, numbered from the block's counter.
  void AddElement(CGtElement* element);
  // Appends every element of `other` renumbered and takes its workspace link; `other` must then
  // be emptied with RemoveAll.
  void AddElement(CGtBlock* other);
  void DeleteAllElements();
  // Rebuilds the geometry of a predefined tile name; 0 (and no geometry) for any other name.
  int CreateDefineSymbol(const CGtWorkspace& workspace);

  int GetRect(CGtRect& rect) const override;
  CGtElement* Copy(double from, double to) const override;
  void OnPrint(CDC* dc, const CGtLineType* lineType) const override;
  void Selection(CDC* dc, CGtRect rect, CGtBlock& hits) const override;
  void Translate(double dx, double dy) override;
  void Rotate(double angle) override;
  void Scale(double sx, double sy) override;

 private:
  int flagC_ = 1;
  CString name_;
  CGtPoint point_;
  double rotate_ = 0;
  double scale_ = 1.0;
  CGtBlock block_;
};
