#pragma once
// A block of the workspace shown through a placement: insertion point, rotation and two scales.
// The insert points at the block and does not own it; the block must outlive the insert. The
// transforms change the shown block, so every insert of that block moves with them.
// A block already being shown further out (a block that shows itself), blocks nested too deep and
// walks grown too many are not shown again: the insert then acts as one without a block.

#include "cad/model/cgtblock.h"

class CGtInsert : public CGtElement {
 public:
  CGtInsert();
  CGtInsert(const CGtInsert&) = default;
  CGtInsert& operator=(const CGtInsert&) = default;
  explicit CGtInsert(const CGtElement* from);

  CString GetName() const { return name_; }
  void SetName(const char* name) { name_ = name; }
  CGtPoint GetPoint() const { return point_; }
  void SetPoint(const CGtPoint& point) { point_ = point; }
  double GetRotate() const;
  void SetRotate(double degrees);
  double GetScaleX() const { return scaleX_; }
  void SetScaleX(double scale) { scaleX_ = scale; }
  double GetScaleY() const { return scaleY_; }
  void SetScaleY(double scale) { scaleY_ = scale; }
  const CGtBlock* GetBlock() const { return block_; }
  void SetBlock(CGtBlock* block) { block_ = block; }

  // Where `target` is drawn inside the shown block, through the placement.
  CGtRect GetElementRect(const CGtElement* target) const;

  int GetRect(CGtRect& rect) const override;
  // A whole copy whatever the range.
  CGtElement* Copy(double from, double to) const override;
  void OnDraw(CDC* dc, const CGtLineType* lineType) const override;
  void OnPrint(CDC* dc, const CGtLineType* lineType) const override;
  void Selection(CDC* dc, CGtRect rect, CGtBlock& hits) const override;
  void Translate(double dx, double dy) override;
  void Rotate(double angle) override;
  void Scale(double sx, double sy) override;

 private:
  CString name_;
  CGtPoint point_;
  double rotate_ = 0;
  double scaleX_ = 1.0;
  double scaleY_ = 1.0;
  CGtBlock* block_ = nullptr;
};
