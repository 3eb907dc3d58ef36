#pragma once
// A chain of cubic Bezier segments: every third point lies on the curve, the two between are the
// segment's control points. Points after the last complete segment take no part.

#include "cad/model/cgtelement.h"

#include <vector>

class CGtSpline : public CGtElement {
 public:
  CGtSpline();
  CGtSpline(const CGtSpline&) = default;
  CGtSpline& operator=(const CGtSpline&) = default;
  explicit CGtSpline(const CGtElement* from);

  int GetClose() const { return close_; }
  void SetClose(int close) { close_ = close; }
  int GetCount() const { return static_cast<int>(points_.size()); }
  void SetCount(int n);
  CGtPoint GetPoint(int i) const { return points_[static_cast<size_t>(i)]; }
  void SetPoint(int i, const CGtPoint& p) { points_[static_cast<size_t>(i)] = p; }
  // The point at t of the segment whose first point has index `first`.
  CGtPoint GetUPoint(int first, double t) const;
  // The length of segment k, counted from 1.
  double GetLength(int k) const;

  using CGtElement::GetUPoint;
  using CGtElement::GetLength;
  using CGtElement::Intersection;
  int GetRect(CGtRect& rect) const override;
  CGtElement* Copy(double from, double to) const override;
  void OnPrint(CDC* dc, const CGtLineType* lineType) const override;
  void Selection(CDC* dc, CGtRect rect, CGtBlock& hits) const override;
  void GetVertex(double factor, CGtPointList& list) const override;
  void Translate(double dx, double dy) override;
  void Rotate(double angle) override;
  void Scale(double sx, double sy) override;
  // The point at the fraction u of the whole length.
  int GetUPoint(double u, CGtPoint& p) const override;
  int GetLPoint(double length, CGtPoint& p) const override;
  double GetLength() const override;
  long Intersection(const CGtPolyLine* other, CGtUPointList& list, int flags) const override;
  long Intersection(const CGtEllipse* other, CGtUPointList& list, int flags) const override;
  long Intersection(const CGtCircle* other, CGtUPointList& list, int flags) const override;
  long Intersection(const CGtLine* other, CGtUPointList& list, int flags) const override;
  long Intersection(const CGtElement* other, CGtUPointList& list, int flags) const override;

 private:
  int SegmentCount() const;
  CGtPolyLine Samples() const;
  template <typename Build>
  void MapPoints(Build build);

  int close_ = 0;
  std::vector<CGtPoint> points_;
};
