#include "cad/model/cgthatchtile.h"

#include "cad/model/cgthatchuser.h"
#include "cad/model/gtcurve.h"

#include <algorithm>
#include <cmath>

namespace {

struct Range {
  double first, last;
};

// The lattice positions along `dir` that cover the rectangle, two steps more on each side.
Range range(const CGtRect& r, const CGtPoint& origin, double angle, double step) {
  const CGtPoint dir(std::cos(angle), std::sin(angle));
  const CGtPoint corners[4] = {{r.left, r.bottom}, {r.right, r.bottom}, {r.right, r.top}, {r.left, r.top}};
  double low = 0, high = 0;
  for (int k = 0; k < 4; ++k) {
    const double t = (corners[k].x - origin.x) * dir.x + (corners[k].y - origin.y) * dir.y;
    low = k ? std::min(low, t) : t;
    high = k ? std::max(high, t) : t;
  }
  return {std::floor(low / step - 2) * step, std::floor(high / step + 2) * step};
}

bool usable(double step) { return step > 0 && std::isfinite(step); }

long long held(const CGtBlock& block, long long most);

// The elements a copy of `element` holds: itself and, for a hatch, the pattern it carries, which
// every copy copies whole; counted up to `most` only.
long long held(const CGtElement* element, long long most) {
  if (const auto* tile = dynamic_cast<const CGtHatchTile*>(element)) return 1 + held(tile->GetBlock(), most - 1);
  if (const auto* user = dynamic_cast<const CGtHatchUser*>(element)) return 1 + held(user->GetBlock(), most - 1);
  return 1;
}

long long held(const CGtBlock& block, long long most) {
  long long count = 0;
  for (POSITION p = block.GetHeadPosition(); p && count <= most;) count += held(block.GetElement(p), most - count);
  return count;
}

}  // namespace

double CGtHatchTile::GetAngle1() const { return angle1_ * gtcurve::kDegree; }
void CGtHatchTile::SetAngle1(double degrees) { angle1_ = degrees * gtcurve::kRadian; }
double CGtHatchTile::GetAngle2() const { return angle2_ * gtcurve::kDegree; }
void CGtHatchTile::SetAngle2(double degrees) { angle2_ = degrees * gtcurve::kRadian; }
double CGtHatchTile::GetAngle() const { return angle_ * gtcurve::kDegree; }
void CGtHatchTile::SetAngle(double degrees) { angle_ = degrees * gtcurve::kRadian; }

int CGtHatchTile::CreatePattern(const CGtBlock& unit, const CGtWorkspace& workspace) {
  pattern_.DeleteAllElements();
  const long long allowance = ClipAllowance(workspace);
  if (HasLoops() && usable(length1_) && usable(length2_)) {
    LayOut(unit, ClipPairs(allowance));
  }
  ClipToRegion(pattern_, workspace, allowance);
  pattern_.SetWorkspace(&workspace);
  return 1;
}

void CGtHatchTile::LayOut(const CGtBlock& unit, long long pairs) {
  const CGtRect extent = OuterExtent();
  const Range r1 = range(extent, origin_, angle1_, length1_), r2 = range(extent, origin_, angle2_, length2_);
  if (!std::isfinite(r1.first + r1.last + r2.first + r2.last)) return;
  const double columns = std::floor((r1.last - r1.first) / length1_) + 1;
  const double rows = std::floor((r2.last - r2.first) / length2_) + 1;
  // Every tile is laid, even of an empty unit.
  // A hatch in the unit brings its own pattern into every copy.
  if (unit.GetCount() == 0 ||
      !(columns * rows * static_cast<double>(held(unit, kPatternLimit)) <= static_cast<double>(kPatternLimit))) {
    return;
  }
  CGtBlock shaped(unit);
  shaped.Rotate(angle_);
  shaped.Scale(scaleX_, scaleY_);
  // Clipping crosses every edge of every copy with every edge of the loops.
  long long unitEdges = 0;
  for (POSITION p = shaped.GetHeadPosition(); p;) {
    CGtPointList vertices;
    shaped.GetElement(p)->GetVertex(0.5, vertices);
    unitEdges += std::max<long long>(vertices.GetCount(), 1);
  }
  if (!(columns * rows * static_cast<double>(unitEdges) * static_cast<double>(LoopEdges()) <=
        static_cast<double>(pairs))) {
    return;
  }
  const CGtPoint e1(std::cos(angle1_), std::sin(angle1_)), e2(std::cos(angle2_), std::sin(angle2_));
  // Counted as well: a step below the precision of the positions cannot move them.
  long long row = 0;
  for (double d2 = r2.first; d2 <= r2.last && row <= rows; d2 += length2_, ++row) {
    long long column = 0;
    for (double d1 = r1.first; d1 <= r1.last && column <= columns; d1 += length1_, ++column) {
      CGtBlock placed(shaped);
      placed.Translate(origin_.x + d1 * e1.x + d2 * e2.x, origin_.y + d1 * e1.y + d2 * e2.y);
      pattern_.AddElement(&placed);
      placed.RemoveAll();
    }
  }
}

CGtElement* CGtHatchTile::Copy(double, double) const { return new CGtHatchTile(*this); }

void CGtHatchTile::OnDraw(CDC* dc, const CGtLineType* lineType) const {
  DrawLoops(dc, lineType, false, &pattern_);
}

void CGtHatchTile::OnPrint(CDC* dc, const CGtLineType* lineType) const {
  DrawLoops(dc, lineType, true, &pattern_);
}
