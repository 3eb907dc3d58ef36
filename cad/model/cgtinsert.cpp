#include "cad/model/cgtinsert.h"

#include "cad/model/cgtplacement.h"
#include "cad/model/gtcurve.h"

CGtInsert::CGtInsert() { SetType(GT_INSERT); }

CGtInsert::CGtInsert(const CGtElement* from) : CGtElement(from) { SetType(GT_INSERT); }

double CGtInsert::GetRotate() const { return rotate_ * gtcurve::kDegree; }

void CGtInsert::SetRotate(double degrees) { rotate_ = degrees * gtcurve::kRadian; }

CGtRect CGtInsert::GetElementRect(const CGtElement* target) const {
  if (!block_) return CGtRect();
  CGtPlacement placement(point_, rotate_, scaleX_, scaleY_);
  return block_->GetElementRect(target);
}

int CGtInsert::GetRect(CGtRect& rect) const {
  if (!block_) return 0;
  CGtPlacement placement(point_, rotate_, scaleX_, scaleY_);
  return block_->GetRect(rect);
}

CGtElement* CGtInsert::Copy(double, double) const { return new CGtInsert(*this); }

void CGtInsert::OnDraw(CDC* dc, const CGtLineType* lineType) const {
  if (!block_) return;
  CGtPlacement placement(point_, rotate_, scaleX_, scaleY_);
  block_->OnDraw(dc, lineType);
}

void CGtInsert::OnPrint(CDC* dc, const CGtLineType* lineType) const {
  if (!block_) return;
  CGtPlacement placement(point_, rotate_, scaleX_, scaleY_);
  block_->OnPrint(dc, lineType);
}

void CGtInsert::Selection(CDC* dc, CGtRect rect, CGtBlock& hits) const {
  if (!block_) return;
  CGtBorrowedBlock found;
  {
    CGtPlacement placement(point_, rotate_, scaleX_, scaleY_);
    block_->Selection(dc, rect, found);
  }
  if (!found.IsEmpty()) hits.AddElement(const_cast<CGtInsert*>(this), 0);
}

void CGtInsert::Translate(double dx, double dy) {
  if (block_) block_->Translate(dx, dy);
}

void CGtInsert::Rotate(double angle) {
  if (block_) block_->Rotate(angle);
}

void CGtInsert::Scale(double sx, double sy) {
  if (block_) block_->Scale(sx, sy);
}
