// Side tests and hatch clipping against forms they must match bit for bit: the side test against
// its plain form, which tries every edge of the loop in order; the clipped patterns of hand-made
// hatches and of the fuzz seed corpus's drawings against the pieces the clipping kept before it
// narrowed the edges it tries (as digests of their coordinates' bits).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "cad/model/apmatrix.h"
#include "cad/model/cgtboundary.h"
#include "cad/model/cgtcircle.h"
#include "cad/model/cgtellipse.h"
#include "cad/model/cgthatchdefine.h"
#include "cad/model/cgthatchtile.h"
#include "cad/model/cgthatchuser.h"
#include "cad/model/cgtline.h"
#include "cad/model/cgtpolyline.h"
#include "cad/model/cgtworkspace.h"
#include "cad/model/fuzz/drawingbuilder.h"

namespace {

// The side test with every edge tried in order: the edges that the loop's own test skips must
// be those this one passes over as apart or aside, so that both give the same side. What depends
// on the loop alone (its extent, each edge's box) is worked out once, as a probe asks every edge.
class PlainSide {
 public:
  explicit PlainSide(const std::vector<CGtPoint>& points) : points_(points) {
    if (points_.empty()) return;
    const auto [low, high] = std::minmax_element(points_.begin(), points_.end(),
                                                 [](const CGtPoint& a, const CGtPoint& b) { return a.x < b.x; });
    rayEnd_ = high->x + 2 * (high->x - low->x);
    edges_.reserve(points_.size());
    for (size_t i = 0; i + 1 < points_.size(); ++i) {
      const CGtPoint& a = points_[i];
      const CGtPoint& b = points_[i + 1];
      edges_.push_back({CGtRect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)),
                        1e-5 * (std::fabs(b.x - a.x) + std::fabs(b.y - a.y))});
    }
  }

  int Of(const CGtPoint& p) const {
    if (points_.empty() || std::isnan(p.x) || std::isnan(p.y)) return -1;
    const CGtPoint end(rayEnd_, p.y + 1.0);
    const CGtLine ray(p, end);
    const CGtRect rayBox(std::min(p.x, end.x), std::min(p.y, end.y), std::max(p.x, end.x), std::max(p.y, end.y));
    const double slack = 1e-5 * (1.0 + rayBox.Width() + rayBox.Height());
    CGtUPointList crossings;
    // Plain pointers: the tests' own code is unoptimised, where each vector access is a call.
    const CGtPoint* corners = points_.data();
    const Edge* edges = edges_.data();
    const size_t count = edges_.size();
    for (size_t i = 0; i < count; ++i) {
      const CGtPoint& a = corners[i];
      const CGtPoint& b = corners[i + 1];
      const CGtRect& box = edges[i].box;
      const double margin = slack + edges[i].margin;
      if (box.top < rayBox.bottom - margin || box.bottom > rayBox.top + margin || box.right < rayBox.left - margin ||
          box.left > rayBox.right + margin || Aside(p, end, a, b)) {
        continue;
      }
      const CGtLine edge(a, b);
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

 private:
  struct Edge {
    CGtRect box;
    double margin;  // the edge's own share of the slack its box is widened by
  };

  static bool Aside(const CGtPoint& from, const CGtPoint& to, const CGtPoint& a, const CGtPoint& b) {
    const double dx = to.x - from.x, dy = to.y - from.y, length = std::hypot(dx, dy);
    if (!(length > 0)) return false;
    const double sa = (dx * (a.y - from.y) - dy * (a.x - from.x)) / length;
    const double sb = (dx * (b.y - from.y) - dy * (b.x - from.x)) / length;
    const double margin = 1e-6 * (1.0 + std::fabs(b.x - a.x) + std::fabs(b.y - a.y)) +
                          1e-9 * (length + std::fabs(a.x) + std::fabs(a.y) + std::fabs(from.x) + std::fabs(from.y));
    return (sa > margin && sb > margin) || (sa < -margin && sb < -margin);
  }

  const std::vector<CGtPoint>& points_;
  double rayEnd_ = 0;
  std::vector<Edge> edges_;
};

// The points a side test of the loop is asked about: its corners, the middles of its edges, points
// a hair and half a unit beside each corner, a grid over its extent and points of no number.
std::vector<CGtPoint> probesOf(const std::vector<CGtPoint>& points) {
  std::vector<CGtPoint> probes;
  const size_t step = std::max<size_t>(1, points.size() / 60);
  double x0 = HUGE_VAL, y0 = HUGE_VAL, x1 = -HUGE_VAL, y1 = -HUGE_VAL;
  for (size_t i = 0; i < points.size(); ++i) {
    const CGtPoint& a = points[i];
    if (std::isfinite(a.x) && std::isfinite(a.y)) {
      x0 = std::min(x0, a.x);
      y0 = std::min(y0, a.y);
      x1 = std::max(x1, a.x);
      y1 = std::max(y1, a.y);
    }
    if (i % step != 0) continue;
    probes.push_back(a);
    for (double d : {1e-7, 0.5}) {
      probes.emplace_back(a.x - d, a.y);
      probes.emplace_back(a.x + d, a.y);
      probes.emplace_back(a.x, a.y - d);
      probes.emplace_back(a.x, a.y + d);
      probes.emplace_back(a.x, a.y - 1 - d);
    }
    if (i + 1 < points.size()) {
      const CGtPoint& b = points[i + 1];
      probes.emplace_back((a.x + b.x) / 2, (a.y + b.y) / 2);
      probes.emplace_back((a.x + b.x) / 2, (a.y + b.y) / 2 - 1);
    }
  }
  if (x0 <= x1 && y0 <= y1) {
    const double w = x1 - x0, h = y1 - y0;
    for (int i = 0; i <= 12; ++i) {
      for (int j = 0; j <= 12; ++j) probes.emplace_back(x0 - 0.1 * w + i * 1.2 * w / 12, y0 - 0.1 * h + j * 1.2 * h / 12);
    }
    probes.emplace_back(x1 + 1e9, y0);
    probes.emplace_back(x0 - 1e9, y1);
  }
  const double inf = std::numeric_limits<double>::infinity();
  probes.emplace_back(std::nan(""), 0.0);
  probes.emplace_back(-inf, 0.0);
  probes.emplace_back(0.0, inf);
  probes.emplace_back(0.0, 0.0);
  return probes;
}

// Every probe answers as the plain test does; the first that does not is reported.
void expectPlainSides(const CGtBoundary& loop, const std::string& name) {
  const std::vector<CGtPoint>& points = loop.GetPolygon(0.5);
  const PlainSide plain(points);
  int differing = 0;
  for (const CGtPoint& p : probesOf(points)) {
    const int side = loop.GetSide(p), expected = plain.Of(p);
    if (side != expected && differing++ == 0) {
      ADD_FAILURE() << name << ": (" << p.x << ", " << p.y << ") side " << side << ", every edge tried gives " << expected;
    }
  }
  EXPECT_EQ(differing, 0) << name;
}

// FNV-1a over the bits of the pieces' ends, kinds and attributes, in the order kept.
struct Digest {
  uint64_t value = 1469598103934665603ULL;
  long pieces = 0;
  void Add(const void* data, size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) value = (value ^ bytes[i]) * 1099511628211ULL;
  }
  void Add(const CGtBlock& block) {
    for (POSITION p = block.GetHeadPosition(); p;) {
      const CGtElement* e = block.GetElement(p);
      const long kind[2] = {e->GetType(), e->GetColor()};
      Add(kind, sizeof kind);
      for (double u : {0.0, 1.0}) {
        CGtPoint at;
        e->GetUPoint(u, at);
        Add(&at.x, sizeof at.x);
        Add(&at.y, sizeof at.y);
      }
      ++pieces;
    }
  }
};

// A loop of straight edges through the points given, closed back to the first.
CGtBoundary* chainLoop(const std::vector<CGtPoint>& corners) {
  auto* loop = new CGtBoundary;
  auto* chain = new CGtPolyLine;
  for (const CGtPoint& c : corners) chain->Add(c);
  chain->Add(corners.front());
  loop->AddElement(chain);
  return loop;
}

CGtBoundary* circleLoop(double x, double y, double r) {
  auto* loop = new CGtBoundary;
  auto* c = new CGtCircle;
  c->SetPoint(CGtPoint(x, y));
  c->SetRadius(r);
  loop->AddElement(c);
  return loop;
}

// A star of `tips` points between radii r and R.
std::vector<CGtPoint> star(double x, double y, double r, double R, int tips) {
  std::vector<CGtPoint> corners;
  for (int i = 0; i < 2 * tips; ++i) {
    const double a = M_PI * i / tips, d = i % 2 ? r : R;
    corners.emplace_back(x + d * std::cos(a), y + d * std::sin(a));
  }
  return corners;
}

struct LoopCase {
  const char* name;
  std::vector<CGtPoint> corners;  // a chain of straight edges, or none for the circle
  double radius = 0;
};

const std::vector<LoopCase>& loopCases() {
  static const std::vector<LoopCase> cases = [] {
    std::vector<LoopCase> c;
    c.push_back({"square", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}});
    c.push_back({"thin sliver under one unit of y", {{0, 0}, {40, 0.25}, {80, 0}, {40, 0.5}}});
    c.push_back({"corners on whole units", {{0, 0}, {4, 1}, {8, 0}, {8, 3}, {4, 2}, {0, 3}}});
    c.push_back({"repeated corners and an edge of no length", {{0, 0}, {5, 0}, {5, 0}, {5, 5}, {5, 5}, {0, 5}}});
    c.push_back({"closing edge along the first", {{0, 0}, {10, 0}, {10, 5}, {5, 5}, {5, 0}, {2, 0}}});
    c.push_back({"all corners on one line", {{0, 0}, {3, 1}, {6, 2}, {9, 3}}});
    c.push_back({"two corners", {{1, 1}, {4, 4}}});
    c.push_back({"one corner", {{2, 2}}});
    c.push_back({"figure of eight touching itself", {{0, 0}, {4, 4}, {8, 0}, {8, 8}, {4, 4}, {0, 8}}});
    c.push_back({"hole joined to its outline by a cut", {{0, 0}, {10, 0}, {10, 10}, {6, 10}, {6, 4}, {4, 4},
                                                        {4, 6}, {6, 6}, {6, 10}, {0, 10}}});
    c.push_back({"far from the origin", {{1e9, 1e9}, {1e9 + 3, 1e9}, {1e9 + 3, 1e9 + 3}}});
    c.push_back({"tiny", {{0, 0}, {1e-7, 0}, {1e-7, 1e-7}}});
    c.push_back({"huge", {{-1e300, -1e300}, {1e300, -1e300}, {0, 1e300}}});
    c.push_back({"a corner at infinity", {{0, 0}, {std::numeric_limits<double>::infinity(), 0}, {0, 5}}});
    c.push_back({"a corner of no number", {{0, 0}, {std::nan(""), 0}, {0, 5}, {5, 5}}});
    c.push_back({"star of 60 edges", star(0, 0, 3, 9, 30)});
    c.push_back({"star of 400 edges in a band of units", star(100, 7, 1.5, 2.5, 200)});
    c.push_back({"star of 2000 edges", star(-50, 20, 40, 45, 1000)});
    c.push_back({"circle", {}, 3});
    c.push_back({"large circle", {}, 1000});
    c.push_back({"circle below one unit", {}, 0.3});
    return c;
  }();
  return cases;
}

CGtBoundary* loopOf(const LoopCase& c) { return c.corners.empty() ? circleLoop(1, 2, c.radius) : chainLoop(c.corners); }

// The hatch's outline (id 1) and holes (ids 2 on), each a boundary of the workspace.
void bound(CGtWorkspace& ws, CGtHatch& hatch, const LoopCase& outline, const std::vector<LoopCase>& holes) {
  CGtBoundary* out = loopOf(outline);
  out->SetID(1);
  ws.AddBoundary(out, 0);
  hatch.SetCount(static_cast<int>(holes.size()));
  hatch.SetOutBoundary(out);
  for (size_t i = 0; i < holes.size(); ++i) {
    CGtBoundary* hole = loopOf(holes[i]);
    hole->SetID(static_cast<long>(i + 2));
    ws.AddBoundary(hole, 0);
    hatch.SetInBoundary(static_cast<int>(i), hole);
  }
}

TEST(BoundaryClip, SideTestsMatchTheirFormWithEveryEdgeTried) {
  for (const LoopCase& c : loopCases()) {
    std::unique_ptr<CGtBoundary> loop(loopOf(c));
    expectPlainSides(*loop, c.name);
  }
}

// The digest of a hatch's pattern; each piece takes its place's number, and `check` looks at it.
template <class Check>
Digest numberedPieces(const CGtBlock& pattern, const std::string& name, Check check) {
  Digest d;
  d.Add(pattern);
  long number = 0;
  for (POSITION p = pattern.GetHeadPosition(); p;) {
    const CGtElement* e = pattern.GetElement(p);
    EXPECT_EQ(e->GetID(), ++number) << name;
    check(*e, number);
  }
  return d;
}

// A hand-made hatch: an outline, holes, and the families of lines clipped to them.
struct HatchCase {
  const char* name;
  LoopCase outline;
  std::vector<LoopCase> holes;
  struct Family {
    double x, y, space, angle;
  };
  std::vector<Family> families;
  uint64_t digest;  // the pieces the clipping kept before it narrowed the edges it tries
  long pieces;
};

Digest clipped(const HatchCase& c) {
  CGtWorkspace ws;
  auto* hatch = new CGtHatchUser;
  bound(ws, *hatch, c.outline, c.holes);
  hatch->SetHatchCount(static_cast<int>(c.families.size()));
  for (size_t i = 0; i < c.families.size(); ++i) {
    const int k = static_cast<int>(i);
    hatch->SetHatchColor(k, k + 1);
    hatch->SetHatchLineType(k, k + 2);
    hatch->SetHatchLineWidth(k, k + 3);
    hatch->SetHatchPoint(k, CGtPoint(c.families[i].x, c.families[i].y));
    hatch->SetHatchSpace(k, c.families[i].space);
    hatch->SetHatchAngle(k, c.families[i].angle);
  }
  hatch->CreatePattern(ws);
  // Each piece keeps its family's pens.
  const Digest d = numberedPieces(hatch->GetBlock(), c.name, [&](const CGtElement& e, long number) {
    EXPECT_EQ(e.GetLineType(), e.GetColor() + 1) << c.name << " piece " << number;
    EXPECT_EQ(e.GetLineWidth(), e.GetColor() + 2) << c.name << " piece " << number;
  });
  ws.AddElement(hatch, 0);
  return d;
}

// A loop of `tips` points whose corner `far` is pulled out to `to`: its extent, and so the lines
// laid over it, are far larger than what is inside.
std::vector<CGtPoint> spike(double r, double R, int tips, size_t far, const CGtPoint& to) {
  std::vector<CGtPoint> corners = star(0, 0, r, R, tips);
  corners[far] = to;
  return corners;
}

TEST(BoundaryClip, HandMadeHatchesKeepThePiecesTheyKeptBefore) {
  const std::vector<HatchCase> cases = {
      {"square with a square island",
       {"", {{0, 0}, {20, 0}, {20, 20}, {0, 20}}},
       {{"", {{5, 5}, {15, 5}, {15, 15}, {5, 15}}}},
       {{0, 0, 1, 0}, {0, 0, 0.7, 45}},
       0x3ad621801d1087d7ULL, 94},
      {"lines through the corners of a touching island",
       {"", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}},
       {{"", {{0, 2}, {4, 2}, {4, 6}, {0, 6}}}},
       {{0, 0, 1, 0}, {0, 0, 1, 90}, {0, 0, std::sqrt(0.5), 45}},
       0x32bc26cbba19af21ULL, 48},
      {"degenerate loops",
       {"", {{0, 0}, {10, 0}, {10, 0}, {10, 5}, {5, 5}, {5, 0}, {2, 0}}},
       {{"", {{6, 1}, {8, 3}}}},
       {{0, 0, 0.5, 0}, {0.25, 0, 0.5, 30}},
       0x8ab23566ae4b7034ULL, 26},
      {"circle with circle islands",
       {"", {}, 30},
       {{"", {}, 5}, {"", {}, 0.4}},
       {{0, 0, 0.25, 0}, {0, 0, 0.5, 60}},
       0xd74805ad7fb97911ULL, 418},
      {"many edges in bands of a unit",
       {"", star(100, 7, 1.5, 2.5, 200)},
       {},
       {{0, 0, 0.05, 0}, {0, 0, 0.1, 10}},
       0xa7826be2d47b04d9ULL, 3822},
      {"more edges than the bit sets take",
       {"", star(-50, 20, 40, 45, 1000)},
       {{"", {}, 10}},
       {{0, 0, 3, 0}, {0, 0, 5, 75}},
       0x6546206af894a95bULL, 1730},
      {"a loop of 32 edges with a far corner",
       {"", spike(5, 8, 16, 3, {4000, 3000})},
       {},
       {{0, 0, 0.5, 0}, {0.1, 0.2, 0.7, 60}},
       0x07ef79addc0ba51dULL, 8900},
      {"a loop of 170 edges with a far corner and a hole",
       {"", spike(10, 12, 85, 40, {-20000, 5000})},
       {{"", {{-3, -3}, {3, -3}, {3, 3}, {-3, 3}}}},
       {{0.25, 0, 2, 0}},
       0xe451842c50e664abULL, 2550},
      {"a far corner reached by lines at an angle only",
       {"", spike(5, 8, 16, 9, {-1500, -2500})},
       {{"", {}, 2}},
       {{0, 0, 0.3, 135}, {0, 0, 0.25, 33}},
       0x2299581990b32016ULL, 9559},
  };
  for (const HatchCase& c : cases) {
    const Digest d = clipped(c);
    EXPECT_EQ(d.value, c.digest) << c.name << " (" << d.pieces << " pieces, " << std::hex << d.value << ")";
    EXPECT_EQ(d.pieces, c.pieces) << c.name;
  }
}

// Families of lines across the loop's extent at a few angles, cut to either side of the loop.
void digestCuts(const CGtBoundary& loop, Digest& d) {
  const std::vector<CGtPoint>& points = loop.GetPolygon(0.5);
  double x0 = HUGE_VAL, y0 = HUGE_VAL, x1 = -HUGE_VAL, y1 = -HUGE_VAL;
  for (const CGtPoint& a : points) {
    if (!std::isfinite(a.x) || !std::isfinite(a.y)) continue;
    x0 = std::min(x0, a.x);
    y0 = std::min(y0, a.y);
    x1 = std::max(x1, a.x);
    y1 = std::max(y1, a.y);
  }
  if (!(x0 <= x1 && y0 <= y1) || !std::isfinite(x1 - x0 + y1 - y0)) return;
  const CGtPoint centre((x0 + x1) / 2, (y0 + y1) / 2);
  const double reach = (x1 - x0) + (y1 - y0) + 1;
  for (double degrees : {0.0, 30.0, 90.0, 135.0}) {
    const double a = degrees * M_PI / 180;
    const CGtPoint along(std::cos(a), std::sin(a)), across(-std::sin(a), std::cos(a));
    for (int side : {1, -1}) {
      CGtBlock lines;
      for (int k = -20; k <= 20; ++k) {
        const double o = reach * k / 40.0;
        const CGtPoint mid(centre.x + o * across.x, centre.y + o * across.y);
        lines.AddElement(new CGtLine(CGtPoint(mid.x - reach * along.x, mid.y - reach * along.y),
                                     CGtPoint(mid.x + reach * along.x, mid.y + reach * along.y)),
                         1);
      }
      loop.CutPattern(lines, side);
      d.Add(lines);
    }
  }
}

// A lattice of ellipse arcs and circles clipped to a star with a hole: the curves are cut by the
// loops' outlines rather than crossed edge by edge.
TEST(BoundaryClip, ALatticeOfCurvesKeepsThePiecesItKeptBefore) {
  CGtWorkspace ws;
  CGtBoundary* outline = chainLoop(star(0, 0, 12, 20, 24));
  outline->SetID(1);
  ws.AddBoundary(outline, 0);
  CGtBoundary* hole = circleLoop(1, 2, 4);
  hole->SetID(2);
  ws.AddBoundary(hole, 0);
  auto* tile = new CGtHatchTile;
  tile->SetCount(1);
  tile->SetOutBoundary(outline);
  tile->SetInBoundary(0, hole);
  tile->SetPoint(CGtPoint(0.5, 0.25));
  tile->SetLength1(3);
  tile->SetAngle1(10);
  tile->SetLength2(2.5);
  tile->SetAngle2(100);
  tile->SetScaleX(1);
  tile->SetScaleY(1);
  CGtBlock unit;
  auto* arc = new CGtEllipse;
  arc->SetPoint(CGtPoint(0, 0));
  arc->SetRadiusX(1.4);
  arc->SetRadiusY(0.6);
  arc->SetRotate(30);
  arc->SetAngleS(20);
  arc->SetAngleE(300);
  unit.AddElement(arc, 1);
  auto* ring = new CGtCircle;
  ring->SetPoint(CGtPoint(1.5, 1));
  ring->SetRadius(0.5);
  unit.AddElement(ring, 1);
  tile->CreatePattern(unit, ws);
  Digest d;
  d.Add(tile->GetBlock());
  ws.AddElement(tile, 0);
  EXPECT_EQ(d.value, 0xb98d0cb84665f63eULL) << std::hex << d.value;
  EXPECT_EQ(d.pieces, 360L);
}

// A tile hatch of ellipse arcs: the lattice, the arcs of its unit, and what its clipping kept
// before the arcs' lengths and frames were taken once per arc rather than per edge.
struct ArcTileCase {
  const char* name;
  LoopCase outline;
  std::vector<LoopCase> holes;
  struct Lattice {
    double x, y, length1, angle1, length2, angle2, scaleX = 1, scaleY = 1, angle = 0;
  } lattice;
  struct Arc {
    double x, y, rx, ry, rotate, from, to;
    int direct = 0;
  };
  std::vector<Arc> arcs;
  uint64_t digest;
  long pieces;
};

Digest tiled(const ArcTileCase& c) {
  CGtWorkspace ws;
  auto* tile = new CGtHatchTile;
  bound(ws, *tile, c.outline, c.holes);
  const ArcTileCase::Lattice& l = c.lattice;
  tile->SetPoint(CGtPoint(l.x, l.y));
  tile->SetLength1(l.length1);
  tile->SetAngle1(l.angle1);
  tile->SetLength2(l.length2);
  tile->SetAngle2(l.angle2);
  tile->SetScaleX(l.scaleX);
  tile->SetScaleY(l.scaleY);
  tile->SetAngle(l.angle);
  CGtBlock unit;
  for (const ArcTileCase::Arc& a : c.arcs) {
    auto* arc = new CGtEllipse;
    arc->SetPoint(CGtPoint(a.x, a.y));
    arc->SetRadiusX(a.rx);
    arc->SetRadiusY(a.ry);
    arc->SetRotate(a.rotate);
    arc->SetAngleS(a.from);
    arc->SetAngleE(a.to);
    arc->SetDirect(a.direct);
    unit.AddElement(arc, 1);
  }
  tile->CreatePattern(unit, ws);
  Digest d;
  d.Add(tile->GetBlock());
  ws.AddElement(tile, 0);
  return d;
}

TEST(BoundaryClip, TileHatchesOfEllipseArcsKeepThePiecesTheyKeptBefore) {
  const double nan = std::nan("");
  const std::vector<ArcTileCase> cases = {
      {"arcs over a star of 60 edges",
       {"", star(0, 0, 6, 14, 30)},
       {},
       {0.5, 0.25, 3, 10, 2.5, 100},
       {{0, 0, 1.4, 0.6, 30, 20, 300}},
       0x52840328565b5460ULL, 155},
      {"whole ellipses over a star of 400 edges with a round hole",
       {"", star(100, 7, 8, 10, 200)},
       {{"", {}, 3}},
       {0, 0, 2, 0, 2, 90},
       {{0, 0, 1.2, 0.7, 0, 0, 360}, {0.5, 0.5, 0.3, 0.9, 75, 0, 360}},
       0xb4bbcf5a164bbb54ULL, 748},
      {"arcs drawn the other way and arcs ending before they start",
       {"", {{0, 0}, {20, 0}, {20, 20}, {0, 20}}},
       {{"", {{5, 5}, {15, 5}, {15, 15}, {5, 15}}}},
       {1, 1, 2.5, 30, 1.5, 120},
       {{0, 0, 1.5, 1, 10, 40, 250, 1}, {0.2, 0, 0.8, 1.3, -20, 300, 60}},
       0xbe2ffa48e1a72dddULL, 286},
      {"thin arcs along the edges of a sliver",
       {"", {{0, 0}, {40, 0.25}, {80, 0}, {40, 0.5}}},
       {},
       {0, 0.2, 4, 0, 0.5, 90},
       {{0, 0, 2, 1e-3, 1, 0, 360}, {0, 0, 3, 0.01, 0, 10, 170}},
       0xe067a7b3fe6d732dULL, 23},
      {"arcs of no radius, of one radius and of no number",
       {"", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}},
       {},
       {0.3, 0.3, 3, 0, 3, 90},
       {{0, 0, 0, 0, 0, 0, 360}, {0, 0, 1, 0, 45, 0, 180}, {0, 0, nan, 1, 0, 0, 360}},
       0xa8f8a2b11d95aae9ULL, 16},
      {"arcs far from the origin over a circle",
       {"", {}, 20},
       {{"", {}, 6}},
       {1e6 + 0.5, -1e6, 4, 15, 4, 105},
       {{0, 0, 2.5, 1.5, 60, 0, 270}},
       0xca1c1d5fe5f0466aULL, 115},
      {"arcs larger than their tiles, turned and stretched",
       {"", star(0, 0, 12, 20, 24)},
       {{"", {}, 4}},
       {0.5, 0.25, 6, 0, 5, 80, 1.5, 0.5, 35},
       {{0, 0, 7, 4, 15, -30, 200}, {1, 1, 0.5, 0.5, 0, 0, 90, 1}},
       0xf50023bad30e8177ULL, 192},
  };
  for (const ArcTileCase& c : cases) {
    const Digest d = tiled(c);
    EXPECT_EQ(d.value, c.digest) << c.name << " (" << std::dec << d.pieces << " pieces, 0x" << std::hex << d.value << "ULL)";
    EXPECT_EQ(d.pieces, c.pieces) << c.name;
  }
}

// A defined hatch: an outline, holes and the workspace's symbol that its lattice repeats.
struct DefinedCase {
  const char* name;
  LoopCase outline;
  std::vector<LoopCase> holes;
  const char* symbol;
  uint64_t digest;
  long pieces;
};

TEST(BoundaryClip, DefinedHatchesKeepThePiecesTheyKeptBefore) {
  const std::vector<DefinedCase> cases = {
      {"bricks over a large square", {"", {{0, 0}, {12000, 0}, {12000, 12000}, {0, 12000}}}, {}, "sxf_hatch_style_7_symbol",
       0xe9ebbbc62a9bc93aULL, 14400},
      {"zigzags over a star with a hole", {"", star(3, -2, 5000, 6000, 40)},
       {{"", star(100, 0, 1000, 1500, 6)}},
       "SXF_HATCH_STYLE_8_SYMBOL", 0xee351ef2d5af2ca3ULL, 9362},
      {"bricks over a loop with a far corner", {"", spike(400, 600, 16, 5, {11000, 9000})},
       {{"", {{-100, -100}, {100, -100}, {100, 100}, {-100, 100}}}}, "sxf_hatch_style_7_symbol", 0xa60710d6147eb05fULL, 413},
  };
  for (const DefinedCase& c : cases) {
    CGtWorkspace ws;
    auto* hatch = new CGtHatchDefine;
    bound(ws, *hatch, c.outline, c.holes);
    hatch->SetColor(5);
    hatch->SetName(c.symbol);
    hatch->CreatePattern(ws);
    const Digest d = numberedPieces(hatch->GetBlock(), c.name, [&](const CGtElement& e, long number) {
      EXPECT_EQ(e.GetColor(), 5) << c.name << " piece " << number;
    });
    ws.AddElement(hatch, 0);
    EXPECT_EQ(d.value, c.digest) << c.name << " (" << std::dec << d.pieces << " pieces, 0x" << std::hex << d.value << "ULL)";
    EXPECT_EQ(d.pieces, c.pieces) << c.name;
  }
}

// Every hatch of a drawing, in its blocks too, with the digest of its pattern.
void digestHatches(const CGtElement* e, Digest& d) {
  if (const auto* user = dynamic_cast<const CGtHatchUser*>(e)) d.Add(user->GetBlock());
  if (const auto* tile = dynamic_cast<const CGtHatchTile*>(e)) d.Add(tile->GetBlock());
  if (const auto* define = dynamic_cast<const CGtHatchDefine*>(e)) d.Add(define->GetBlock());
}

// The seed corpus's drawings, some that a fuzz run made from them whose loops are many, far,
// broken or of no number, and a tile hatch of ellipse arcs over a traced circle (tests/drawings).
TEST(BoundaryClip, TheSeedDrawingsKeepThePiecesTheyKeptBeforeAndTheirSides) {
  // The seed's name, and the digest and count of the pieces its drawing's hatches kept and of
  // those that families of lines cut by each of its loops keep.
  const std::map<std::string, std::pair<uint64_t, long>> expected = {
      {"circle-in-a-huge-placement.bin", {0x14650fb0739d0383ULL, 0}},
      {"dense-hatch-over-a-long-loop.bin", {0x14650fb0739d0383ULL, 0}},
      {"fill-under-a-huge-view.bin", {0x14650fb0739d0383ULL, 0}},
      {"fills-of-huge-circles.bin", {0x14650fb0739d0383ULL, 0}},
      {"fills-over-shared-large-loops-drawn-and-hit-tested-1", {0x14650fb0739d0383ULL, 0}},
      {"fills-over-shared-large-loops-drawn-and-hit-tested-2", {0x14650fb0739d0383ULL, 0}},
      {"fills-over-shared-large-loops-drawn-and-hit-tested-3", {0x14650fb0739d0383ULL, 0}},
      {"fills-over-shared-large-loops-in-a-view-of-no-scale", {0x14650fb0739d0383ULL, 0}},
      {"huge-text-font.bin", {0x14650fb0739d0383ULL, 0}},
      {"line-hatch-clipped-over-a-loop-of-far-and-broken-points", {0x3de2f043fdead64aULL, 14568}},
      {"line-hatch-over-a-loop-of-many-edges", {0x14650fb0739d0383ULL, 0}},
      {"line-hatches-clipped-with-a-side-test-per-piece-1", {0x382eb549a87da855ULL, 64}},
      {"line-hatches-clipped-with-a-side-test-per-piece-2", {0xe73209b24bdaaf07ULL, 3514}},
      {"loops-hatches-blocks.bin", {0x14650fb0739d0383ULL, 0}},
      {"many-dense-line-hatches", {0x14650fb0739d0383ULL, 0}},
      {"random-00.bin", {0x14650fb0739d0383ULL, 0}},
      {"random-01.bin", {0x14650fb0739d0383ULL, 0}},
      {"random-02.bin", {0x14650fb0739d0383ULL, 0}},
      {"random-03.bin", {0x14650fb0739d0383ULL, 0}},
      {"random-04.bin", {0x14650fb0739d0383ULL, 0}},
      {"random-05.bin", {0x14650fb0739d0383ULL, 0}},
      {"random-06.bin", {0x14650fb0739d0383ULL, 0}},
      {"random-07.bin", {0x14650fb0739d0383ULL, 0}},
      {"random-08.bin", {0x14650fb0739d0383ULL, 0}},
      {"random-09.bin", {0x14650fb0739d0383ULL, 0}},
      {"random-10.bin", {0x14650fb0739d0383ULL, 0}},
      {"random-11.bin", {0x14650fb0739d0383ULL, 0}},
      {"selection-through-a-singular-view.bin", {0x14650fb0739d0383ULL, 0}},
      {"stretched-text-of-a-small-face-in-many-sizes", {0x14650fb0739d0383ULL, 0}},
      {"text-of-a-huge-face-stretched", {0x14650fb0739d0383ULL, 0}},
      {"tile-hatch-over-a-loop-of-many-edges", {0x14650fb0739d0383ULL, 0}},
      {"tiles-of-an-empty-unit.bin", {0x14650fb0739d0383ULL, 0}},
      {"tile-hatch-of-ellipse-arcs-over-loops-of-many-edges", {0x8d5bee92061f01e9ULL, 156}},
      {"tile-hatch-of-elliptic-arcs-of-huge-angles-crossing-a-loop", {0x14650fb0739d0383ULL, 0}},
      // A tile whose unit holds a tile hatch: each copy carries that hatch's whole pattern, counted
      // against the lattice's limit (it held 2 GB before).
      {"tile-hatch-whose-unit-holds-a-tile-hatch-with-its-pattern", {0x14650fb0739d0383ULL, 0}},
      {"hatches-of-a-fuzz-run-1.bin", {0x7d510358799c4d26ULL, 16944}},
      {"hatches-of-a-fuzz-run-2.bin", {0xa17601da0e5e883fULL, 2376}},
      {"hatches-of-a-fuzz-run-3.bin", {0x34364511f2305232ULL, 1783}},
      {"hatches-of-a-fuzz-run-4.bin", {0x1ddae4949f0145a4ULL, 3514}},
      {"hatches-of-a-fuzz-run-5.bin", {0x14650fb0739d0383ULL, 0}},
      {"hatches-of-a-fuzz-run-6.bin", {0x14650fb0739d0383ULL, 0}},
      {"hatches-of-a-fuzz-run-7.bin", {0x14650fb0739d0383ULL, 0}},
      {"tile-hatch-of-ellipse-arcs-over-a-circle.bin", {0xbaeb4ba3b2d04741ULL, 862}},
  };
  std::vector<std::filesystem::path> seeds;
  for (const char* folder : {PELNA_DRAWING_CORPUS, PELNA_DRAWING_SAMPLES}) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) seeds.push_back(entry.path());
  }
  std::sort(seeds.begin(), seeds.end());
  ASSERT_FALSE(seeds.empty());
  for (const std::filesystem::path& seed : seeds) {
    std::ifstream file(seed, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    apMatrixMode(0);
    apLoadIdentity();
    apMatrixMode(1);
    apLoadIdentity();
    drawingfuzz::Input in(bytes.data(), bytes.size());
    CGtWorkspace ws;
    drawingfuzz::Builder(in, ws).Run();
    Digest d;
    for (POSITION p = ws.GetFirstElementPosition(); p;) digestHatches(ws.GetNextElement(p), d);
    for (POSITION p = ws.GetFirstBlockPosition(); p;) {
      const CGtBlock* block = ws.GetNextBlock(p);
      for (POSITION q = block->GetHeadPosition(); q;) digestHatches(block->GetElement(q), d);
    }
    const std::string name = seed.filename().string();
    const auto found = expected.find(name);
    if (found == expected.end()) {
      ADD_FAILURE() << "no digest for {\"" << name << "\", {0x" << std::hex << d.value << std::dec << "ULL, " << d.pieces << "}}";
    } else {
      EXPECT_EQ(d.value, found->second.first) << name << " (" << d.pieces << " pieces, " << std::hex << d.value << ")";
      EXPECT_EQ(d.pieces, found->second.second) << name;
    }
    for (POSITION p = ws.GetFirstBoundaryPosition(); p;) {
      const CGtBoundary& loop = *ws.GetNextBoundary(p);
      digestCuts(loop, d);
      expectPlainSides(loop, name);
    }
  }
}

}  // namespace
