#include "cad/model/cgthatchuser.h"

#include "cad/model/cgtline.h"
#include "cad/model/cgtworkspace.h"
#include "cad/model/gtcurve.h"

#include <algorithm>
#include <cmath>

CGtHatchUser::CGtHatchUser() { SetType(GT_HATCHUSER); }

CGtHatchUser::CGtHatchUser(const CGtElement* from) : CGtHatch(from) { SetType(GT_HATCHUSER); }

void CGtHatchUser::SetHatchCount(int count) { families_.resize(static_cast<size_t>(std::max(count, 0))); }

double CGtHatchUser::GetHatchAngle(int i) const { return family(i).angle * gtcurve::kDegree; }

void CGtHatchUser::SetHatchAngle(int i, double degrees) { family(i).angle = degrees * gtcurve::kRadian; }

int CGtHatchUser::CreatePattern(const CGtWorkspace& workspace) {
  const CGtRect extent = OuterExtent();
  pattern_.DeleteAllElements();
  const long long allowance = ClipAllowance(workspace);
  if (HasLoops()) {
    // Clipping crosses every line with every edge of the loops: the lines are bounded by both,
    // and by what the drawing's budget has left.
    const long long most = std::min(kPatternLimit, ClipPairs(allowance) / LoopEdges());
    for (const Family& f : families_) Generate(f, extent, most);
  }
  ClipToRegion(pattern_, workspace, allowance);
  pattern_.SetWorkspace(&workspace);
  return 1;
}

void CGtHatchUser::Generate(const Family& f, const CGtRect& extent, long long most) {
  const double s = f.space;
  // The stepping below would never end.
  if (!(s > 0) || !std::isfinite(s)) return;
  const CGtPoint dir(std::cos(f.angle), std::sin(f.angle)), n(std::sin(f.angle), -std::cos(f.angle));
  const double width = extent.Width();
  // A base point far from the region is moved along its own line and by whole spacings to the
  // line nearest the region: the same lines, without losing them to rounding.
  CGtPoint base = f.point;
  const CGtPoint centre = extent.CenterPoint();
  const double along = (centre.x - base.x) * dir.x + (centre.y - base.y) * dir.y;
  const double across = (centre.x - base.x) * n.x + (centre.y - base.y) * n.y;
  if (std::hypot(along, across) > 1048576.0 * (width + extent.Height() + s)) {
    const double shift = std::round(across / s) * s;
    base = CGtPoint(base.x + along * dir.x + shift * n.x, base.y + along * dir.y + shift * n.y);
  }
  const CGtPoint corners[4] = {{extent.left, extent.bottom},
                               {extent.right, extent.bottom},
                               {extent.right, extent.top},
                               {extent.left, extent.top}};
  double vmin = 0, vmax = 0, umin = 0, umax = 0;
  for (int k = 0; k < 4; ++k) {
    const double dx = corners[k].x - base.x, dy = corners[k].y - base.y;
    const double v = dx * n.x + dy * n.y, u = dx * dir.x + dy * dir.y;
    vmin = k ? std::min(vmin, v) : v;
    vmax = k ? std::max(vmax, v) : v;
    umin = k ? std::min(umin, u) : u;
    umax = k ? std::max(umax, u) : u;
  }
  const double first = std::floor(vmin / s - 2) * s, last = std::floor(vmax / s + 2) * s;
  if (!std::isfinite(first) || !std::isfinite(last)) return;
  const double lines = std::floor((last - first) / s) + 1;
  if (!(lines <= static_cast<double>(most - pattern_.GetCount()))) return;
  const double s0 = umin - 0.1 * width, s1 = umax + 0.1 * width;
  // Counted as well: a spacing below the precision of the positions cannot move them.
  long long made = 0;
  for (double d = first; d <= last && made <= lines; d += s, ++made) {
    auto* line = new CGtLine(CGtPoint(base.x + s0 * dir.x + d * n.x, base.y + s0 * dir.y + d * n.y),
                             CGtPoint(base.x + s1 * dir.x + d * n.x, base.y + s1 * dir.y + d * n.y));
    line->SetColor(f.color);
    line->SetLineType(f.lineType);
    line->SetLineWidth(f.lineWidth);
    pattern_.AddElement(line, 1);
  }
}

CGtElement* CGtHatchUser::Copy(double, double) const { return new CGtHatchUser(*this); }

void CGtHatchUser::OnDraw(CDC* dc, const CGtLineType* lineType) const {
  DrawLoops(dc, lineType, false, &pattern_);
}

void CGtHatchUser::OnPrint(CDC* dc, const CGtLineType* lineType) const {
  DrawLoops(dc, lineType, true, &pattern_);
}
