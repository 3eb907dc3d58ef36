#include "cad/model/cgtboundary.h"
#include "cad/model/cgtcircle.h"
#include "cad/model/cgtellipse.h"
#include "cad/model/cgtline.h"
#include "cad/model/cgtpolyline.h"
#include "cad/model/cgtworkspace.h"
#include "canvas.h"
#include "geometry.h"
#include "squareloop.h"
#include "spotelement.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

class Boundary : public ModelTest {};

std::unique_ptr<CGtBoundary> square(double x0, double y0, double x1, double y1) {
  return std::unique_ptr<CGtBoundary>(squareLoop(x0, y0, x1, y1));
}

std::vector<CGtPoint> polygon(const CGtBoundary& b) {
  CGtPointList list;
  b.GetVertex(0.5, list);
  return points(list);
}

std::vector<const CGtElement*> elements(const CGtBoundary& b) {
  std::vector<const CGtElement*> out;
  for (POSITION p = b.GetHeadPosition(); p;) out.push_back(b.GetElement(p));
  return out;
}

}  // namespace

TEST_F(Boundary, LoopsJoinTheirElementsWhicheverWayRound) {
  auto closed = square(0, 0, 10, 10);
  const std::vector<CGtPoint> ring = polygon(*closed);
  ASSERT_EQ(ring.size(), 5u);
  // The last line ends at the first point, so it is put in front: D, A, B, C, D.
  expectPoint(ring.front(), 0, 10);
  expectPoint(ring.back(), 0, 10);
  EXPECT_EQ(elements(*closed).back()->GetID(), 4);

  const CGtPoint A(0, 0), B(10, 0), C(10, 10), D(0, 10);
  struct Case {
    const char* name;
    CGtPoint from, to;
    std::vector<CGtPoint> expected;  // before the closing point
  } cases[] = {
      {"start meets the first point", A, D, {D, A, B}},
      {"end meets the last point", C, B, {A, B, C}},
      {"end meets the first point", D, A, {D, A, B}},
      {"jump", C, D, {A, B, D}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CGtBoundary b;
    b.AddElement(new CGtLine(A, B));
    b.AddElement(new CGtLine(c.from, c.to));
    const std::vector<CGtPoint> got = polygon(b);
    ASSERT_EQ(got.size(), c.expected.size() + 1);
    for (size_t i = 0; i < c.expected.size(); ++i) expectPoint(got[i], c.expected[i].x, c.expected[i].y);
    expectPoint(got.back(), got.front().x, got.front().y);
  }
}

TEST_F(Boundary, ALoopThatAlreadyClosesGetsNoExtraPoint) {
  CGtBoundary b;
  auto* open = new CGtPolyLine;
  for (CGtPoint p : {CGtPoint(0, 0), CGtPoint(4, 0), CGtPoint(4, 4), CGtPoint(0, 4)}) open->Add(p);
  b.AddElement(open);
  b.AddElement(line(0, 4, 0, 0.0000001));
  EXPECT_EQ(polygon(b).size(), 5u);
}

TEST_F(Boundary, SideOfPoints) {
  auto outer = square(0, 0, 10, 10);
  auto diamond = std::make_unique<CGtBoundary>();
  diamond->AddElement(line(5, 0, 10, 5));
  diamond->AddElement(line(10, 5, 5, 10));
  diamond->AddElement(line(5, 10, 0, 5));
  diamond->AddElement(line(0, 5, 5, 0));
  struct Case {
    const char* name;
    const CGtBoundary* loop;
    CGtPoint p;
    int side;
  } cases[] = {
      {"centre", outer.get(), {5, 5}, 1},
      {"right of the loop", outer.get(), {15, 5}, -1},
      {"left, the ray crossing two edges", outer.get(), {-5, 5}, -1},
      {"level with a vertex", outer.get(), {5, 10 - 0.5}, 1},
      {"on the top edge, where the ray starts", outer.get(), {3, 10}, 1},
      {"ray through a shared vertex", diamond.get(), {5 - 0.0, 4}, 1},
      {"outside the diamond's corner", diamond.get(), {1, 1}, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CGtPoint p = c.p;
    EXPECT_EQ(c.loop->GetSide(p), c.side);
  }
}

TEST_F(Boundary, AngleDirectionsAndCrossings) {
  struct Case {
    CGtPoint a, b, c;
    int side;
  } cases[] = {
      {{0, 0}, {1, 0}, {2, 0}, 1},  {{0, 0}, {1, 0}, {-1, 0}, -1}, {{0, 0}, {1, 0}, {0, 0}, 0},
      {{0, 0}, {1, 0}, {0, 1}, 1},  {{0, 0}, {1, 0}, {0, -1}, -1},
  };
  for (const auto& c : cases) EXPECT_EQ(CGtBoundary::GetAngleDirect(c.a, c.b, c.c), c.side);
  const CGtLine l(CGtPoint(0, 0), CGtPoint(10, 10));
  EXPECT_EQ(CGtBoundary::IsCrossLine(l, CGtLine(CGtPoint(0, 10), CGtPoint(10, 0))), 1);
  EXPECT_EQ(CGtBoundary::IsCrossLine(l, CGtLine(CGtPoint(5, 5), CGtPoint(10, 0))), 1);  // touching
  EXPECT_EQ(CGtBoundary::IsCrossLine(l, CGtLine(CGtPoint(20, 0), CGtPoint(30, 5))), 0);
  // Collinear and overlapping, both ahead of the other's first point.
  EXPECT_EQ(CGtBoundary::IsCrossLine(l, CGtLine(CGtPoint(5, 5), CGtPoint(20, 20))), 0);
}

TEST_F(Boundary, ExtentStartsAtTheFirstElementThatHasOne) {
  struct NoExtent : SpotElement {
    int GetRect(CGtRect&) const override { return 0; }
  };
  CGtBoundary b;
  b.AddElement(new NoExtent);
  b.AddElement(line(2, 3, 4, 8));
  b.AddElement(line(4, 8, -1, 3));
  CGtRect r(100, 100, 200, 200);
  EXPECT_EQ(b.GetRect(r), 1);
  expectRect(r, -1, 3, 4, 8);
  CGtBoundary empty;
  EXPECT_EQ(empty.GetRect(r), 1);
  expectRect(r, -1, 3, 4, 8);
}

TEST_F(Boundary, ScalingTurnsTheHalfCircleIntoAnEllipticArc) {
  CGtBoundary b;
  b.AddElement(line(-1, 0, 1, 0));
  auto* half = new CGtCircle;
  half->SetRadius(1);
  half->SetAngleE(180);
  b.AddElement(half);
  b.AddElement(line(-1, 0, -1, 0));
  b.Scale(2, 1);
  ASSERT_EQ(b.GetCount(), 3);
  POSITION p = b.GetHeadPosition();
  EXPECT_EQ(b.GetElement(p)->GetType(), GT_LINE);
  const auto* arc = static_cast<const CGtEllipse*>(b.GetElement(p));
  ASSERT_EQ(arc->GetType(), GT_ELLIPSE);
  EXPECT_NEAR(arc->GetRadiusX(), 2, 1e-12);
  EXPECT_NEAR(arc->GetRadiusY(), 1, 1e-12);
  EXPECT_EQ(b.GetElement(p)->GetType(), GT_LINE);
}

TEST_F(Boundary, CutPatternKeepsThePiecesOnTheWantedSide) {
  auto hole = square(3, 3, 7, 7);
  struct Case {
    int side;
    std::vector<std::pair<double, double>> pieces;  // x ranges of the kept pieces
  } cases[] = {{1, {{3, 7}}}, {-1, {{0, 3}, {7, 10}}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.side);
    CGtBlock block;
    block.AddElement(line(0, 5, 10, 5), 1);
    block.AddElement(line(0, 9, 10, 9), 1);  // misses the hole
    hole->CutPattern(block, c.side);
    std::vector<std::pair<double, double>> got;
    for (POSITION p = block.GetHeadPosition(); p;) {
      const auto* piece = static_cast<const CGtLine*>(block.GetElement(p));
      if (piece->GetPoint(0).y == 5) got.emplace_back(piece->GetPoint(0).x, piece->GetPoint(1).x);
    }
    ASSERT_EQ(got.size(), c.pieces.size());
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_NEAR(got[i].first, c.pieces[i].first, 1e-9);
      EXPECT_NEAR(got[i].second, c.pieces[i].second, 1e-9);
    }
    EXPECT_EQ(block.GetCount(), static_cast<int>(c.pieces.size()) + (c.side == -1 ? 1 : 0));
  }
}

TEST_F(Boundary, SelectionSignalsACornerOnTheWantedSide) {
  auto loop = square(0, 0, 10, 10);
  struct Case {
    const char* name;
    int side;
    CGtRect rect;
    int hits;
  } cases[] = {
      {"corner inside", 1, CGtRect(8, 8, 20, 20), 1},
      {"rectangle around the loop", 1, CGtRect(-1, -1, 11, 11), 0},
      {"rectangle around, outside wanted", -1, CGtRect(-1, -1, 11, 11), 1},
      {"inside, outside wanted", -1, CGtRect(2, 2, 3, 3), 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CGtBlock hits;
    loop->Selection(nullptr, c.side, c.rect, hits);
    EXPECT_EQ(hits.GetCount(), c.hits);
  }
}

TEST_F(Boundary, CopiesAreDeepAndInvisibleLoopsDrawNothing) {
  auto loop = square(0, 0, 10, 10);
  loop->SetID(7);
  loop->SetColor(3);
  CGtBoundary copy(*loop);
  EXPECT_EQ(copy.GetID(), 7);
  EXPECT_EQ(copy.GetColor(), 3);
  ASSERT_EQ(copy.GetCount(), 4);
  EXPECT_NE(elements(copy).front(), elements(*loop).front());
  EXPECT_EQ(elements(copy).back()->GetID(), 4);
  copy.AddElement(line(0, 0, 1, 1));
  EXPECT_EQ(elements(copy).back()->GetID(), 1);
  std::unique_ptr<CGtObject> clone(loop->CreateObject());
  EXPECT_EQ(clone->GetType(), GT_BOUNDARY);

  CGtWorkspace ws;
  for (int visible : {1, 0}) {
    SCOPED_TRACE(visible);
    loop->SetVisible(visible);
    loop->SetWorkspace(&ws);
    Canvas canvas(40, 40);
    apMatrixMode(0);
    apLoadIdentity();
    apTranslate(5, 5);
    apScale(2, 2);
    loop->OnDraw(&canvas.dc, nullptr);
    loop->OnPrint(&canvas.dc, nullptr);
    EXPECT_EQ(canvas.Inked() > 0, visible == 1);
    EXPECT_EQ(loop->GetSide(CGtPoint(5, 5)), 1);
  }
}

TEST_F(Boundary, PointsThatAreNoNumbersLieOutsideAndCrossNothing) {
  const std::unique_ptr<CGtBoundary> loop(squareLoop(0, 0, 10, 10));
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  for (const CGtPoint& p : {CGtPoint(nan, 5), CGtPoint(5, nan), CGtPoint(inf, 5), CGtPoint(nan, nan)}) {
    EXPECT_EQ(loop->GetSide(p), -1);
    CGtUPointList crossings;
    const CGtLine ray(p, CGtPoint(30, 6)), edge(CGtPoint(10, 0), CGtPoint(10, 10));
    EXPECT_EQ(ray.Intersection(&edge, crossings, 0), 0);
    EXPECT_EQ(crossings.GetCount(), 0);
  }
  // A hit test through a view that cannot be reversed gives a rectangle that is no number.
  CGtBorrowedBlock hits;
  loop->Selection(nullptr, 1, CGtRect(nan, nan, nan, nan), hits);
  EXPECT_EQ(hits.GetCount(), 0);
}

TEST_F(Boundary, ATracedLoopFollowsEveryChange) {
  // Each change after the loop was traced: the loop must trace, measure and side-test as a loop
  // built afresh the same way.
  struct Case {
    const char* name;
    std::function<void(CGtBoundary&)> change;
  } cases[] = {
      {"an element added", [](CGtBoundary& b) { b.AddElement(line(0, 10, 5, 15)); }},
      {"moved", [](CGtBoundary& b) { b.Translate(3, -2); }},
      {"turned", [](CGtBoundary& b) { b.Rotate(0.3); }},
      {"scaled", [](CGtBoundary& b) { b.Scale(2, 0.5); }},
      {"an element changed in place",
       [](CGtBoundary& b) {
         POSITION p = b.GetHeadPosition();
         auto* first = static_cast<CGtLine*>(b.GetElement(p));
         first->SetPoint(0, CGtPoint(-4, -4));
       }},
      {"emptied and filled again",
       [](CGtBoundary& b) {
         b.DeleteAllElements();
         std::unique_ptr<CGtBoundary> other = square(20, 20, 30, 30);
         for (POSITION p = other->GetHeadPosition(); p;) b.AddElement(other->GetElement(p)->Copy(0, 1));
       }},
      {"assigned", [](CGtBoundary& b) { b = *square(-10, -10, -5, -5); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<CGtBoundary> b = square(0, 0, 10, 10);
    const CGtPoint probe(1, 1);
    ASSERT_EQ(b->GetSide(probe), 1);
    ASSERT_EQ(polygon(*b).size(), 5u);
    c.change(*b);
    const CGtBoundary fresh(*b);
    const std::vector<CGtPoint> got = polygon(*b), want = polygon(fresh);
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) expectPoint(got[i], want[i].x, want[i].y, 0);
    for (const CGtPoint& p : {probe, CGtPoint(25, 25), CGtPoint(-7, -7), CGtPoint(3, 12)}) {
      EXPECT_EQ(b->GetSide(p), fresh.GetSide(p)) << p.x << "," << p.y;
    }
  }
}

TEST_F(Boundary, EachResolutionIsTracedForItself) {
  CGtBoundary b;
  auto* circle = new CGtCircle;
  circle->SetRadius(10);
  b.AddElement(circle);
  const size_t coarse = b.GetPolygon(0.5).size(), fine = b.GetPolygon(50).size();
  EXPECT_LT(coarse, fine);
  // Asked in turn, and past the two kept, each still gives its own polygon.
  for (double resolution : {0.5, 50.0, 5.0, 0.5, 50.0}) {
    CGtPointList list;
    EXPECT_EQ(static_cast<size_t>(b.GetVertex(resolution, list)), b.GetPolygon(resolution).size());
  }
  EXPECT_EQ(b.GetPolygon(0.5).size(), coarse);
  EXPECT_EQ(b.GetPolygon(50).size(), fine);
  // A list that already holds points is extended, as before.
  CGtPointList list;
  list.AddTail(CGtPoint(100, 100));
  EXPECT_GT(static_cast<size_t>(b.GetVertex(0.5, list)), coarse);
  expectPoint(list.GetHead(), 100, 100);
}

TEST_F(Boundary, SideTestsOfLargeLoopsMatchTheirGeometry) {
  // Round loops of many edges, near the origin and far from it, and a comb whose teeth all lie
  // level with the test rays: the sides found are those of the shapes.
  for (const double offset : {0.0, 1e6, -3e8}) {
    SCOPED_TRACE(offset);
    CGtBoundary round;
    auto* outline = new CGtPolyLine;
    for (int i = 0; i <= 5000; ++i) {
      const double t = i * 2 * std::numbers::pi / 5000;
      outline->Add(CGtPoint(offset + 50 * std::cos(t), offset + 50 * std::sin(t)));
    }
    round.AddElement(outline);
    for (double r : {0.0, 10.0, 49.0, 51.0, 80.0}) {
      for (int k = 0; k < 16; ++k) {
        const double t = k * 2 * std::numbers::pi / 16 + 0.1;
        const CGtPoint p(offset + r * std::cos(t), offset + r * std::sin(t));
        EXPECT_EQ(round.GetSide(p), r < 50 ? 1 : -1) << r << " " << k;
      }
    }
  }
  CGtBoundary comb;
  auto* teeth = new CGtPolyLine;
  teeth->Add(CGtPoint(0, 0));
  for (int i = 0; i < 200; ++i) {
    teeth->Add(CGtPoint(i + 0.25, 10 + 0.001 * i));
    teeth->Add(CGtPoint(i + 0.75, 0));
  }
  teeth->Add(CGtPoint(200, -5));
  teeth->Add(CGtPoint(0, -5));
  teeth->Add(CGtPoint(0, 0));
  comb.AddElement(teeth);
  for (int i = 0; i < 200; i += 13) {
    EXPECT_EQ(comb.GetSide(CGtPoint(i + 0.5, 1)), 1) << i;   // inside a tooth
    EXPECT_EQ(comb.GetSide(CGtPoint(i + 0.9, 5)), -1) << i;  // between teeth
    EXPECT_EQ(comb.GetSide(CGtPoint(i + 0.5, -2)), 1) << i;  // in the back
  }
  EXPECT_EQ(comb.GetSide(CGtPoint(std::numeric_limits<double>::quiet_NaN(), 1)), -1);
}

TEST_F(Boundary, CutPatternFindsTheCrossingsTheOutlineFinds) {
  // Lines at many angles and offsets over a loop of many edges: the pieces kept are those the
  // outline's own cut and the side test give.
  CGtBoundary round;
  auto* outline = new CGtPolyLine;
  for (int i = 0; i <= 3000; ++i) {
    const double t = i * 2 * std::numbers::pi / 3000;
    const double r = 40 + 8 * std::sin(7 * t);
    outline->Add(CGtPoint(50 + r * std::cos(t), 50 + r * std::sin(t)));
  }
  round.AddElement(outline);
  const CGtPolyLine whole(*outline);
  for (int a = 0; a < 12; ++a) {
    const double angle = a * std::numbers::pi / 12 + 0.01;
    for (double d = -45; d <= 45; d += 7.5) {
      const CGtPoint n(-std::sin(angle), std::cos(angle)), dir(std::cos(angle), std::sin(angle));
      const CGtPoint from(50 + d * n.x - 70 * dir.x, 50 + d * n.y - 70 * dir.y);
      const CGtPoint to(50 + d * n.x + 70 * dir.x, 50 + d * n.y + 70 * dir.y);
      CGtBlock block;
      block.AddElement(new CGtLine(from, to), 1);
      round.CutPattern(block, 1);
      CGtLine target(from, to);
      CGtBlock pieces;
      whole.Cut(&target, pieces);
      std::vector<const CGtLine*> want;
      for (POSITION p = pieces.GetHeadPosition(); p;) {
        const auto* piece = static_cast<const CGtLine*>(pieces.GetElement(p));
        CGtPoint middle;
        piece->GetUPoint(0.5, middle);
        if (round.GetSide(middle) == 1) want.push_back(piece);
      }
      ASSERT_EQ(block.GetCount(), static_cast<int>(want.size())) << a << " " << d;
      POSITION p = block.GetHeadPosition();
      for (const CGtLine* w : want) {
        const auto* got = static_cast<const CGtLine*>(block.GetElement(p));
        // The pieces kept are copies of those cut, to the last bits of their ends.
        expectPoint(got->GetPoint(0), w->GetPoint(0).x, w->GetPoint(0).y, 1e-12);
        expectPoint(got->GetPoint(1), w->GetPoint(1).x, w->GetPoint(1).y, 1e-12);
      }
    }
  }
}

TEST_F(Boundary, CutPatternTakesItsWorkFromTheBudget) {
  // The square's four edges. The line is cut (4) into three pieces, each side-tested (3 x 4). A
  // whole ellipse round the square's corner crosses two edges: its cut (4) and a measure of 51
  // points at each crossing (2 x 51), then three pieces side-tested (3 x 4); a pattern of arcs
  // that cross a loop everywhere cannot outrun the budget.
  auto loop = square(0, 0, 10, 10);
  const std::function<CGtElement*()> makeLine = [] { return line(-5, 5, 15, 5); };
  const std::function<CGtElement*()> makeArc = [] {
    auto* arc = new CGtEllipse;
    arc->SetPoint(CGtPoint(10, 10));
    arc->SetRadiusX(3);
    arc->SetRadiusY(3);
    arc->SetAngleS(0);
    arc->SetAngleE(360);
    return arc;
  };
  const long long arcWork = 4 + 2 * 51 + 3 * 4;
  struct Case {
    const char* what;
    const std::function<CGtElement*()>& make;
    long long budget;
    int result, kept;
    long long left;
  } cases[] = {
      {"line", makeLine, 16, 1, 1, 0},
      {"line", makeLine, 100, 1, 1, 84},
      {"line", makeLine, 15, 0, 0, 3},
      {"line", makeLine, 3, 0, 0, 3},
      {"arc", makeArc, arcWork, 1, 1, 0},
      {"arc", makeArc, arcWork + 50, 1, 1, 50},
      {"arc", makeArc, arcWork - 1, 0, 0, 3},
      // Short of the crossings' measures after the cut.
      {"arc", makeArc, 105, 0, 0, 105 - 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.what) + " " + std::to_string(c.budget));
    CGtBlock block;
    block.AddElement(c.make(), 1);
    long long budget = c.budget;
    EXPECT_EQ(loop->CutPattern(block, 1, budget), c.result);
    EXPECT_EQ(block.GetCount(), c.kept);
    EXPECT_EQ(budget, c.left);
  }
  // Other curves take the outline's own cut, and the work of a line.
  CGtBlock block;
  auto* circle = new CGtCircle;
  circle->SetPoint(CGtPoint(10, 10));
  circle->SetRadius(3);
  block.AddElement(circle, 1);
  long long budget = 1000;
  EXPECT_EQ(loop->CutPattern(block, 1, budget), 1);
  EXPECT_EQ(block.GetCount(), 1);
  EXPECT_EQ(budget, 1000 - 4 - 3 * 4);
}

namespace {

// The even-odd side of a point off the edges of a closed list of points: 1 inside, -1 outside.
int evenOddSide(const std::vector<CGtPoint>& loop, const CGtPoint& p) {
  bool inside = false;
  for (size_t i = 0; i + 1 < loop.size(); ++i) {
    const CGtPoint& a = loop[i];
    const CGtPoint& b = loop[i + 1];
    if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y)) inside = !inside;
  }
  return inside ? 1 : -1;
}

double distanceToLoop(const std::vector<CGtPoint>& loop, const CGtPoint& p) {
  double least = HUGE_VAL;
  for (size_t i = 0; i + 1 < loop.size(); ++i) {
    const CGtPoint& a = loop[i];
    const CGtPoint& b = loop[i + 1];
    const double dx = b.x - a.x, dy = b.y - a.y, length2 = dx * dx + dy * dy;
    const double t = length2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length2, 0.0, 1.0) : 0.0;
    least = std::min(least, std::hypot(a.x + t * dx - p.x, a.y + t * dy - p.y));
  }
  return least;
}

// Whether the side test's ray from p (up one unit while it runs past the loop's right) passes
// within a hair of a corner, where its count of crossings is the test's own.
bool rayPassesACorner(const std::vector<CGtPoint>& loop, const CGtPoint& p) {
  double low = HUGE_VAL, high = -HUGE_VAL;
  for (const CGtPoint& point : loop) {
    low = std::min(low, point.x);
    high = std::max(high, point.x);
  }
  const std::vector<CGtPoint> ray{p, CGtPoint(high + 2 * (high - low), p.y + 1), p};
  for (const CGtPoint& corner : loop) {
    if (distanceToLoop(ray, corner) < 1e-3) return true;
  }
  return false;
}

struct ManyEdgedLoop {
  const char* name;
  std::vector<CGtPoint> points;  // closed: the last is the first
};

std::vector<ManyEdgedLoop> manyEdgedLoops() {
  std::vector<ManyEdgedLoop> loops;
  std::vector<CGtPoint> star;
  for (int i = 0; i <= 600; ++i) {
    const double t = i * 2 * std::numbers::pi / 600;
    const double r = i % 2 ? 15 : 40;
    star.emplace_back(50 + r * std::cos(t), 50 + r * std::sin(t));
  }
  loops.push_back({"concaveStar", star});
  // Level and upright edges only: a staircase up to (100, 100), then round below it and back.
  std::vector<CGtPoint> stairs{{0, 0}};
  for (int i = 0; i < 100; ++i) {
    stairs.emplace_back(i + 1, i);
    stairs.emplace_back(i + 1, i + 1);
  }
  stairs.emplace_back(101, 100);
  stairs.emplace_back(101, -1);
  stairs.emplace_back(0, -1);
  stairs.emplace_back(0, 0);
  loops.push_back({"levelEdges", stairs});
  // Diamonds in a row that touch at their corners: the loop passes each touching corner twice.
  std::vector<CGtPoint> diamonds{{0, 50}};
  for (int k = 0; k < 40; ++k) {
    diamonds.emplace_back(2.5 * k + 1.25, 60);
    diamonds.emplace_back(2.5 * k + 2.5, 50);
  }
  for (int k = 40; k-- > 0;) {
    diamonds.emplace_back(2.5 * k + 1.25, 40);
    diamonds.emplace_back(2.5 * k, 50);
  }
  loops.push_back({"touchingCorners", diamonds});
  // The hole of a hatch is a loop of its own, whose outside is kept.
  std::vector<CGtPoint> hole;
  for (int i = 0; i <= 400; ++i) {
    const double t = -i * 2 * std::numbers::pi / 400;
    hole.emplace_back(50 + 20 * std::cos(t) + 3 * std::cos(9 * t), 50 + 20 * std::sin(t));
  }
  loops.push_back({"hole", hole});
  return loops;
}

}  // namespace

TEST_F(Boundary, CutPatternOfAWholeHatchOverLargeLoopsOfEveryKind) {
  // The lines of a hatch in one block: two crossing families, level lines and a few at odd angles,
  // more directions than are kept at once. Each loop keeps of each line what the outline's own cut
  // gives on the wanted side, and each side found is the loop's even-odd side.
  for (const ManyEdgedLoop& loop : manyEdgedLoops()) {
    SCOPED_TRACE(loop.name);
    const int side = std::string(loop.name) == "hole" ? -1 : 1;
    CGtBoundary boundary;
    auto* outline = new CGtPolyLine;
    for (const CGtPoint& point : loop.points) outline->Add(point);
    boundary.AddElement(outline);
    const CGtPolyLine whole(*outline);
    std::vector<CGtLine> lines;
    for (const double angle : {0.3, 0.3 + std::numbers::pi / 2, 0.0, 1.1, 2.0, 2.9, -0.7}) {
      const CGtPoint n(-std::sin(angle), std::cos(angle)), dir(std::cos(angle), std::sin(angle));
      for (double d = -80.37; d <= 80; d += 5.3) {
        const CGtPoint mid(50 + d * n.x, 50 + d * n.y);
        lines.emplace_back(CGtPoint(mid.x - 90 * dir.x, mid.y - 90 * dir.y),
                           CGtPoint(mid.x + 90 * dir.x, mid.y + 90 * dir.y));
      }
    }
    CGtBlock block;
    std::vector<CGtPoint> want;  // the ends of the pieces kept, in order
    for (CGtLine& line : lines) {
      block.AddElement(new CGtLine(line.GetPoint(0), line.GetPoint(1)), 1);
      CGtBlock pieces;
      whole.Cut(&line, pieces);
      for (POSITION p = pieces.GetHeadPosition(); p;) {
        const auto* piece = static_cast<const CGtLine*>(pieces.GetElement(p));
        CGtPoint middle;
        piece->GetUPoint(0.5, middle);
        if (side * boundary.GetSide(middle) == 1) {
          want.push_back(piece->GetPoint(0));
          want.push_back(piece->GetPoint(1));
        }
      }
    }
    ASSERT_GT(want.size(), 200u);
    boundary.CutPattern(block, side);
    ASSERT_EQ(block.GetCount() * 2, static_cast<int>(want.size()));
    POSITION p = block.GetHeadPosition();
    for (size_t i = 0; i < want.size(); i += 2) {
      const auto* got = static_cast<const CGtLine*>(block.GetElement(p));
      expectPoint(got->GetPoint(0), want[i].x, want[i].y, 1e-12);
      expectPoint(got->GetPoint(1), want[i + 1].x, want[i + 1].y, 1e-12);
    }
    // Points of a grid off the edges: the side test of the loop is its even-odd side.
    int tried = 0;
    for (double x = -3.01; x < 105; x += 2.3) {
      for (double y = -3.03; y < 105; y += 1.9) {
        const CGtPoint p(x, y);
        if (distanceToLoop(loop.points, p) < 1e-3 || rayPassesACorner(loop.points, p)) continue;
        ++tried;
        EXPECT_EQ(boundary.GetSide(p), evenOddSide(loop.points, p)) << x << " " << y;
      }
    }
    EXPECT_GT(tried, 1000);
  }
}
