/*
 * Redirects the links inside a drawing's objects by looking each one up in the maps filled
 * beforehand. Apply sorts an object by type and descends into the blocks and loops it owns, so
 * nested symbols and hatches are reached by recursion. A link without an entry stays as it is, and
 * a link mapped to null is cleared.
 */
#include "cad/model/cgtbinding.h"

#include "cad/model/cgthatchdefine.h"
#include "cad/model/cgthatchtile.h"
#include "cad/model/cgthatchuser.h"
#include "cad/model/cgtinsert.h"
#include "cad/model/cgtsymbol.h"

const CGtWorkspace* CGtBinding::Workspace(const CGtWorkspace* workspace) const {
  // A block of some other workspace keeps its link.
  return workspace == fromWorkspace_ ? toWorkspace_ : workspace;
}

CGtBoundary* CGtBinding::Boundary(CGtBoundary* boundary) const {
  const auto found = boundaries_.find(boundary);
  // "Not found" and "mapped to null" differ: the first returns the loop given, the second returns
  // null and so clears the link.
  return found == boundaries_.end() ? boundary : found->second;
}

void CGtBinding::Apply(CGtObject& object) const {
  // Blocks and loops are told by type code; an object that is neither of these nor an element is
  // left alone.
  if (object.GetType() == GT_BLOCK) {
    Apply(static_cast<CGtBlock&>(object));
  } else if (object.GetType() == GT_BOUNDARY) {
    Apply(static_cast<CGtBoundary&>(object));
  } else if (auto* element = dynamic_cast<CGtElement*>(&object)) {
    Apply(*element);
  }
}

void CGtBinding::Apply(CGtElement& element) const {
  // Curves link to nothing, and a hatch's pattern holds them by the thousand: told by their type
  // code, without the casts below (each a walk of the class tree that compares names).
  switch (element.GetType()) {
    case GT_LINE:
    case GT_POLYLINE:
    case GT_CIRCLE:
    case GT_ELLIPSE:
    case GT_SPLINE:
    case GT_BSPLINE:
      return;
    default:
      break;
  }
  if (auto* insert = dynamic_cast<CGtInsert*>(&element)) {
    const auto found = blocks_.find(insert->GetBlock());
    // Only the link changes. The block shown is not entered, as it is rebound where it is owned.
    if (found != blocks_.end()) insert->SetBlock(found->second);
  } else if (auto* symbol = dynamic_cast<CGtSymbol*>(&element)) {
    // A symbol owns its block, so the walk goes on inside it.
    Apply(symbol->GetBlock());
  } else if (auto* hatch = dynamic_cast<CGtHatch*>(&element)) {
    hatch->SetOutBoundary(Boundary(hatch->GetOutBoundary()));
    for (int i = 0; i < hatch->GetCount(); ++i) hatch->SetInBoundary(i, Boundary(hatch->GetInBoundary(i)));
    // The generated patterns are the hatch's own.
    if (auto* user = dynamic_cast<CGtHatchUser*>(hatch)) Apply(user->GetBlock());
    if (auto* tile = dynamic_cast<CGtHatchTile*>(hatch)) Apply(tile->GetBlock());
    if (auto* define = dynamic_cast<CGtHatchDefine*>(hatch)) Apply(define->GetBlock());
  }
}

void CGtBinding::Apply(CGtBlock& block) const {
  block.SetWorkspace(Workspace(block.GetWorkspace()));
  // GetElement moves p on to the next position, which is why the loop has no step of its own.
  for (POSITION p = block.GetHeadPosition(); p;) Apply(*block.GetElement(p));
}

void CGtBinding::Apply(CGtBoundary& boundary) const {
  boundary.SetWorkspace(Workspace(boundary.GetWorkspace()));
  for (POSITION p = boundary.GetHeadPosition(); p;) Apply(*boundary.GetElement(p));
}
