#pragma once
// The arrowheads of annotations: eleven shapes in a local frame with the tip at the origin and
// the body toward -x, drawn and hit-tested under the current matrices. Kinds: 1 hollow
// triangle, 2 hollow square, 3 hollow disc (all filled with the background colour), 4 circle,
// 5 solid square, 6 solid triangle, 7 dot, 8 S stroke, 9 open V, 10 oblique tick, 11 triangle
// outline. Any other kind draws nothing and is never hit.

#include "cad/model/cgtpoint.h"
#include "cad/model/cgtrect.h"

class CDC;
class CGtBlock;

class CGtArrow {
 public:
  CGtArrow() = default;
  CGtArrow(const CGtArrow&) = default;
  CGtArrow& operator=(const CGtArrow&) = default;
  virtual ~CGtArrow() = default;

  void OnDraw(CDC* dc, int kind) const;
  void OnPrint(CDC* dc, int kind) const;
  // Appends a null entry to `hits` when the arrowhead is hit (the shapes tested are temporaries
  // of the call): the caller only asks whether `hits` became non-empty and then empties it.
  void Selection(CDC* dc, int kind, CGtRect rect, CGtBlock& hits) const;
};

// The frame of an arrowhead for one operation, in the model matrix: the tip, the direction from
// the tail side to the tip, and a size in drawing units that does not change however the element
// is placed (the scale of the current model matrix is divided out).
class CGtArrowPlacement {
 public:
  CGtArrowPlacement(const CGtPoint& tip, double direction, double size);
  ~CGtArrowPlacement();
  CGtArrowPlacement(const CGtArrowPlacement&) = delete;
  CGtArrowPlacement& operator=(const CGtArrowPlacement&) = delete;
};
