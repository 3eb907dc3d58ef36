/*
 * Checks arrowheads on their own, leaders that carry one at their first vertex, and balloons that
 * add a circle to a leader. An arrowhead has no position of its own: a CGtArrowPlacement first
 * changes the current matrix to put it at a tip and direction, and CGtArrow then draws or
 * hit-tests under that matrix. Labels combine their vertices, arrowhead and text, and balloons
 * build on that for extent, hits, transforms and copies.
 */
#include "cad/model/cgtarrow.h"
#include "cad/model/cgtballoon.h"
#include "cad/model/cgtblock.h"
#include "canvas.h"
#include "geometry.h"

#include <cmath>
#include <memory>

namespace {

class Label : public ModelTest {};

// The placement acts through the current matrix, so it has to be a named object that lives until
// Selection has run. Callers loop over many cases and count on the matrix being back to its former
// state after each call.
bool arrowHit(int kind, const CGtPoint& tip, double direction, const CGtRect& rect) {
  CGtBorrowedBlock hits;
  CGtArrowPlacement placement(tip, direction, 1);
  CGtArrow().Selection(nullptr, kind, rect, hits);
  return !hits.IsEmpty();
}

// The count is set first because it makes room for the vertices that SetVertex then fills.
CGtLabel leader(std::vector<CGtPoint> vertices, int arrow = 6) {
  CGtLabel l;
  l.SetCount(static_cast<int>(vertices.size()));
  for (int i = 0; i < l.GetCount(); ++i) l.SetVertex(i, vertices[static_cast<size_t>(i)]);
  l.SetArrow(arrow);
  return l;
}

}  // namespace

// With direction 0 the head points along +x and its body lies to the left of the tip. The triangle
// is 7.5 long and 1.25 to either side at its tail, so at x = 96 it reaches 4 / 7.5 * 1.25, about
// 0.67, from the axis: 50.2 is inside and 51.2 is not.
TEST_F(Label, ArrowheadsAreHitWhereTheyAreDrawn) {
  const double k = std::sqrt(1.25);
  struct Case {
    const char* name;
    int kind;
    CGtRect rect;
    bool hit;
  } cases[] = {
      {"solid triangle inside", 6, around(96, 50.2), true},
      {"solid triangle beyond the tip", 6, around(101, 50), false},
      {"solid triangle above its edge", 6, around(96, 51.2), false},
      {"hollow square inside", 2, around(100.5, 49.5), true},
      {"dot inside", 7, around(100.3, 50.3), true},
      {"circle outline inside only", 4, around(100, 50), false},
      {"circle outline on the rim", 4, around(101.25, 50), true},
      {"tick end", 10, around(100 + k, 50 + k), true},
      {"tick off its line", 10, around(100 + k, 50 - k), false},
      {"open V inside", 9, around(96, 50.2), false},
      {"open V on a stroke", 9, around(92.5, 51.25), true},
      {"S stroke through the tip", 8, around(100, 50), true},
      {"kind 0", 0, around(96, 50.2), false},
      {"kind 12", 12, around(96, 50.2), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(arrowHit(c.kind, CGtPoint(100, 50), 0, c.rect), c.hit);
  }
}

// The tip follows the matrix to x = 30, but the head's length does not: its tail lies 7.5 behind,
// at 22.5, not three times as far.
TEST_F(Label, ArrowheadsKeepTheirDrawingSizeInsidePlacements) {
  apScale(3, 3);
  CGtArrowPlacement placement(CGtPoint(10, 0), 0, 1);
  CGtPoint tail;
  apCalc3x1(CGtPoint(-7.5, 0), tail);
  expectPoint(tail, 22.5, 0, 1e-9);
}

TEST_F(Label, ArrowheadsAreDrawnUnderTheMatrices) {
  struct Case {
    int kind;
    bool ink;
  } cases[] = {{6, true}, {1, true}, {8, true}, {11, true}, {0, false}, {12, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    Canvas canvas(40, 40);
    apMatrixMode(0);
    apLoadIdentity();
    apScale(2, 2);
    // The scale by 2 goes into matrix 0, and the placement has to act on matrix 1. The tip then
    // lands at (36, 20), with the head inside the canvas.
    apMatrixMode(1);
    CGtArrowPlacement placement(CGtPoint(18, 10), 0, 1);
    CGtArrow().OnPrint(&canvas.dc, c.kind);
    EXPECT_EQ(canvas.Inked() > 0, c.ink);
  }
}

// The first vertex is the tip, and the head points away from the second one, so a single vertex
// gives no direction and no head. The probe at y = 20.3 misses the leader line itself and can be
// hit just by the head.
TEST_F(Label, LeadersCarryTheArrowheadAtTheFirstVertex) {
  struct Case {
    const char* name;
    std::vector<CGtPoint> vertices;
    CGtRect rect;
    bool hit;
  } cases[] = {
      {"arrowhead pointing +x", {{30, 20}, {0, 20}}, around(27.5, 20.3), true},
      {"arrowhead at the other end", {{0, 20}, {30, 20}}, around(27.5, 20.3), false},
      {"leader segment", {{0, 20}, {30, 20}, {30, 40}}, around(30, 30), true},
      {"one vertex: no arrowhead", {{30, 20}}, around(27.5, 20.3), false},
      {"no vertex: never hit", {}, around(0.5, 0.5), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CGtLabel l = leader(c.vertices);
    CGtBorrowedBlock hits;
    l.Selection(nullptr, c.rect, hits);
    EXPECT_EQ(hits.GetCount(), c.hit ? 1 : 0);
  }
}

TEST_F(Label, ExtentVerticesAndCopies) {
  CGtLabel l = leader({{10, 0}, {0, 5}});
  l.SetString("注記");
  l.SetPoint(CGtPoint(-4, 1));
  l.SetWidth(2);
  l.SetHeight(1);
  CGtRect r;
  ASSERT_EQ(l.GetRect(r), 1);
  // The text's point supplies the left edge at -4; the vertices supply the other three.
  expectRect(r, -4, 0, 10, 5);
  l.SetScaleA(2.5);
  l.SetFlagV(7);
  // Raising the count keeps the existing vertices and sets the new one to (0, 0).
  l.SetCount(3);
  expectPoint(l.GetVertex(0), 10, 0);
  expectPoint(l.GetVertex(2), 0, 0);
  std::unique_ptr<CGtElement> copy(l.Copy(0, 1));
  const auto* c = static_cast<const CGtLabel*>(copy.get());
  EXPECT_EQ(c->GetType(), GT_LABEL);
  EXPECT_EQ(c->GetCount(), 3);
  EXPECT_EQ(c->GetScaleA(), 2.5);
  EXPECT_EQ(c->GetFlagV(), 7);
  EXPECT_EQ(c->GetArrow(), 6);
  EXPECT_EQ(c->GetString(), "注記");
  l.SetCount(0);
  // Without vertices there is no extent, even though the text is still set.
  EXPECT_EQ(l.GetRect(r), 0);

  CGtLabel moved = leader({{1, 0}, {2, 0}});
  // Angles are in radians here. Vertex 1 goes from (2, 0) to (0, 2), and the scale by (3, 2) then
  // takes it to (0, 4).
  moved.Rotate(std::numbers::pi / 2);
  expectPoint(moved.GetVertex(1), 0, 2);
  moved.Scale(3, 2);
  expectPoint(moved.GetVertex(1), 0, 4);
  moved.Translate(1, 1);
  expectPoint(moved.GetVertex(0), 1, 3);
  EXPECT_EQ(moved.GetScaleA(), 1.0);
}

TEST_F(Label, BalloonsAddTheirCircle) {
  CGtBalloon b;
  EXPECT_EQ(b.GetType(), GT_BALLOON);
  CGtCircle c;
  c.SetPoint(CGtPoint(20, 20));
  c.SetRadius(3);
  b.SetCircle(c);
  CGtRect r;
  // Unlike a plain label, a balloon without vertices has an extent, that of its circle.
  EXPECT_EQ(b.GetRect(r), 1);
  expectRect(r, 17, 17, 23, 23);
  b.SetCount(2);
  b.SetVertex(0, CGtPoint(0, 0));
  b.SetVertex(1, CGtPoint(17, 20));
  b.GetRect(r);
  expectRect(r, 0, 0, 23, 23);
  CGtBorrowedBlock hits;
  b.Selection(nullptr, around(23, 20), hits);
  // The probe sits on the rim opposite the leader's end, so the hit can come from the circle
  // alone.
  EXPECT_EQ(hits.GetCount(), 1);
  b.Translate(10, 0);
  expectPoint(b.GetCircle().GetPoint(), 30, 20);
  expectPoint(b.GetVertex(1), 27, 20);
  std::unique_ptr<CGtElement> copy(b.Copy(0, 1));
  EXPECT_EQ(static_cast<CGtBalloon*>(copy.get())->GetCircle().GetRadius(), 3);
}
