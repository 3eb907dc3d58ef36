#pragma once
// The base of hatches: a region bounded by one outer loop and any number of inner loops (holes).
// The loops belong to the workspace; a hatch and its copies only point at them, by pointer and by
// boundary id (CGtWorkspace::SetBoundary turns the ids into pointers). Drawing, selection, extent
// and pattern generation need the outer and every inner pointer set.

#include "cad/model/cgtboundary.h"

#include <algorithm>
#include <vector>

class CGtHatch : public CGtElement {
 public:
  // The most elements a generated pattern holds: a family or lattice that would need more over
  // the region contributes nothing, as one without a usable step. Every element is clipped,
  // copied and drawn with the drawing, and a drawing holds many hatches: more lines than a sheet
  // can show apart are work without a result.
  static constexpr long long kPatternLimit = 20000;
  // The most pairs of a pattern edge and a loop edge that clipping a pattern crosses.
  static constexpr long long kClipLimit = 2000000;
  // The most work clipping one pattern takes, counted in loop edges: each element cut and each
  // piece side-tested costs the loop's edges. Enough for three pieces of every element at the
  // crossing limit; a pattern that needs more gives nothing.
  static constexpr long long kClipWorkLimit = 4 * kClipLimit;

  CGtHatch() = default;
  CGtHatch(const CGtHatch&) = default;
  CGtHatch& operator=(const CGtHatch&) = default;
  explicit CGtHatch(const CGtElement* from) : CGtElement(from) {}

  // The number of inner loops; new ones have id 0 and no pointer. A count below 0 is taken as 0.
  int GetCount() const { return static_cast<int>(inSide_.size()); }
  void SetCount(int count);
  CGtBoundary* GetOutBoundary() const { return outBoundary_; }
  void SetOutBoundary(CGtBoundary* boundary) { outBoundary_ = boundary; }
  // Indices outside the count read as no loop (id 0) and are not stored.
  CGtBoundary* GetInBoundary(int i) const;
  void SetInBoundary(int i, CGtBoundary* boundary);
  int GetOutSide() const { return outSide_; }
  void SetOutSide(int id) { outSide_ = id; }
  int GetInSide(int i) const;
  void SetInSide(int i, int id);
  // Whether the outer loop and every inner loop are set; a hatch without them has no extent,
  // draws nothing, is never picked and makes no pattern.
  bool HasLoops() const;

  // The outer loop's extent; 1, or 0 without the loops.
  int GetRect(CGtRect& rect) const override;
  // Picked when a corner of the rectangle lies inside the outer loop and outside every hole.
  void Selection(CDC* dc, CGtRect rect, CGtBlock& hits) const override;
  // The loops are the workspace's and the generated pattern stays where it was made.
  void Translate(double dx, double dy) override;
  void Rotate(double angle) override;
  void Scale(double sx, double sy) override;

 protected:
  // Draws or prints the outer loop, then each inner loop, then the generated pattern if any.
  void DrawLoops(CDC* dc, const CGtLineType* lineType, bool print, const CGtBlock* pattern = nullptr) const;
  // The outer loop's extent in model coordinates.
  CGtRect OuterExtent() const;
  // The clipping work a new pattern may take: kClipWorkLimit, or what the workspace has left of
  // the budget its hatches share when that is less.
  static long long ClipAllowance(const CGtWorkspace& workspace);
  // The pairs of a pattern edge and a loop edge a pattern may cross within `allowance`.
  static long long ClipPairs(long long allowance) {
    return std::min(kClipLimit, allowance / (kClipWorkLimit / kClipLimit));
  }
  // Keeps the pattern's pieces inside the outer loop and outside every hole, taking the work from
  // the workspace's budget; an empty pattern when `allowance` does not cover it.
  void ClipToRegion(CGtBlock& pattern, const CGtWorkspace& workspace, long long allowance) const;
  // The edges of the outer loop and every hole, each of which clipping crosses with every
  // pattern edge: at least 1.
  long long LoopEdges() const;

 private:
  int outSide_ = 0;
  std::vector<int> inSide_;
  CGtBoundary* outBoundary_ = nullptr;
  std::vector<CGtBoundary*> inBoundary_;
};
