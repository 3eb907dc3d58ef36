/*
 * Checks an open or closed chain of straight segments: measuring, picking points by length,
 * copying a piece, crossing, cutting, hit testing, transforming and printing. A small helper
 * builds each chain, and the expected values follow from short hand-computed shapes. The recurring
 * chain (0,0), (3,4), (3,10) has segments of length 5 and 6, so both absolute lengths and
 * fractions of 11 are easy to trace. The hit test and the print test also depend on the current
 * transformation matrices, which live outside the chain.
 */
#include "cad/model/cgtblock.h"
#include "cad/model/cgtline.h"
#include "cad/model/cgtpolyline.h"
#include "cad/model/cgtlinetype.h"
#include "canvas.h"
#include "geometry.h"

#include <memory>

namespace {

class PolyLine : public ModelTest {};

// Adds the vertices in the given order; a closed outline needs its first vertex repeated at the
// end.
CGtPolyLine chain(std::initializer_list<CGtPoint> vertices) {
  CGtPolyLine line;
  for (const CGtPoint& p : vertices) line.Add(p);
  return line;
}

}  // namespace

TEST_F(PolyLine, LengthAndPointsAlongTheChain) {
  CGtPolyLine empty;
  // Growing the count creates the vertices at the origin, so the chain has three points but no
  // length.
  empty.SetCount(3);
  EXPECT_EQ(empty.GetCount(), 3);
  expectPoint(empty.GetPoint(2), 0, 0);
  EXPECT_EQ(empty.GetLength(), 0);

  CGtPolyLine line = chain({{0, 0}, {3, 4}, {3, 10}});
  EXPECT_EQ(line.GetLength(), 11);
  CGtPoint p(-1, -1);
  // Length 7 uses up the first segment (5) and goes 2 into the second: (3, 4 + 2).
  EXPECT_EQ(line.GetLPoint(7, p), 1);
  expectPoint(p, 3, 6);
  CGtPoint untouched(-1, -1);
  // 12 is past the total of 11: the answer is 0 and the caller's point keeps its value.
  EXPECT_EQ(line.GetLPoint(12, untouched), 0);
  expectPoint(untouched, -1, -1);
  // The fraction is of the whole length: 0.5 * 11 = 5.5, which is 0.5 into the second segment.
  EXPECT_EQ(line.GetUPoint(0.5, p), 1);
  expectPoint(p, 3, 4.5);
  CGtRect r;
  EXPECT_EQ(line.GetRect(r), 1);
  expectRect(r, 0, 0, 3, 10);
  EXPECT_EQ(CGtPolyLine().GetRect(r), 0);
  CGtPointList vertices;
  // The first vertex is left out of the list, so three vertices give two points.
  line.GetVertex(0, vertices);
  auto after = points(vertices);
  ASSERT_EQ(after.size(), 2u);
  expectPoint(after[0], 3, 4);
  expectPoint(after[1], 3, 10);
}

TEST_F(PolyLine, PiecesBetweenLengths) {
  CGtPolyLine line = chain({{0, 0}, {3, 4}, {3, 10}});
  line.SetLayer(3);
  line.SetColor(5);
  line.SetLineType(2);
  line.SetLineWidth(4);
  // The bounds are fractions of the length. 0.25 * 11 = 2.75 is 0.55 of the first segment, giving
  // (1.65, 2.2); 0.75 * 11 = 8.25 is 3.25 into the second, giving (3, 7.25). The vertex between
  // them stays, and the caller owns the result.
  std::unique_ptr<CGtPolyLine> piece(static_cast<CGtPolyLine*>(line.Copy(0.25, 0.75)));
  ASSERT_EQ(piece->GetCount(), 3);
  expectPoint(piece->GetPoint(0), 1.65, 2.2);
  expectPoint(piece->GetPoint(1), 3, 4);
  expectPoint(piece->GetPoint(2), 3, 7.25);
  EXPECT_EQ(piece->GetLayer(), 3);
  EXPECT_EQ(piece->GetColor(), 5);
  EXPECT_EQ(piece->GetLineType(), 2);
  EXPECT_EQ(piece->GetLineWidth(), 4);
  std::unique_ptr<CGtPolyLine> whole(static_cast<CGtPolyLine*>(line.Copy(0, 1)));
  ASSERT_EQ(whole->GetCount(), 3);
  expectPoint(whole->GetPoint(2), 3, 10);
  // One vertex has no length to take a piece from, so the piece comes back without vertices.
  std::unique_ptr<CGtPolyLine> single(static_cast<CGtPolyLine*>(chain({{1, 1}}).Copy(0, 1)));
  EXPECT_EQ(single->GetCount(), 0);
}

TEST_F(PolyLine, IntersectsSegmentBySegment) {
  CGtPolyLine level = chain({{0, 0}, {10, 0}, {20, 0}});
  CGtLine upright(CGtPoint(15, -5), CGtPoint(15, 5));
  CGtUPointList list;
  EXPECT_EQ(level.Intersection(static_cast<const CGtElement*>(&upright), list, 0), 1);
  // u1 runs over the whole chain, not over the segment hit: 15 of 20 is 0.75. u2 is the place on
  // the other element.
  EXPECT_NEAR(list.GetHead().u1, 0.75, 1e-12);
  EXPECT_NEAR(list.GetHead().u2, 0.5, 1e-12);

  CGtUPointList once;
  // The crossing at x 15 lies past the end of this one-segment chain at x 10 and is counted all
  // the same, so a caller has to look at the parameters too.
  EXPECT_EQ(chain({{0, 0}, {10, 0}}).Intersection(static_cast<const CGtElement*>(&upright), once, 0), 1);

  // A crossing at an inner vertex is reported by both neighbours; Adjust keeps one.
  CGtLine atVertex(CGtPoint(10, -5), CGtPoint(10, 5));
  CGtUPointList twice;
  EXPECT_EQ(level.Intersection(static_cast<const CGtElement*>(&atVertex), twice, 0), 2);
  twice.Adjust(3);
  EXPECT_EQ(twice.GetCount(), 1);
}

TEST_F(PolyLine, CutSplitsTheTargetAtTheCrossings) {
  CGtPolyLine cutter = chain({{0, 0}, {10, 0}});
  CGtLine target(CGtPoint(5, -5), CGtPoint(5, 5));
  CGtBlock out;
  EXPECT_EQ(cutter.Cut(&target, out), 1);
  ASSERT_EQ(out.GetCount(), 2);
  // GetElement moves the position on, so the two calls read the pieces in order, from the target's
  // start to its end. The block numbers them from 1.
  POSITION p = out.GetHeadPosition();
  auto* first = static_cast<CGtLine*>(out.GetElement(p));
  auto* second = static_cast<CGtLine*>(out.GetElement(p));
  expectPoint(first->GetPoint(0), 5, -5);
  expectPoint(first->GetPoint(1), 5, 0);
  expectPoint(second->GetPoint(0), 5, 0);
  expectPoint(second->GetPoint(1), 5, 5);
  EXPECT_EQ(first->GetID(), 1);
  EXPECT_EQ(second->GetID(), 2);

  CGtBlock whole;
  CGtLine clear(CGtPoint(20, -5), CGtPoint(20, 5));
  // x 20 is beyond the cutter's end, so the target arrives in the block as one uncut piece.
  cutter.Cut(&clear, whole);
  ASSERT_EQ(whole.GetCount(), 1);
  POSITION q = whole.GetHeadPosition();
  expectPoint(static_cast<CGtLine*>(whole.GetElement(q))->GetPoint(1), 20, 5);
}

TEST_F(PolyLine, HitTestOfOpenAndClosedChains) {
  // The repeated first vertex closes the outline. Only edges count for a hit, not the area within
  // them.
  CGtPolyLine square = chain({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}});
  struct Case {
    const char* name;
    CGtRect rect;
    bool hit;
  } cases[] = {
      {"across the left edge", {-1, 4, 1, 6}, true},
      {"inside, touching no edge", {2, 2, 8, 8}, false},
      {"around the whole outline", {-5, -5, 15, 15}, true},
      {"outside", {20, 20, 30, 30}, false},
      {"on the closing corner", {-1, -1, 0.5, 0.5}, true},
  };
  for (const auto& c : cases) {
    // The chain is a local object, so the block that collects it must not delete it.
    CGtBorrowedBlock hits;
    square.Selection(nullptr, c.rect, hits);
    EXPECT_EQ(hits.GetCount(), c.hit ? 1 : 0) << c.name;
  }
  CGtBorrowedBlock none;
  CGtPolyLine().Selection(nullptr, CGtRect(-100, -100, 100, 100), none);
  EXPECT_EQ(none.GetCount(), 0);
}

TEST_F(PolyLine, HitTestInsideAPlacementAppliesItOnce) {
  CGtPolyLine line = chain({{0, 0}, {1, 0}});
  // The chain now runs from (50,50) to (51,50). Were the placement applied twice it would start at
  // (100,100), which is where the second rectangle looks.
  apTranslate(50, 50);
  CGtBorrowedBlock hits;
  line.Selection(nullptr, CGtRect(49, 49, 51, 51), hits);
  EXPECT_EQ(hits.GetCount(), 1);
  CGtBorrowedBlock twice;
  line.Selection(nullptr, CGtRect(99, 99, 101, 101), twice);
  EXPECT_EQ(twice.GetCount(), 0);
}

TEST_F(PolyLine, TransformsMapEveryVertex) {
  CGtPolyLine line = chain({{1, 0}, {2, 0}});
  // The angle is in radians: (2,0) goes to (0,2), then scaling doubles y to 4.
  line.Rotate(std::numbers::pi / 2);
  expectPoint(line.GetPoint(1), 0, 2);
  line.Scale(3, 2);
  expectPoint(line.GetPoint(1), 0, 4);
  line.Translate(1, 1);
  expectPoint(line.GetPoint(0), 1, 3);
}

TEST_F(PolyLine, PrintsTheSameWithOrWithoutALineType) {
  CGtPolyLine zigzag = chain({{5, 5}, {40, 30}, {60, 5}, {90, 35}});
  // The view goes into matrix 0; switching to 1 afterwards keeps later matrix calls from changing
  // it.
  apMatrixMode(0);
  apLoadIdentity();
  apTranslate(0, 40);
  apScale(1, -1);
  apMatrixMode(1);
  Canvas plain(100, 40), typed(100, 40);
  // The table has 16 places, but with a segment count of 2 just the first two belong to the
  // pattern.
  const double pitches[16] = {6, 1.5};
  const CGtLineType dashed(2, "dashed", 2, pitches);
  zigzag.OnPrint(&plain.dc, nullptr);
  zigzag.OnPrint(&typed.dc, &dashed);
  EXPECT_GT(plain.Inked(), 80);
  // Printing a chain ignores the dash pattern, so the two pictures must agree in each pixel.
  EXPECT_EQ(plain.Image(), typed.Image());
  // y is flipped by the view: the first vertex lands at device (5, 35).
  EXPECT_NE(plain.Image().pixelColor(5, 35), QColor(Qt::white));
}
