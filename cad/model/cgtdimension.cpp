/*
 * Draws, bounds, selects and transforms a dimension from the parts its kind reports. Shown
 * supplies the arc, lines and turned arrowheads, which GetRect, OnPrint and Selection walk afresh
 * on each call, while Moving lists the points a transform changes. The text is handled by the
 * CGtString base.
 */
#include "cad/model/cgtdimension.h"

#include "cad/model/apmatrix.h"
#include "cad/model/cgtarrow.h"
#include "cad/model/cgtblock.h"
#include "cad/model/cgtpolyline.h"

#include <cmath>

namespace {

CGtPolyLine segment(const std::pair<CGtPoint, CGtPoint>& line) {
  CGtPolyLine chain;
  chain.Add(line.first);
  chain.Add(line.second);
  return chain;
}

}  // namespace

double CGtDimension::Direction() const { return std::atan2(e_.y - s_.y, e_.x - s_.x); }

void CGtDimension::AddExtensions(Parts& parts) const {
  for (const Extension& x : extension_) {
    if (x.flag) parts.lines.emplace_back(x.s, x.e);
  }
}

int CGtDimension::GetRect(CGtRect& rect) const {
  const Parts parts = Shown();
  bool started = parts.circle && parts.circle->GetRect(rect);
  for (const auto& [a, b] : parts.lines) {
    for (const CGtPoint& p : {a, b}) {
      CGtPoint mapped;
      apCalc3x1(p, mapped);
      // The first point replaces whatever the caller left in rect, unless the arc has already
      // filled it.
      if (started) {
        rect.Widen(mapped);
      } else {
        rect = CGtRect(mapped);
        started = true;
      }
    }
  }
  CGtRect text;
  if (CGtString::GetRect(text)) rect.Widen(text);
  return 1;
}

void CGtDimension::OnDraw(CDC* dc, const CGtLineType* lineType) const { OnPrint(dc, lineType); }

void CGtDimension::OnPrint(CDC* dc, const CGtLineType* lineType) const {
  const Parts parts = Shown();
  if (parts.circle) parts.circle->OnPrint(dc, lineType);
  if (flagV_) CGtString::OnPrint(dc, lineType);
  for (const auto& line : parts.lines) segment(line).OnPrint(dc, lineType);
  for (const auto& [head, turn] : parts.heads) {
    if (!head->io) continue;
    // A named object, so the placement lasts while the arrow is drawn and ends before the next
    // head is placed.
    CGtArrowPlacement placement(head->point, turn, head->scale);
    CGtArrow().OnPrint(dc, head->shape);
  }
}

void CGtDimension::Selection(CDC* dc, CGtRect rect, CGtBlock& hits) const {
  const Parts parts = Shown();
  // Hits on parts are gathered here first, so the dimension enters hits once however many parts
  // are touched. The segments are temporaries that are gone after their statement, so found is
  // only asked whether it is empty.
  CGtBorrowedBlock found;
  if (parts.circle) parts.circle->Selection(dc, rect, found);
  if (flagV_) CGtString::Selection(dc, rect, found);
  for (const auto& line : parts.lines) segment(line).Selection(dc, rect, found);
  for (const auto& [head, turn] : parts.heads) {
    if (!head->io) continue;
    CGtArrowPlacement placement(head->point, turn, head->scale);
    CGtArrow().Selection(dc, head->shape, rect, found);
  }
  if (!found.IsEmpty()) hits.AddElement(const_cast<CGtDimension*>(this), 0);
}

template <typename Transform>
void CGtDimension::MapPoints(Transform transform) {
  CGtPointMapper mapper;
  transform();
  for (CGtPoint* p : Moving()) mapper.Map(*p);
}

void CGtDimension::Translate(double dx, double dy) {
  MapPoints([&] { apTranslate(dx, dy); });
  // The arc and the text are not in Moving's list; each applies the transform to itself.
  if (CGtCircle* arc = Arc()) arc->Translate(dx, dy);
  CGtString::Translate(dx, dy);
}

void CGtDimension::Rotate(double angle) {
  MapPoints([&] { apRotate(angle); });
  if (CGtCircle* arc = Arc()) arc->Rotate(angle);
  CGtString::Rotate(angle);
}

void CGtDimension::Scale(double sx, double sy) {
  MapPoints([&] { apScale(sx, sy); });
  if (CGtCircle* arc = Arc()) arc->Scale(sx, sy);
  CGtString::Scale(sx, sy);
}
