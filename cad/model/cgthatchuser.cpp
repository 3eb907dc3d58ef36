#include "cad/model/cgthatchuser.h"

#include "cad/model/cgtline.h"
#include "cad/model/gtcurve.h"

#include <algorithm>
#include <cmath>

CGtHatchUser::CGtHatchUser() { SetType(GT_HATCHUSER); }

CGtHatchUser::CGtHatchUser(const CGtElement* from) : CGtHatch(from) { SetType(GT_HATCHUSER); }

void CGtHatchUser::SetHatchCount(int count) { families_.resize(static_cast<size_t>(count)); }

double CGtHatchUser::GetHatchAngle(int i) const { return family(i).angle * gtcurve::kDegree; }

void CGtHatchUser::SetHatchAngle(int i, double degrees) { family(i).angle = degrees * gtcurve::kRadian; }

int CGtHatchUser::CreatePattern(const CGtWorkspace& workspace) {
  const CGtRect extent = OuterExtent();
  pattern_.DeleteAllElements();
  for (const Family& f : families_) Generate(f, extent);
  ClipToRegion(pattern_);
  pattern_.SetWorkspace(&workspace);
  return 1;
}

void CGtHatchUser::Generate(const Family& f, const CGtRect& extent) {
  const double s = f.space;
  // The stepping below would never end.
  if (!(s > 0) || !std::isfinite(s)) return;
  const CGtPoint dir(std::cos(f.angle), std::sin(f.angle)), n(std::sin(f.angle), -std::cos(f.angle));
  const CGtPoint corners[4] = {{extent.left, extent.bottom},
                               {extent.right, extent.bottom},
                               {extent.right, extent.top},
                               {extent.left, extent.top}};
  double vmin = 0, vmax = 0, umin = 0, umax = 0;
  for (int k = 0; k < 4; ++k) {
    const double dx = corners[k].x - f.point.x, dy = corners[k].y - f.point.y;
    const double v = dx * n.x + dy * n.y, u = dx * dir.x + dy * dir.y;
    vmin = k ? std::min(vmin, v) : v;
    vmax = k ? std::max(vmax, v) : v;
    umin = k ? std::min(umin, u) : u;
    umax = k ? std::max(umax, u) : u;
  }
  const double first = std::floor(vmin / s - 2) * s, last = std::floor(vmax / s + 2) * s;
  if (!std::isfinite(first) || !std::isfinite(last)) return;
  const double width = extent.Width(), s0 = umin - 0.1 * width, s1 = umax + 0.1 * width;
  for (double d = first; d <= last; d += s) {
    auto* line = new CGtLine(CGtPoint(f.point.x + s0 * dir.x + d * n.x, f.point.y + s0 * dir.y + d * n.y),
                             CGtPoint(f.point.x + s1 * dir.x + d * n.x, f.point.y + s1 * dir.y + d * n.y));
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
