/*
 * Treats a text and its leader as one element: extent, printing, hit testing and transforms each
 * deal with the vertex list here and leave the text to CGtString. The leader polyline is rebuilt
 * from the vertices whenever it is needed, so it cannot go stale.
 */
#include "cad/model/cgtlabel.h"

#include "cad/model/apmatrix.h"
#include "cad/model/cgtarrow.h"
#include "cad/model/cgtblock.h"
#include "cad/model/cgtpolyline.h"

#include <cmath>

CGtLabel::CGtLabel() { SetType(GT_LABEL); }

CGtLabel::CGtLabel(const CGtElement* from) : CGtString(from) { SetType(GT_LABEL); }

// The old count is read before SetSize because GetCount reports the array's own size. Shrinking
// drops the last vertices and skips the loop.
void CGtLabel::SetCount(int count) {
  const int old = GetCount();
  vertices_.SetSize(count);
  for (int i = old; i < count; ++i) vertices_.SetAt(i, CGtPoint(0, 0));
}

CGtPolyLine CGtLabel::Leader() const {
  CGtPolyLine leader;
  for (int i = 0; i < GetCount(); ++i) leader.Add(vertices_.GetAt(i));
  return leader;
}

// The angle runs from vertex 1 to vertex 0, so a tip at (10, 0) with its tail at (0, 0) gives 0.
// The placement is a local that must stay alive while `use` runs.
template <typename Use>
void CGtLabel::AtArrow(Use use) const {
  if (GetCount() < 2) return;
  const CGtPoint tip = vertices_.GetAt(0), tail = vertices_.GetAt(1);
  CGtArrowPlacement placement(tip, std::atan2(tip.y - tail.y, tip.x - tail.x), scaleA_);
  use(CGtArrow());
}

int CGtLabel::GetRect(CGtRect& rect) const {
  if (GetCount() == 0) return 0;
  for (int i = 0; i < GetCount(); ++i) {
    CGtPoint p;
    apCalc3x1(vertices_.GetAt(i), p);
    if (i == 0) {
      rect = CGtRect(p);
    } else {
      rect.Widen(p);
    }
  }
  // The text only widens a rectangle already started from vertex 0, and is left out when it
  // reports no extent of its own.
  CGtRect text;
  if (CGtString::GetRect(text)) rect.Widen(text);
  return 1;
}

CGtElement* CGtLabel::Copy(double, double) const { return new CGtLabel(*this); }

void CGtLabel::OnPrint(CDC* dc, const CGtLineType* lineType) const {
  CGtString::OnPrint(dc, lineType);
  if (GetCount() == 0) return;
  Leader().OnPrint(dc, lineType);
  AtArrow([&](const CGtArrow& arrow) { arrow.OnPrint(dc, arrow_); });
}

void CGtLabel::Selection(CDC* dc, CGtRect rect, CGtBlock& hits) const {
  if (GetCount() == 0) return;
  CGtBorrowedBlock found;
  CGtString::Selection(dc, rect, found);
  const CGtPolyLine leader = Leader();
  leader.Selection(dc, rect, found);
  AtArrow([&](const CGtArrow& arrow) { arrow.Selection(dc, arrow_, rect, found); });
  // Text, leader and arrowhead may all be hit, but the caller gets the label itself, once.
  if (!found.IsEmpty()) hits.AddElement(const_cast<CGtLabel*>(this), 0);
}

template <typename Transform>
void CGtLabel::MapVertices(Transform transform) {
  CGtPointMapper mapper;
  transform();
  for (int i = 0; i < GetCount(); ++i) mapper.Map(vertices_.ElementAt(i));
}

void CGtLabel::Translate(double dx, double dy) {
  MapVertices([&] { apTranslate(dx, dy); });
  CGtString::Translate(dx, dy);
}

void CGtLabel::Rotate(double angle) {
  MapVertices([&] { apRotate(angle); });
  CGtString::Rotate(angle);
}

void CGtLabel::Scale(double sx, double sy) {
  MapVertices([&] { apScale(sx, sy); });
  CGtString::Scale(sx, sy);
}
