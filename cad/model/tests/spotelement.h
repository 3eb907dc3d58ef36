#pragma once
// A test element: one point, hit when the rectangle holds it, measured through the current matrix.

#include "cad/model/apmatrix.h"
#include "cad/model/cgtblock.h"

class SpotElement : public CGtElement {
 public:
  explicit SpotElement(double x = 0, double y = 0) : at(x, y) { SetType(99); }
  int GetRect(CGtRect& rect) const override {
    CGtPoint p;
    apCalc3x1(at, p);
    rect = CGtRect(p);
    return 1;
  }
  CGtElement* Copy(double, double) const override { return new SpotElement(*this); }
  void OnPrint(CDC*, const CGtLineType*) const override {}
  void Selection(CDC*, CGtRect rect, CGtBlock& hits) const override {
    apMatrixMode(1);
    CGtPoint p;
    apCalc3x1(at, p);
    if (rect.PtInRect(p)) hits.AddElement(const_cast<SpotElement*>(this), 0);
  }
  CGtPoint at;
};
