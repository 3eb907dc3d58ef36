#pragma once
// An open chain of straight segments; a closed outline repeats its first vertex at the end. Curves,
// markers and arrowheads print and hit-test themselves through a temporary polyline.

#include "cad/model/cgtelement.h"
#include "platform/mfc/carray.h"

#include <vector>

class CGtPolyLine : public CGtElement {
 public:
  CGtPolyLine();
  CGtPolyLine(const CGtPolyLine&) = default;
  CGtPolyLine& operator=(const CGtPolyLine&) = default;
  explicit CGtPolyLine(const CGtElement* from);

  int GetCount() const { return static_cast<int>(vertices_.GetSize()); }
  // New vertices are (0, 0); those kept keep their values.
  void SetCount(int n);
  CGtPoint GetPoint(int i) const { return vertices_.GetAt(i); }
  void SetPoint(int i, const CGtPoint& p) { vertices_.SetAt(i, p); }
  void Add(const CGtPoint& p) { vertices_.Add(p); }

  using CGtElement::Intersection;
  int GetRect(CGtRect& rect) const override;
  // A copy of every value as it is: Copy(0, 1) computes the piece again, which rounds, and loses
  // the vertices of a chain of one vertex, of no finite length or ending in a repeated point.
  CGtObject* CreateObject() const override;
  CGtElement* Copy(double from, double to) const override;
  void OnDraw(CDC* dc, const CGtLineType* lineType) const override;
  // The line type does not change how a polyline is drawn.
  void OnPrint(CDC* dc, const CGtLineType* lineType) const override;
  void Selection(CDC* dc, CGtRect rect, CGtBlock& hits) const override;
  void GetVertex(double factor, CGtPointList& list) const override;
  void Translate(double dx, double dy) override;
  void Rotate(double angle) override;
  void Scale(double sx, double sy) override;
  int GetUPoint(double u, CGtPoint& p) const override;
  int GetLPoint(double length, CGtPoint& p) const override;
  double GetLength() const override;
  // Segment by segment against any element; inner segment ends are always bounded.
  long Intersection(const CGtElement* other, CGtUPointList& list, int flags) const override;
  // Splits `target` at its crossings with this polyline into `out`.
  long Cut(CGtElement* target, CGtBlock& out) const override;
  // Adds to `out` copies of the pieces of `target` between the crossings given (u2 the parameter
  // on `target`), as Cut does with the crossings it finds.
  static void CutAt(CGtElement* target, const CGtUPointList& crossings, CGtBlock& out);
  // The parameters on an element that its pieces run between, from the crossings given (u2 the
  // parameter on the element; sorted here): 0 unless the first crossing lies at or before it, the
  // crossings', and 1 unless the last lies at or past it; 0 and 1 without crossings. A piece runs
  // between two neighbours more than kLeastPiece apart.
  static void CutPositions(std::vector<CGtUPoint>& crossings, std::vector<double>& cuts);
  static constexpr double kLeastPiece = 1e-12;

 private:
  template <typename Build>
  void MapVertices(Build build);

  CArray<CGtPoint, const CGtPoint&> vertices_;
};
