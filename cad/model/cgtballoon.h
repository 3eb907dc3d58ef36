/*
 * Declares an element that extends a label with a circle held by value, so copying the balloon
 * copies both. The circle shares the label's coordinates and follows it through the overridden
 * transforms.
 */
#pragma once
// A label that also carries a circle.

#include "cad/model/cgtcircle.h"
#include "cad/model/cgtlabel.h"

class CGtBalloon : public CGtLabel {
 public:
  CGtBalloon();
  CGtBalloon(const CGtBalloon&) = default;
  CGtBalloon& operator=(const CGtBalloon&) = default;
  explicit CGtBalloon(const CGtElement* from);

  // Returns a copy: a changed circle takes effect only through SetCircle.
  CGtCircle GetCircle() const { return circle_; }
  void SetCircle(const CGtCircle& circle) { circle_ = circle; }

  // The label's box widened by the circle's; always 1.
  int GetRect(CGtRect& rect) const override;
  CGtElement* Copy(double from, double to) const override;
  void OnDraw(CDC* dc, const CGtLineType* lineType) const override;
  void OnPrint(CDC* dc, const CGtLineType* lineType) const override;
  void Selection(CDC* dc, CGtRect rect, CGtBlock& hits) const override;
  void Translate(double dx, double dy) override;
  void Rotate(double angle) override;
  void Scale(double sx, double sy) override;

 private:
  CGtCircle circle_;
};
