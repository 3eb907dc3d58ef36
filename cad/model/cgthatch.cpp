/*
 * Keeps a hatch's borrowed loops and uses them to pick, draw and clip. HasLoops guards the paths
 * that follow loop pointers without a check of their own, so one unset hole disables the hatch as
 * a whole. Clipping first keeps what lies inside the outer loop, then removes each hole in turn,
 * and charges the work to a budget held by the workspace.
 */
#include "cad/model/cgthatch.h"

#include "cad/model/apmatrix.h"
#include "cad/model/cgtworkspace.h"

#include <algorithm>

void CGtHatch::SetCount(int count) {
  // Both vectors must keep the same length: the index checks use the size of inSide_ even when
  // they read inBoundary_.
  const size_t size = static_cast<size_t>(std::max(count, 0));
  inSide_.resize(size, 0);
  inBoundary_.resize(size, nullptr);
}

CGtBoundary* CGtHatch::GetInBoundary(int i) const {
  return i >= 0 && i < GetCount() ? inBoundary_[static_cast<size_t>(i)] : nullptr;
}

void CGtHatch::SetInBoundary(int i, CGtBoundary* boundary) {
  if (i >= 0 && i < GetCount()) inBoundary_[static_cast<size_t>(i)] = boundary;
}

int CGtHatch::GetInSide(int i) const { return i >= 0 && i < GetCount() ? inSide_[static_cast<size_t>(i)] : 0; }

void CGtHatch::SetInSide(int i, int id) {
  if (i >= 0 && i < GetCount()) inSide_[static_cast<size_t>(i)] = id;
}

bool CGtHatch::HasLoops() const {
  return outBoundary_ && std::find(inBoundary_.begin(), inBoundary_.end(), nullptr) == inBoundary_.end();
}

int CGtHatch::GetRect(CGtRect& rect) const { return HasLoops() ? outBoundary_->GetRect(rect) : 0; }

void CGtHatch::Selection(CDC* dc, CGtRect rect, CGtBlock& hits) const {
  if (!HasLoops()) return;
  // Serves only as a yes or no: a loop that adds something to it has passed its test.
  CGtBlock signal;
  outBoundary_->Selection(dc, 1, rect, signal);
  if (signal.GetCount() == 0) return;
  for (const CGtBoundary* hole : inBoundary_) {
    // Emptied before each hole, or the previous loop's hit would count for this one.
    signal.DeleteAllElements();
    hole->Selection(dc, -1, rect, signal);
    if (signal.GetCount() == 0) return;
  }
  // The block takes a non-const pointer, hence the cast; the hatch is lent, not handed over.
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
  if (!HasLoops()) return;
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
  // The guard puts the caller's matrix back on return; under the identity the extent does not
  // depend on the current view.
  CGtMatrixGuard guard;
  apLoadIdentity();
  CGtRect extent;
  if (outBoundary_) outBoundary_->GetRect(extent);
  return extent;
}

long long CGtHatch::LoopEdges() const {
  long long edges = 0;
  auto count = [&edges](const CGtBoundary* loop) { edges += static_cast<long long>(loop->GetPolygon(0.5).size()); };
  if (outBoundary_) count(outBoundary_);
  for (const CGtBoundary* hole : inBoundary_) {
    if (hole) count(hole);
  }
  // A floor of 1 lets callers divide by the result even when no loop is set.
  return std::max(edges, 1LL);
}

long long CGtHatch::ClipAllowance(const CGtWorkspace& workspace) {
  // The budget is shared, so hatches clipped earlier can leave less than the fixed limit.
  return std::min(kClipWorkLimit, workspace.GetClipBudget());
}

void CGtHatch::ClipToRegion(CGtBlock& pattern, const CGtWorkspace& workspace, long long allowance) const {
  if (!HasLoops() || pattern.GetCount() == 0) {
    pattern.DeleteAllElements();
    return;
  }
  // CutPattern lowers this as it works, so the difference from `allowance` is the cost to charge.
  long long left = allowance;
  // The work done counts even when it was not enough.
  bool covered = outBoundary_->CutPattern(pattern, 1, left);
  for (const CGtBoundary* hole : inBoundary_) {
    // Once the allowance has run out, the remaining holes are skipped.
    if (covered) covered = hole->CutPattern(pattern, -1, left);
  }
  // A partly clipped pattern could still cover a hole, so it is dropped whole.
  if (!covered) pattern.DeleteAllElements();
  workspace.SpendClipBudget(allowance - left);
}
