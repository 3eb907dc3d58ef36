#include "cad/model/cgtboundary.h"

#include "cad/model/cgtline.h"
#include "cad/model/cgtmarker.h"
#include "cad/model/cgtpolyline.h"
#include "cad/model/cgtworkspace.h"

#include <algorithm>
#include <cmath>

namespace {

bool meet(const CGtPoint& a, const CGtPoint& b) {
  return std::fabs(a.x - b.x) < 1e-6 && std::fabs(a.y - b.y) < 1e-6;
}

}  // namespace

CGtBoundary::CGtBoundary() { SetType(GT_BOUNDARY); }

CGtBoundary::CGtBoundary(const CGtBoundary& other) : CGtObject(other) { *this = other; }

CGtBoundary& CGtBoundary::operator=(const CGtBoundary& other) {
  if (this == &other) return *this;
  CGtObject::operator=(other);
  id_ = other.id_;
  color_ = other.color_;
  lineType_ = other.lineType_;
  lineWidth_ = other.lineWidth_;
  visible_ = other.visible_;
  workspace_ = other.workspace_;
  DeleteAllElements();
  for (POSITION p = other.GetHeadPosition(); p;) list_.AddTail(other.GetElement(p)->Copy(0.0, 1.0));
  return *this;
}

CGtBoundary::~CGtBoundary() { DeleteAllElements(); }

CGtObject* CGtBoundary::CreateObject() const { return new CGtBoundary(*this); }

void CGtBoundary::AddElement(CGtElement* element) {
  element->SetID(++counter_);
  list_.AddTail(element);
}

void CGtBoundary::DeleteAllElements() {
  for (POSITION p = list_.GetHeadPosition(); p;) delete list_.GetNext(p);
  list_.RemoveAll();
}

int CGtBoundary::GetVertex(double resolution, CGtPointList& out) const {
  for (POSITION p = GetHeadPosition(); p;) {
    const CGtElement* element = GetElement(p);
    CGtPoint start;
    element->GetUPoint(0.0, start);
    CGtPointList tail;
    element->GetVertex(resolution, tail);
    std::vector<CGtPoint> chain{start};
    for (POSITION q = tail.GetHeadPosition(); q;) chain.push_back(tail.GetNext(q));
    if (out.IsEmpty()) {
      for (const CGtPoint& point : chain) out.AddTail(point);
    } else if (meet(chain.front(), out.GetHead())) {
      for (size_t i = 1; i < chain.size(); ++i) out.AddHead(chain[i]);
    } else if (meet(chain.back(), out.GetHead())) {
      for (size_t i = chain.size() - 1; i-- > 0;) out.AddHead(chain[i]);
    } else if (meet(chain.back(), out.GetTail())) {
      for (size_t i = chain.size() - 1; i-- > 0;) out.AddTail(chain[i]);
    } else {
      for (size_t i = 1; i < chain.size(); ++i) out.AddTail(chain[i]);
    }
  }
  if (!out.IsEmpty() && !meet(out.GetHead(), out.GetTail())) out.AddTail(CGtPoint(out.GetHead()));
  return static_cast<int>(out.GetCount());
}

std::vector<CGtPoint> CGtBoundary::Polygon() const {
  CGtPointList list;
  GetVertex(0.5, list);
  std::vector<CGtPoint> polygon;
  for (POSITION p = list.GetHeadPosition(); p;) polygon.push_back(list.GetNext(p));
  return polygon;
}

int CGtBoundary::GetRect(CGtRect& rect) const {
  bool found = false;
  for (POSITION p = GetHeadPosition(); p;) {
    CGtRect box;
    if (!GetElement(p)->GetRect(box)) continue;
    if (found) {
      rect.Widen(box);
    } else {
      rect = box;
      found = true;
    }
  }
  return 1;
}

void CGtBoundary::OnDraw(CDC* dc, const CGtLineType*) const {
  if (!visible_) return;
  auto draw = [&] {
    for (POSITION p = GetHeadPosition(); p;) GetElement(p)->OnDraw(dc, nullptr);
  };
  if (workspace_) {
    workspace_->DrawWith(dc, color_, lineType_, draw);
  } else {
    draw();
  }
}

void CGtBoundary::OnPrint(CDC* dc, const CGtLineType*) const {
  if (!visible_) return;
  auto print = [&](const CGtLineType* lineType) {
    for (POSITION p = GetHeadPosition(); p;) GetElement(p)->OnPrint(dc, lineType);
  };
  if (workspace_) {
    workspace_->PrintWith(dc, color_, lineType_, lineWidth_, print);
  } else {
    print(nullptr);
  }
}

void CGtBoundary::Selection(CDC*, int side, CGtRect rect, CGtBlock& hits) const {
  const std::vector<CGtPoint> polygon = Polygon();
  const CGtPoint corners[4] = {
      {rect.left, rect.bottom}, {rect.right, rect.bottom}, {rect.right, rect.top}, {rect.left, rect.top}};
  for (const CGtPoint& corner : corners) {
    if (side * SideOf(polygon, corner) == 1) {
      hits.AddElement(new CGtMarker, 0);
      return;
    }
  }
}

void CGtBoundary::CutPattern(CGtBlock& block, int side) const {
  const std::vector<CGtPoint> polygon = Polygon();
  CGtPolyLine outline;
  for (const CGtPoint& point : polygon) outline.Add(point);
  CGtBlock kept;
  for (POSITION p = block.GetHeadPosition(); p;) {
    CGtBlock pieces;
    outline.Cut(block.GetElement(p), pieces);
    for (POSITION q = pieces.GetHeadPosition(); q;) {
      const CGtElement* piece = pieces.GetElement(q);
      CGtPoint middle;
      piece->GetUPoint(0.5, middle);
      if (side * SideOf(polygon, middle) == 1) kept.AddElement(piece->Copy(0.0, 1.0), 1);
    }
  }
  block.DeleteAllElements();
  for (POSITION p = kept.GetHeadPosition(); p;) block.AddElement(kept.GetElement(p), 0);
  kept.RemoveAll();
}

int CGtBoundary::GetSide(const CGtPoint& p) const { return SideOf(Polygon(), p); }

int CGtBoundary::SideOf(const std::vector<CGtPoint>& polygon, const CGtPoint& p) {
  if (polygon.empty()) return -1;
  const auto [low, high] = std::minmax_element(polygon.begin(), polygon.end(),
                                               [](const CGtPoint& a, const CGtPoint& b) { return a.x < b.x; });
  const CGtLine ray(p, CGtPoint(high->x + 2 * (high->x - low->x), p.y + 1.0));
  CGtUPointList crossings;
  for (size_t i = 0; i + 1 < polygon.size(); ++i) {
    const CGtLine edge(polygon[i], polygon[i + 1]);
    if (ray.Intersection(&edge, crossings, 0x30003) >= 0) continue;
    CGtUPointList foot;
    if (edge.Projection(p, foot) && std::fabs(foot.GetHead().u2) <= 1e-6) {
      const double t = foot.GetHead().u1;
      if (t * (t - 1) <= 1e-6) return 1;
    }
  }
  crossings.Adjust(1 | 2);
  return crossings.GetCount() % 2 == 1 ? 1 : -1;
}

int CGtBoundary::GetAngleDirect(const CGtPoint& a, const CGtPoint& b, const CGtPoint& c) {
  const double dx = b.x - a.x, dy = b.y - a.y, length = std::hypot(dx, dy);
  const double f = (dy * (c.x - a.x) - dx * (c.y - a.y)) / length;
  if (f > 1e-14) return -1;
  if (f < -1e-14) return 1;
  const double g = -(dx * (c.x - a.x) + dy * (c.y - a.y)) / length;
  if (g > 1e-14) return -1;
  if (g < -1e-14) return 1;
  return 0;
}

int CGtBoundary::IsCrossLine(const CGtLine& l1, const CGtLine& l2) {
  const CGtPoint a0 = l1.GetPoint(0), a1 = l1.GetPoint(1), b0 = l2.GetPoint(0), b1 = l2.GetPoint(1);
  if (GetAngleDirect(a0, a1, b1) * GetAngleDirect(a0, a1, b0) > 0) return 0;
  if (GetAngleDirect(b0, b1, a1) * GetAngleDirect(b0, b1, a0) > 0) return 0;
  return 1;
}

void CGtBoundary::Translate(double dx, double dy) {
  for (POSITION p = GetHeadPosition(); p;) GetElement(p)->Translate(dx, dy);
}

void CGtBoundary::Rotate(double angle) {
  for (POSITION p = GetHeadPosition(); p;) GetElement(p)->Rotate(angle);
}

void CGtBoundary::Scale(double sx, double sy) {
  ConvertCircles(list_);
  for (POSITION p = GetHeadPosition(); p;) GetElement(p)->Scale(sx, sy);
}
