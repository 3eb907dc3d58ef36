/*
 * Makes a label and its circle act as one element. Drawing, hit-testing and moving pass to the
 * circle and then to the CGtLabel base, so a new transform has to be passed to both or the two
 * drift apart.
 */
#include "cad/model/cgtballoon.h"

#include "cad/model/cgtblock.h"

CGtBalloon::CGtBalloon() { SetType(GT_BALLOON); }

CGtBalloon::CGtBalloon(const CGtElement* from) : CGtLabel(from) { SetType(GT_BALLOON); }

int CGtBalloon::GetRect(CGtRect& rect) const {
  // Either part may have no box; the circle's replaces `rect` instead of widening it when the
  // label gave none.
  const bool label = CGtLabel::GetRect(rect) != 0;
  CGtRect circle;
  if (circle_.GetRect(circle)) {
    if (label) {
      rect.Widen(circle);
    } else {
      rect = circle;
    }
  }
  return 1;
}

CGtElement* CGtBalloon::Copy(double, double) const { return new CGtBalloon(*this); }

void CGtBalloon::OnDraw(CDC* dc, const CGtLineType* lineType) const { OnPrint(dc, lineType); }

void CGtBalloon::OnPrint(CDC* dc, const CGtLineType* lineType) const {
  circle_.OnPrint(dc, lineType);
  CGtLabel::OnPrint(dc, lineType);
}

void CGtBalloon::Selection(CDC* dc, CGtRect rect, CGtBlock& hits) const {
  // Hits of both parts are gathered aside, so that the balloon itself is reported, and just once.
  CGtBorrowedBlock found;
  circle_.Selection(dc, rect, found);
  CGtLabel::Selection(dc, rect, found);
  if (!found.IsEmpty()) hits.AddElement(const_cast<CGtBalloon*>(this), 0);
}

void CGtBalloon::Translate(double dx, double dy) {
  circle_.Translate(dx, dy);
  CGtLabel::Translate(dx, dy);
}

void CGtBalloon::Rotate(double angle) {
  circle_.Rotate(angle);
  CGtLabel::Rotate(angle);
}

void CGtBalloon::Scale(double sx, double sy) {
  circle_.Scale(sx, sy);
  CGtLabel::Scale(sx, sy);
}
