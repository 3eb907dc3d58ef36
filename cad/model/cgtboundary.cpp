#include "cad/model/cgtboundary.h"

#include "cad/model/cgtline.h"
#include "cad/model/cgtmarker.h"
#include "cad/model/cgtpolyline.h"
#include "cad/model/cgtworkspace.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <deque>
#include <limits>

namespace {

// The points one measure of an elliptic arc sums: a crossing's place on the arc is measured.
constexpr long long kEllipseMeasure = 51;

bool meet(const CGtPoint& a, const CGtPoint& b) {
  return std::fabs(a.x - b.x) < 1e-6 && std::fabs(a.y - b.y) < 1e-6;
}

// The line through two points, to tell the edges that lie clearly to one side of it: such an edge
// can neither cross the segment between the points nor hold the first point, whatever the
// tolerances of those tests.
class Beside {
 public:
  Beside(const CGtPoint& from, const CGtPoint& to)
      : x_(from.x), y_(from.y), dx_(to.x - from.x), dy_(to.y - from.y), length_(std::hypot(dx_, dy_)) {}
  // Values that are no numbers and a line without a direction answer false.
  template <typename Point>
  bool Aside(const Point& a, const Point& b) const {
    if (!(length_ > 0)) return false;
    const double sa = (dx_ * (a.y - y_) - dy_ * (a.x - x_)) / length_;
    const double sb = (dx_ * (b.y - y_) - dy_ * (b.x - x_)) / length_;
    // The tolerances reach past an edge's ends by a share of its length and 1e-6 beside it;
    // rounding adds a share of the coordinates.
    const double margin = 1e-6 * (1.0 + std::fabs(b.x - a.x) + std::fabs(b.y - a.y)) +
                          1e-9 * (length_ + std::fabs(a.x) + std::fabs(a.y) + std::fabs(x_) + std::fabs(y_));
    return (sa > margin && sb > margin) || (sa < -margin && sb < -margin);
  }

 private:
  double x_, y_, dx_, dy_, length_;
};

// A bound moved outward (way -1 down, 1 up) past the rounding of the tests it stands for, so that
// the edges picked by bands are never fewer than those the tests would find.
double Widened(double bound, int way) {
  return bound + way * (1e-10 * (1.0 + std::fabs(bound)));
}

// A bound that a test finds as `bound` moved by `by` (way -1 down, 1 up), moved outward past the
// rounding of both, whatever the order the test adds them in.
double Moved(double bound, double by, int way) {
  return bound + way * by + way * (1e-10 * (1.0 + std::fabs(bound) + std::fabs(by)));
}

// A stretch of edge bands in the order of the edges; every edge when the bands give none.
class NearEdges {
 public:
  NearEdges(const EdgeBands& bands, double from, double to, size_t all) {
    banded_ = bands.Near(Widened(from, -1), Widened(to, 1), near_);
    count_ = banded_ ? near_.size() : all;
  }
  size_t size() const { return count_; }
  size_t operator[](size_t k) const { return banded_ ? near_[k] : k; }

 private:
  std::vector<uint32_t> near_;
  bool banded_ = false;
  size_t count_ = 0;
};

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
  for (POSITION p = other.GetHeadPosition(); p;) {
    list_.AddTail(static_cast<CGtElement*>(other.GetElement(p)->CreateObject()));
  }
  return *this;
}

CGtBoundary::~CGtBoundary() { DeleteAllElements(); }

CGtObject* CGtBoundary::CreateObject() const { return new CGtBoundary(*this); }

void CGtBoundary::AddElement(CGtElement* element) {
  traced_.clear();
  element->SetID(++counter_);
  list_.AddTail(element);
}

void CGtBoundary::DeleteAllElements() {
  traced_.clear();
  for (POSITION p = list_.GetHeadPosition(); p;) delete list_.GetNext(p);
  list_.RemoveAll();
}

int CGtBoundary::GetVertex(double resolution, CGtPointList& out) const {
  if (!out.IsEmpty()) {
    // The loop joins the points already there.
    std::deque<CGtPoint> chain;
    for (POSITION p = out.GetHeadPosition(); p;) chain.push_back(out.GetNext(p));
    Trace(resolution, chain);
    out.RemoveAll();
    for (const CGtPoint& point : chain) out.AddTail(point);
  } else {
    for (const CGtPoint& point : GetPolygon(resolution)) out.AddTail(point);
  }
  return static_cast<int>(out.GetCount());
}

// A deque: each curve joins at either end, and a loop of many curves traces thousands of points.
void CGtBoundary::Trace(double resolution, std::deque<CGtPoint>& out) const {
  CGtPointList tail;
  std::vector<CGtPoint> chain;
  for (POSITION p = GetHeadPosition(); p;) {
    const CGtElement* element = GetElement(p);
    CGtPoint start;
    element->GetUPoint(0.0, start);
    tail.RemoveAll();
    element->GetVertex(resolution, tail);
    chain.assign(1, start);
    for (POSITION q = tail.GetHeadPosition(); q;) chain.push_back(tail.GetNext(q));
    if (out.empty()) {
      out.insert(out.end(), chain.begin(), chain.end());
    } else if (meet(chain.front(), out.front())) {
      for (size_t i = 1; i < chain.size(); ++i) out.push_front(chain[i]);
    } else if (meet(chain.back(), out.front())) {
      for (size_t i = chain.size() - 1; i-- > 0;) out.push_front(chain[i]);
    } else if (meet(chain.back(), out.back())) {
      for (size_t i = chain.size() - 1; i-- > 0;) out.push_back(chain[i]);
    } else {
      for (size_t i = 1; i < chain.size(); ++i) out.push_back(chain[i]);
    }
  }
  if (!out.empty() && !meet(out.front(), out.back())) {
    const CGtPoint first = out.front();
    out.push_back(first);
  }
}

const std::vector<CGtPoint>& CGtBoundary::GetPolygon(double resolution) const { return Polygon(resolution).points; }

CGtBoundary::Traced& CGtBoundary::Polygon(double resolution) const {
  // Compared as bits: a resolution that is no number is still the one asked for before.
  const auto same = [resolution](const Traced& t) {
    return std::memcmp(&t.resolution, &resolution, sizeof resolution) == 0;
  };
  auto found = std::find_if(traced_.begin(), traced_.end(), same);
  if (found != traced_.end()) {
    std::rotate(found, found + 1, traced_.end());
    return traced_.back();
  }
  if (traced_.size() >= kTracedKept) traced_.erase(traced_.begin());
  std::deque<CGtPoint> chain;
  Trace(resolution, chain);
  Traced made;
  made.resolution = resolution;
  made.points.assign(chain.begin(), chain.end());
  traced_.push_back(std::move(made));
  return traced_.back();
}

const CGtBoundary::Traced& CGtBoundary::Tested() const {
  Traced& made = Polygon(0.5);
  if (made.tested) return made;
  made.tested = true;
  made.corners.reserve(made.points.size());
  for (const CGtPoint& point : made.points) made.corners.push_back(Corner{point.x, point.y});
  for (size_t i = 0; i + 1 < made.points.size(); ++i) {
    const CGtPoint& a = made.points[i];
    const CGtPoint& b = made.points[i + 1];
    made.boxes.push_back(Box{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)});
    made.slack.push_back(1e-5 * (std::fabs(b.x - a.x) + std::fabs(b.y - a.y)));
  }
  {
    const size_t edges = made.boxes.size();
    std::vector<double> lows, highs, rights;
    lows.reserve(edges);
    highs.reserve(edges);
    if (edges <= EdgeMasks::kMostEdges) {
      rights.reserve(edges);
      for (size_t i = 0; i < edges; ++i) {
        lows.push_back(Moved(made.boxes[i].bottom, made.slack[i], -1));
        highs.push_back(Moved(made.boxes[i].top, made.slack[i], 1));
        rights.push_back(Moved(made.boxes[i].right, made.slack[i], 1));
      }
      made.masks.Build(lows, highs, rights);
    } else {
      for (size_t i = 0; i < edges; ++i) {
        lows.push_back(Widened(made.boxes[i].bottom - made.slack[i], -1));
        highs.push_back(Widened(made.boxes[i].top + made.slack[i], 1));
      }
      made.ys.Build(lows, highs);
    }
  }
  if (!made.points.empty()) {
    const auto [low, high] = std::minmax_element(made.points.begin(), made.points.end(),
                                                 [](const CGtPoint& a, const CGtPoint& b) { return a.x < b.x; });
    made.low = low->x;
    made.high = high->x;
  }
  return made;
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
  const Traced& polygon = Tested();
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
  long long unbounded = std::numeric_limits<long long>::max();
  CutPattern(block, side, unbounded);
}

int CGtBoundary::CutPattern(CGtBlock& block, int side, long long& budget) const {
  const Traced& polygon = Tested();
  const std::vector<CGtPoint>& points = polygon.points;
  const long long edges = std::max<long long>(static_cast<long long>(points.size()) - 1, 1);
  auto take = [&budget, edges] {
    if (budget < edges) return false;
    budget -= edges;
    return true;
  };
  CGtPolyLine outline;
  for (const CGtPoint& point : points) outline.Add(point);
  // The edges the outline's own cut tests: a pattern line is crossed with those of them that
  // come near it, as the outline would find them.
  std::vector<size_t> tested;
  const size_t n = points.size();
  for (size_t i = 1; i < n; ++i) {
    const double d = std::hypot(points[i].x - points[i - 1].x, points[i].y - points[i - 1].y);
    if ((i == 1 || i == n - 1) ? d > 1e-6 : d >= 1e-6) tested.push_back(i - 1);
  }
  // The tested edges along the normal of a line's direction, for the lines of the block that run
  // that way: a hatch's lines come in a few parallel families.
  double spanX0 = HUGE_VAL, spanX1 = -HUGE_VAL, spanY0 = HUGE_VAL, spanY1 = -HUGE_VAL;
  for (const CGtPoint& point : points) {
    spanX0 = std::min(spanX0, point.x);
    spanX1 = std::max(spanX1, point.x);
    spanY0 = std::min(spanY0, point.y);
    spanY1 = std::max(spanY1, point.y);
  }
  const double span = (spanX1 - spanX0) + (spanY1 - spanY0);
  struct Across {
    double nx, ny;
    EdgeBands bands;
  };
  constexpr size_t kDirectionsKept = 4;
  std::vector<Across> directions;
  const auto acrossFor = [&](double nx, double ny) -> const Across* {
    for (const Across& across : directions) {
      if (std::fabs(across.nx - nx) + std::fabs(across.ny - ny) <= 1e-9) return &across;
    }
    if (directions.size() >= kDirectionsKept || tested.size() < EdgeBands::kLeastEdges) return nullptr;
    std::vector<double> lows, highs;
    lows.reserve(tested.size());
    highs.reserve(tested.size());
    for (size_t i : tested) {
      const CGtPoint& a = points[i];
      const CGtPoint& b = points[i + 1];
      const double pa = nx * a.x + ny * a.y, pb = nx * b.x + ny * b.y;
      // The edge's own share of the side test's margin.
      const double reach = 1e-6 * (1.0 + std::fabs(b.x - a.x) + std::fabs(b.y - a.y)) +
                           1e-9 * (std::fabs(a.x) + std::fabs(a.y));
      lows.push_back(Widened(std::min(pa, pb) - reach, -1));
      highs.push_back(Widened(std::max(pa, pb) + reach, 1));
    }
    directions.push_back(Across{nx, ny, EdgeBands()});
    directions.back().bands.Build(lows, highs);
    return &directions.back();
  };
  // Reused from line to line: a pattern holds thousands, most of which are cut once or not at all.
  std::vector<CGtUPoint> crossings;
  std::vector<double> cuts;
  std::vector<uint32_t> near;
  CGtBlock kept;
  bool covered = true;
  for (POSITION p = block.GetHeadPosition(); p && covered;) {
    CGtElement* element = block.GetElement(p);
    if (!(covered = take())) break;
    // By the type code: only a line has it, and a cast compares class names.
    if (element->GetType() == GT_LINE) {
      const auto* line = static_cast<const CGtLine*>(element);
      const CGtPoint a = line->GetPoint(0), b = line->GetPoint(1);
      const Box box{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
      const double slack = 1e-5 * (1.0 + (box.right - box.left) + (box.top - box.bottom));
      const Beside across(a, b);
      crossings.clear();
      // An edge that the line crosses, near its box, has a point on the line within the side
      // test's margin, no farther from a than the box and the loop reach; seen along the normal of
      // a family a little turned from the line's own, that point moves by the turn times as much.
      const double length = std::hypot(b.x - a.x, b.y - a.y);
      const Across* family = nullptr;
      double nx = 0, ny = 0;
      if (length > 0 && std::isfinite(length) && std::isfinite(span)) {
        nx = -(b.y - a.y) / length;
        ny = (b.x - a.x) / length;
        if (ny < 0 || (ny == 0 && nx < 0)) {
          nx = -nx;
          ny = -ny;
        }
        family = acrossFor(nx, ny);
      }
      bool banded = false;
      if (family) {
        const double turn = std::hypot(nx - family->nx, ny - family->ny);
        const double offset = family->nx * a.x + family->ny * a.y;
        const double reach = 1e-9 * (length + std::fabs(a.x) + std::fabs(a.y)) +
                             turn * (2.0 * (length + span) + 1.0);
        banded = family->bands.Near(Widened(offset - reach, -1), Widened(offset + reach, 1), near);
      }
      const size_t count = banded ? near.size() : tested.size();
      for (size_t k = 0; k < count; ++k) {
        const size_t i = tested[banded ? near[k] : k];
        const Corner& from = polygon.corners[i];
        const Corner& to = polygon.corners[i + 1];
        if (Apart(box, slack, polygon, i) || across.Aside(from, to)) continue;
        // Asked of the line about the edge, as the edge's own crossing asks it, and turned round:
        // the parameter on the line second.
        CGtUPoint at;
        if (CGtLine::Meet(a.x, a.y, b.x, b.y, from.x, from.y, to.x, to.y, at, 0x30003) != 1) continue;
        at.Swap();
        crossings.push_back(at);
      }
      // Each piece a line of the pattern's own, kept by a copy only when it lies on the side.
      CGtPolyLine::CutPositions(crossings, cuts);
      for (size_t k = 1; k < cuts.size() && covered; ++k) {
        if (!(cuts[k] - cuts[k - 1] > CGtPolyLine::kLeastPiece)) continue;
        if (!(covered = take())) break;
        CGtLine piece(*line);
        piece.Narrow(cuts[k - 1], cuts[k]);
        CGtPoint middle;
        piece.GetUPoint(0.5, middle);
        if (side * SideOf(polygon, middle) == 1) kept.AddElement(piece.Copy(0.0, 1.0), 1);
      }
      continue;
    }
    // Each crossing of an elliptic arc is measured along the arc by a sum of points, counted as
    // loop edges are: an arc of many turns crosses a loop of many edges everywhere.
    CGtBlock pieces;
    if (element->GetType() == GT_ELLIPSE) {
      CGtUPointList found;
      outline.Intersection(element, found, 0x30003);
      const long long measures = kEllipseMeasure * found.GetCount();
      if (!(covered = budget >= measures)) break;
      budget -= measures;
      CGtPolyLine::CutAt(element, found, pieces);
    } else {
      outline.Cut(element, pieces);
    }
    for (POSITION q = pieces.GetHeadPosition(); q;) {
      if (!(covered = take())) break;
      const CGtElement* piece = pieces.GetElement(q);
      CGtPoint middle;
      piece->GetUPoint(0.5, middle);
      if (side * SideOf(polygon, middle) == 1) kept.AddElement(piece->Copy(0.0, 1.0), 1);
    }
  }
  block.DeleteAllElements();
  if (!covered) return 0;
  for (POSITION p = kept.GetHeadPosition(); p;) block.AddElement(kept.GetElement(p), 0);
  kept.RemoveAll();
  return 1;
}

int CGtBoundary::GetSide(const CGtPoint& p) const { return SideOf(Tested(), p); }

bool CGtBoundary::Apart(const Box& near, double slack, const Traced& polygon, size_t i) {
  // Well past the tolerances of the crossing and on-edge tests; values that are no numbers
  // compare false and are not apart.
  const Box& box = polygon.boxes[i];
  const double margin = slack + polygon.slack[i];
  return box.top < near.bottom - margin || box.bottom > near.top + margin || box.right < near.left - margin ||
         box.left > near.right + margin;
}

int CGtBoundary::SideOf(const Traced& polygon, const CGtPoint& p) {
  const std::vector<Corner>& corners = polygon.corners;
  const double px = p.x, py = p.y;
  // A ray from a point that is no number meets no edge, whichever the loop.
  if (corners.empty() || std::isnan(px) || std::isnan(py)) return -1;
  const CGtPoint end(polygon.high + 2 * (polygon.high - polygon.low), py + 1.0);
  const double ex = end.x, ey = end.y;
  // Of a large loop, few edges come near the ray.
  const Box rayBox{std::min(px, ex), std::min(py, ey), std::max(px, ex), std::max(py, ey)};
  const double slack = 1e-5 * (1.0 + (rayBox.right - rayBox.left) + (rayBox.top - rayBox.bottom));
  const Beside across(p, end);
  CGtUPointList crossings;
  // Adds the ray's crossing of edge i; true when the point lies on the edge, whatever the others.
  const auto onEdge = [&](size_t i) {
    const Corner& a = corners[i];
    const Corner& b = corners[i + 1];
    if (Apart(rayBox, slack, polygon, i) || across.Aside(a, b)) return false;
    if (CGtLine::Meet(px, py, ex, ey, a.x, a.y, b.x, b.y, crossings, 0x30003) >= 0) return false;
    const CGtLine edge(CGtPoint(a.x, a.y), CGtPoint(b.x, b.y));
    CGtUPointList foot;
    if (edge.Projection(p, foot) && std::fabs(foot.GetHead().u2) <= 1e-6) {
      const double t = foot.GetHead().u1;
      if (t * (t - 1) <= 1e-6) return true;
    }
    return false;
  };
  // Only edges whose box reaches the ray's can meet it; they are tried in their order.
  if (polygon.masks.Built()) {
    if (polygon.masks.ForEach(Moved(rayBox.bottom, slack, -1), Moved(rayBox.top, slack, 1),
                              Moved(rayBox.left, slack, -1), onEdge)) {
      return 1;
    }
  } else {
    const NearEdges near(polygon.ys, rayBox.bottom - slack, rayBox.top + slack, corners.size() - 1);
    for (size_t k = 0; k < near.size(); ++k) {
      if (onEdge(near[k])) return 1;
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
