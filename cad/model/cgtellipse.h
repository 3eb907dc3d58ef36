#pragma once
// A full ellipse or elliptic arc with any rotation. The start and end angles are parametric: the
// point of angle t is centre + R(rotate) (rx cos t, ry sin t). Angles are exchanged in degrees.

#include "cad/model/cgtelement.h"

#include <numbers>

class CGtPolyLine;

class CGtEllipse : public CGtElement {
 public:
  CGtEllipse();
  CGtEllipse(const CGtEllipse&) = default;
  CGtEllipse& operator=(const CGtEllipse&) = default;
  explicit CGtEllipse(const CGtElement* from);

  CGtPoint GetPoint() const { return centre_; }
  void SetPoint(const CGtPoint& centre) { centre_ = centre; }
  double GetRadiusX() const { return radiusX_; }
  void SetRadiusX(double r) { radiusX_ = r; }
  double GetRadiusY() const { return radiusY_; }
  void SetRadiusY(double r) { radiusY_ = r; }
  int GetDirect() const { return direct_; }
  void SetDirect(int direct) { direct_ = direct; }
  double GetRotate() const;
  void SetRotate(double degrees);
  double GetAngleS() const;
  void SetAngleS(double degrees);
  double GetAngleE() const;
  void SetAngleE(double degrees);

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
  void Scale(double sx, double sy) override;
  int GetUPoint(double u, CGtPoint& p) const override;
  int GetLPoint(double length, CGtPoint& p) const override;
  // The arc length by Simpson's rule over the parameter angle.
  double GetLength() const override;
  long Intersection(const CGtPolyLine* other, CGtUPointList& list, int flags) const override;
  long Intersection(const CGtCircle* other, CGtUPointList& list, int flags) const override;
  long Intersection(const CGtLine* other, CGtUPointList& list, int flags) const override;
  long Intersection(const CGtElement* other, CGtUPointList& list, int flags) const override;

 private:
  // The point of parameter angle t through the ellipse's frame, which the caller has pushed.
  CGtPoint At(double t) const;
  void PushFrame() const;
  double Step(double g) const;
  CGtPolyLine Outline(CDC* dc) const;

  CGtPoint centre_;
  double radiusX_ = 1.0;
  double radiusY_ = 1.0;
  int direct_ = 0;
  double rotate_ = 0;
  double angleS_ = 0;
  double angleE_ = 2 * std::numbers::pi;
};
