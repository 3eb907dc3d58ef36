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

#include <limits>
#include <memory>

namespace {

class Boundary : public ModelTest {};

CGtLine* line(double x0, double y0, double x1, double y1) {
  return new CGtLine(CGtPoint(x0, y0), CGtPoint(x1, y1));
}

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
