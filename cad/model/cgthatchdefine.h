#pragma once
// A hatch with one of the predefined named patterns, laid out as a tile hatch whose lattice
// steps are the extent of the named unit pattern (rows and columns of whole tiles).

#include "cad/model/cgthatch.h"

class CGtHatchDefine : public CGtHatch {
 public:
  CGtHatchDefine();
  CGtHatchDefine(const CGtHatchDefine&) = default;
  CGtHatchDefine& operator=(const CGtHatchDefine&) = default;
  explicit CGtHatchDefine(const CGtElement* from);

  CString GetName() const { return name_; }
  void SetName(const char* name) { name_ = name; }
  CGtBlock& GetBlock() { return pattern_; }
  const CGtBlock& GetBlock() const { return pattern_; }
  // Takes `element`, numbered from the pattern's counter.
  void AddElement(CGtElement* element) { pattern_.AddElement(element, 1); }
  void DeleteAllElements() { pattern_.DeleteAllElements(); }

  // Builds the named pattern over the region; an unknown name leaves it empty. Always 1.
  int CreatePattern(const CGtWorkspace& workspace);

  CGtElement* Copy(double from, double to) const override;
  void OnDraw(CDC* dc, const CGtLineType* lineType) const override;
  void OnPrint(CDC* dc, const CGtLineType* lineType) const override;

 private:
  CString name_;
  CGtBlock pattern_;
};
