#pragma once
// The straight segment from P0 to P1, and the intersection routines that the other elements reach
// through double dispatch.

#include "cad/model/cgtelement.h"

class CGtLine : public CGtElement {
 public:
  CGtLine();
  CGtLine(const CGtLine&) = default;
  CGtLine& operator=(const CGtLine&) = default;
  explicit CGtLine(const CGtElement* from);
  CGtLine(const CGtPoint& p0, const CGtPoint& p1);

  CGtPoint GetPoint(int i) const { return point_[i]; }
  void SetPoint(int i, const CGtPoint& p) { point_[i] = p; }
  // Keeps the part from parameter `from` to `to`: the points of Copy(from, to), without a copy.
  void Narrow(double from, double to);
  // The foot of the perpendicular from p: its parameter on the line first, then the signed distance
  // (negative on the left of P0->P1). 0 when the line has no direction.
  long Projection(const CGtPoint& p, CGtUPointList& out) const;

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
  double GetLength() const override;
  long Intersection(const CGtSpline* other, CGtUPointList& list, int flags) const override;
  long Intersection(const CGtPolyLine* other, CGtUPointList& list, int flags) const override;
  long Intersection(const CGtEllipse* other, CGtUPointList& list, int flags) const override;
  long Intersection(const CGtCircle* other, CGtUPointList& list, int flags) const override;
  // -1 for coincident lines.
  long Intersection(const CGtLine* other, CGtUPointList& list, int flags) const override;
  // The same for the line from (ax0, ay0) to (ax1, ay1) and the other from (bx0, by0) to
  // (bx1, by1), for loops over many edges that hold no lines.
  static long Meet(double ax0, double ay0, double ax1, double ay1, double bx0, double by0, double bx1, double by1,
                   CGtUPointList& list, int flags);
  // As above, the crossing put in `at` instead of a list when the answer is 1.
  static long Meet(double ax0, double ay0, double ax1, double ay1, double bx0, double by0, double bx1, double by1,
                   CGtUPoint& at, int flags);
  long Intersection(const CGtElement* other, CGtUPointList& list, int flags) const override;

 private:
  // 1 when the segment from a to b (already in model coordinates) touches the rectangle.
  static bool Touches(const CGtPoint& a, const CGtPoint& b, const CGtRect& rect);

  CGtPoint point_[2];
};

// The crossing of two infinite lines through their end points; 0 for parallel lines. Bit 0 of
// `flags` refuses a crossing outside l1, bit 1 one outside l2; `out` is filled in any case.
int Intersection(const CGtLine& l1, const CGtLine& l2, CGtUPoint& out, int flags);
