#include "cad/model/cgtsymbol.h"

#include "cad/model/cgtline.h"
#include "cad/model/cgtplacement.h"
#include "cad/model/gtcurve.h"
#include "platform/text/cp932.h"

#include <cmath>
#include <utility>
#include <vector>

namespace {

using Segment = std::pair<CGtPoint, CGtPoint>;

// Brick courses: a 200 x 100 tile with the half-offset joint of the next course.
std::vector<Segment> brickTile() {
  return {{{0, 0}, {200, 0}}, {{200, 0}, {200, 100}}, {{200, 100}, {0, 100}}, {{100, 100}, {100, 200}}};
}

// Zigzag strokes at 45 degrees in a square tile.
std::vector<Segment> zigzagTile() {
  const double k = std::sqrt(2.0), a = 50 * k, b = 100 * k, c = 150 * k, d = 200 * k;
  return {{{0, 0}, {a, a}}, {{b, 0}, {0, b}}, {{0, b}, {a, c}}, {{a, c}, {d, 0}},
          {{c, a}, {d, b}}, {{a, c}, {b, d}}, {{b, d}, {c, c}}, {{c, c}, {d, d}}};
}

}  // namespace

CGtSymbol::CGtSymbol() { SetType(GT_SYMBOL); }

CGtSymbol::CGtSymbol(const CGtElement* from) : CGtElement(from) { SetType(GT_SYMBOL); }

double CGtSymbol::GetRotate() const { return rotate_ * gtcurve::kDegree; }

void CGtSymbol::SetRotate(double degrees) { rotate_ = degrees * gtcurve::kRadian; }

void CGtSymbol::AddElement(CGtElement* element) { block_.AddElement(element, 1); }

void CGtSymbol::AddElement(CGtBlock* other) {
  block_.AddElement(other);
  block_.SetWorkspace(other->GetWorkspace());
}

void CGtSymbol::DeleteAllElements() { block_.DeleteAllElements(); }

int CGtSymbol::CreateDefineSymbol(const CGtWorkspace& workspace) {
  block_.DeleteAllElements();
  std::vector<Segment> tile;
  const char* name = name_;
  if (cp932::equalsNoCase(name, "sxf_hatch_style_7_symbol")) {
    tile = brickTile();
  } else if (cp932::equalsNoCase(name, "sxf_hatch_style_8_symbol")) {
    tile = zigzagTile();
  } else {
    return 0;
  }
  CGtLine stroke;
  stroke.SetLayer(GetLayer());
  stroke.SetColor(GetColor());
  for (const Segment& segment : tile) {
    stroke.SetPoint(0, segment.first);
    stroke.SetPoint(1, segment.second);
    block_.AddElement(stroke.Copy(0.0, 1.0), 1);
  }
  block_.SetWorkspace(&workspace);
  return 1;
}

int CGtSymbol::GetRect(CGtRect& rect) const {
  if (block_.GetCount() == 0) return 0;
  CGtPlacement placement(point_, rotate_, scale_, scale_);
  return block_.GetRect(rect);
}

CGtElement* CGtSymbol::Copy(double, double) const { return new CGtSymbol(*this); }

void CGtSymbol::OnPrint(CDC* dc, const CGtLineType* lineType) const {
  CGtPlacement placement(point_, rotate_, scale_, scale_);
  block_.OnPrint(dc, lineType);
}

void CGtSymbol::Selection(CDC* dc, CGtRect rect, CGtBlock& hits) const {
  CGtBorrowedBlock found;
  {
    CGtPlacement placement(point_, rotate_, scale_, scale_);
    block_.Selection(dc, rect, found);
  }
  if (!found.IsEmpty()) hits.AddElement(const_cast<CGtSymbol*>(this), 0);
}

void CGtSymbol::Translate(double dx, double dy) { block_.Translate(dx, dy); }

void CGtSymbol::Rotate(double angle) { block_.Rotate(angle); }

void CGtSymbol::Scale(double sx, double sy) { block_.Scale(sx, sy); }
