#pragma once
// A text with a leader: a polyline through its vertices with an arrowhead at vertex 0, pointing
// away from vertex 1. A label without vertices prints only its text, has no extent and is never
// hit; with one vertex it has no arrowhead (no direction).

#include "cad/model/cgtpolyline.h"
#include "cad/model/cgtstring.h"
#include "platform/mfc/carray.h"

class CGtLabel : public CGtString {
 public:
  CGtLabel();
  CGtLabel(const CGtLabel&) = default;
  CGtLabel& operator=(const CGtLabel&) = default;
  explicit CGtLabel(const CGtElement* from);

  // The number of vertices (not of characters); new ones are (0, 0).
  int GetCount() const { return static_cast<int>(vertices_.GetSize()); }
  void SetCount(int count);
  CGtPoint GetVertex(int i) const { return vertices_.GetAt(i); }
  void SetVertex(int i, const CGtPoint& p) { vertices_.SetAt(i, p); }
  int GetArrow() const { return arrow_; }
  void SetArrow(int kind) { arrow_ = kind; }
  double GetScaleA() const { return scaleA_; }
  void SetScaleA(double scale) { scaleA_ = scale; }
  int GetFlagV() const { return flagV_; }
  void SetFlagV(int flag) { flagV_ = flag; }

  using CGtString::GetVertex;
  int GetRect(CGtRect& rect) const override;
  CGtElement* Copy(double from, double to) const override;
  void OnPrint(CDC* dc, const CGtLineType* lineType) const override;
  void Selection(CDC* dc, CGtRect rect, CGtBlock& hits) const override;
  void Translate(double dx, double dy) override;
  void Rotate(double angle) override;
  void Scale(double sx, double sy) override;

 private:
  CGtPolyLine Leader() const;
  // Runs `use` under the arrowhead's placement; nothing without a direction.
  template <typename Use>
  void AtArrow(Use use) const;
  // Maps every vertex through the transform composed on a fresh identity matrix.
  template <typename Transform>
  void MapVertices(Transform transform);

  CArray<CGtPoint, const CGtPoint&> vertices_;
  int arrow_ = 1;
  double scaleA_ = 1.0;
  int flagV_ = 0;
};
