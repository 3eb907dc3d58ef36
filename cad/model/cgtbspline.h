#pragma once
// A non-rational B-spline of a degree, a knot vector and control points, with the span search,
// the Cox-de Boor basis, knot normalisation and interpolation through given points. The curve's
// domain is [k[p], k[n]]; it reports no intersections.

#include "cad/model/cgtelement.h"

#include <vector>

class CGtBSpline : public CGtElement {
 public:
  CGtBSpline();
  CGtBSpline(const CGtBSpline&) = default;
  CGtBSpline& operator=(const CGtBSpline&) = default;
  explicit CGtBSpline(const CGtElement* from);

  int GetDegree() const { return degree_; }
  // A degree below 0 is refused (the degree stays).
  void SetDegree(int degree);
  int GetClose() const { return close_; }
  void SetClose(int close) { close_ = close; }
  int GetKnotCount() const { return static_cast<int>(knots_.size()); }
  // New knots are 0; those kept keep their values.
  void SetKnotCount(int m);
  // Indices outside the counts read as 0 and are not stored.
  double GetKnot(int i) const;
  void SetKnot(int i, double v);
  int GetPntCount() const { return static_cast<int>(points_.size()); }
  void SetPntCount(int n);
  CGtPoint GetPoint(int i) const;
  void SetPoint(int i, const CGtPoint& p);
  // Whether the counts fit the degree: knots = points + degree + 1 and points > degree. A curve
  // that does not fit has no points: it is neither drawn nor hit.
  bool IsWellFormed() const;

  // The knot span holding t, or -1 outside the domain (1e-6 tolerance).
  int GetArc(double t) const;
  // The c + 1 basis functions of the spline's degree at t; 0 (out untouched) when the knots or
  // the degree do not reach that far.
  int CreateBrending(int c, double t, double* out) const;
  // The p + 1 basis functions that are non-zero at t; the span index, or -1 outside the domain
  // or when the span has not the knots and points it needs.
  int CreateBrendingPart(double t, double* out) const;
  // Maps the knots onto [0, 1].
  int NormalKnot();
  // Knots and control points of a curve of the set degree through the a points (x, y) of q;
  // 0 (nothing changed) when the points have no extent or are fewer than degree + 1.
  int CreateFitSpline(int a, double* q);

  using CGtElement::Intersection;
  int GetRect(CGtRect& rect) const override;
  CGtElement* Copy(double from, double to) const override;
  void OnPrint(CDC* dc, const CGtLineType* lineType) const override;
  void Selection(CDC* dc, CGtRect rect, CGtBlock& hits) const override;
  void GetVertex(double factor, CGtPointList& list) const override;
  void Translate(double dx, double dy) override;
  void Rotate(double angle) override;
  void Scale(double sx, double sy) override;
  int GetUPoint(double u, CGtPoint& p) const override;
  int GetLPoint(double length, CGtPoint& p) const override;
  // The sum of the chords between the samples that printing draws.
  double GetLength() const override;
  long Intersection(const CGtPolyLine* other, CGtUPointList& list, int flags) const override;
  long Intersection(const CGtEllipse* other, CGtUPointList& list, int flags) const override;
  long Intersection(const CGtCircle* other, CGtUPointList& list, int flags) const override;
  long Intersection(const CGtLine* other, CGtUPointList& list, int flags) const override;
  long Intersection(const CGtElement* other, CGtUPointList& list, int flags) const override;

 private:
  CGtPolyLine Samples() const;
  template <typename Build>
  void MapPoints(Build build);

  int degree_ = 0;
  std::vector<double> knots_;
  std::vector<CGtVertex> points_;
  int close_ = 1;
};
