#include "cad/model/cgthatch.h"

#include "cad/model/apmatrix.h"

void CGtHatch::SetCount(int count) {
  inSide_.resize(static_cast<size_t>(count), 0);
  inBoundary_.resize(static_cast<size_t>(count), nullptr);
}

int CGtHatch::GetRect(CGtRect& rect) const { return outBoundary_->GetRect(rect); }

void CGtHatch::Selection(CDC* dc, CGtRect rect, CGtBlock& hits) const {
  CGtBlock signal;
  outBoundary_->Selection(dc, 1, rect, signal);
  if (signal.GetCount() == 0) return;
  for (const CGtBoundary* hole : inBoundary_) {
    signal.DeleteAllElements();
    hole->Selection(dc, -1, rect, signal);
    if (signal.GetCount() == 0) return;
  }
  hits.AddElement(const_cast<CGtHatch*>(this), 0);
}

void CGtHatch::Translate(double, double) {}

void CGtHatch::Rotate(double) {}

void CGtHatch::Scale(double, double) {}

void CGtHatch::DrawLoops(CDC* dc, const CGtLineType* lineType, bool print, const CGtBlock* pattern) const {
  auto draw = [&](const CGtBoundary* loop) {
    if (print) {
      loop->OnPrint(dc, lineType);
    } else {
      loop->OnDraw(dc, lineType);
    }
  };
  draw(outBoundary_);
  for (const CGtBoundary* hole : inBoundary_) draw(hole);
  if (!pattern) return;
  if (print) {
    pattern->OnPrint(dc, lineType);
  } else {
    pattern->OnDraw(dc, lineType);
  }
}

CGtRect CGtHatch::OuterExtent() const {
  CGtMatrixGuard guard;
  apLoadIdentity();
  CGtRect extent;
  outBoundary_->GetRect(extent);
  return extent;
}

void CGtHatch::ClipToRegion(CGtBlock& pattern) const {
  outBoundary_->CutPattern(pattern, 1);
  for (const CGtBoundary* hole : inBoundary_) hole->CutPattern(pattern, -1);
}
