#pragma once
// A full circle or a circular arc, optionally filled. Angles are stored in radians and exchanged in
// degrees; direct 0 runs counter-clockwise from the start angle up to the end angle, any other
// value clockwise down to it. The arc parameter runs linearly in angle from start to end.

#include "cad/model/cgtelement.h"

#include <numbers>

class CGtEllipse;
class CGtPolyLine;

class CGtCircle : public CGtElement {
 public:
  CGtCircle();
  CGtCircle(const CGtCircle&) = default;
  CGtCircle& operator=(const CGtCircle&) = default;
  explicit CGtCircle(const CGtElement* from);

  CGtPoint GetPoint() const { return centre_; }
  void SetPoint(const CGtPoint& centre) { centre_ = centre; }
  double GetRadius() const { return radius_; }
  void SetRadius(double radius) { radius_ = radius; }
  int GetDirect() const { return direct_; }
  void SetDirect(int direct) { direct_ = direct; }
  double GetAngleS() const;
  void SetAngleS(double degrees);
  double GetAngleE() const;
  void SetAngleE(double degrees);
  int GetFill() const { return fill_; }
  void SetFill(int fill) { fill_ = fill; }
  // The ellipse with equal radii that stands for this circle where it must scale unequally
  // (attributes but no id).
  CGtEllipse ToEllipse() const;

  using CGtElement::Intersection;
  int GetRect(CGtRect& rect) const override;
  // A copy of every value as it is: Copy(0, 1) computes the piece again, which rounds.
  CGtObject* CreateObject() const override;
  CGtElement* Copy(double from, double to) const override;
  void OnPrint(CDC* dc, const CGtLineType* lineType) const override;
  void Selection(CDC* dc, CGtRect rect, CGtBlock& hits) const override;
  void GetVertex(double factor, CGtPointList& list) const override;
  void Translate(double dx, double dy) override;
  void Rotate(double angle) override;
  // The radius follows sx alone.
  void Scale(double sx, double sy) override;
  int GetUPoint(double u, CGtPoint& p) const override;
  int GetLPoint(double length, CGtPoint& p) const override;
  double GetLength() const override;
  long Intersection(const CGtPolyLine* other, CGtUPointList& list, int flags) const override;
  long Intersection(const CGtLine* other, CGtUPointList& list, int flags) const override;
  long Intersection(const CGtElement* other, CGtUPointList& list, int flags) const override;

 private:
  CGtPoint At(double angle) const;
  // The outline for printing and hit tests, with the chord tolerance of the device.
  CGtPolyLine Outline(CDC* dc) const;

  CGtPoint centre_;
  double radius_ = 1.0;
  int direct_ = 0;
  double angleS_ = 0;
  double angleE_ = 2 * std::numbers::pi;
  int fill_ = 0;
};
