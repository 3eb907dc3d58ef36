/*
 * Checks the hatches that fill an outer loop less its holes: line families, tiles, named patterns
 * and solid fills. The usual path is to put loops in a workspace, bind them to a hatch, let
 * CreatePattern clip the pattern into the hatch's own block, and read the pieces back from there.
 * Hatches only point to their loops, so the workspace has to outlive the use of them. Further
 * tests cover picking, drawing, undo and copying. The last ones pin down the limits on lines and
 * clipping work, including the budget that hatches of one workspace draw on together.
 */
#include "cad/model/cgthatchdefine.h"
#include "cad/model/cgthatchfill.h"
#include "cad/model/cgthatchtile.h"
#include "cad/model/cgthatchuser.h"
#include "cad/model/cgtcircle.h"
#include "cad/model/cgtline.h"
#include "cad/model/cgtmarker.h"
#include "cad/model/cgtpolyline.h"
#include "cad/model/cgtworkspace.h"
#include "canvas.h"
#include "geometry.h"
#include "squareloop.h"

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace {

class Hatch : public ModelTest {};


// A workspace holding the square (0, 0)-(10, 10) and optionally the hole (3, 3)-(7, 7).
struct Region {
  // Region does not free the loops itself: they are handed to the workspace, and outer and hole
  // stay usable only while it keeps them.
  explicit Region(bool withHole) {
    outer = squareLoop(0, 0, 10, 10);
    outer->SetWorkspace(&ws);
    ws.AddBoundary(outer, 0);
    if (withHole) {
      hole = squareLoop(3, 3, 7, 7);
      hole->SetWorkspace(&ws);
      ws.AddBoundary(hole, 0);
    }
  }
  // The count has to be set before the hole, because SetInBoundary stores nothing at an index
  // outside the count.
  void Bind(CGtHatch& hatch) const {
    hatch.SetCount(hole ? 1 : 0);
    hatch.SetOutBoundary(outer);
    if (hole) hatch.SetInBoundary(0, hole);
  }
  CGtWorkspace ws;
  CGtBoundary* outer;
  CGtBoundary* hole = nullptr;
};

// The hatch returned holds pointers to the region's loops, so the region must outlive it. The
// pattern is still empty; the caller runs CreatePattern.
CGtHatchUser lines(const Region& region, double angle, double space = 1) {
  CGtHatchUser h;
  region.Bind(h);
  h.SetHatchCount(1);
  h.SetHatchSpace(0, space);
  h.SetHatchAngle(0, angle);
  h.SetHatchColor(0, 3);
  return h;
}

// The pointers are borrowed from the hatch's block and last only as long as its pattern does. The
// cast is valid for line families, whose pieces are all CGtLine. GetElement advances the position,
// which ends the loop at null.
std::vector<const CGtLine*> pattern(const CGtHatchUser& h) {
  std::vector<const CGtLine*> out;
  for (POSITION p = h.GetBlock().GetHeadPosition(); p;) {
    out.push_back(static_cast<const CGtLine*>(h.GetBlock().GetElement(p)));
  }
  return out;
}

// A loop of 10,000 edges round (50, 50), 100 wide.
CGtBoundary* roundLoop(CGtWorkspace& ws) {
  auto* loop = new CGtBoundary;
  auto* outline = new CGtPolyLine;
  // The upper bound is included so that the last point falls on the first and closes the outline:
  // 10,001 points make 10,000 edges.
  for (int i = 0; i <= 10000; ++i) {
    const double t = i * 2 * std::numbers::pi / 10000;
    outline->Add(CGtPoint(50 + 50 * std::cos(t), 50 + 50 * std::sin(t)));
  }
  loop->AddElement(outline);
  ws.AddBoundary(loop, 0);
  return loop;
}

}  // namespace

TEST_F(Hatch, HorizontalLinesAreClippedToTheSquare) {
  Region region(false);
  CGtHatchUser h = lines(region, 0);
  EXPECT_EQ(h.CreatePattern(region.ws), 1);
  const std::vector<const CGtLine*> kept = pattern(h);
  // Lines y = 12 .. -2 are generated; those at 10 .. 1 keep a piece (the one along the top edge
  // counts as inside: the test ray starts on that edge, while along the bottom edge it also
  // crosses the right edge).
  ASSERT_EQ(kept.size(), 10u);
  for (size_t i = 0; i < kept.size(); ++i) {
    SCOPED_TRACE(i);
    // Pieces come from the top down: piece 0 lies at y = 10 with ID 1, piece 9 at y = 1 with ID
    // 10.
    const double y = 10.0 - static_cast<double>(i);
    expectPoint(kept[i]->GetPoint(0), 0, y, 1e-9);
    expectPoint(kept[i]->GetPoint(1), 10, y, 1e-9);
    EXPECT_EQ(kept[i]->GetColor(), 3);
    EXPECT_EQ(kept[i]->GetLayer(), 1);
    EXPECT_EQ(kept[i]->GetID(), static_cast<long>(i) + 1);
  }
  EXPECT_EQ(h.GetBlock().GetWorkspace(), &region.ws);
}

TEST_F(Hatch, LinesThroughTheHoleAreSplit) {
  Region region(true);
  // The sum behind 16 is five lines left whole, three lines of two pieces, one more of two and one
  // of three: 5 + 6 + 2 + 3. The hole lies symmetrically enough for vertical lines to give the
  // same count.
  struct Case {
    const char* name;
    double angle;
    int pieces;
  } cases[] = {
      // 10 lines; those at 4, 5 and 6 leave two pieces each, the one along the hole's far edge
      // two and the one along its near edge three (cut at the hole's corners, all outside).
      {"horizontal", 0, 16},
      {"vertical", 90, 16},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CGtHatchUser h = lines(region, c.angle);
    h.CreatePattern(region.ws);
    const std::vector<const CGtLine*> kept = pattern(h);
    EXPECT_EQ(static_cast<int>(kept.size()), c.pieces);
    for (const CGtLine* piece : kept) {
      CGtPoint middle;
      // The middle is tested because the ends of a piece lie on a loop, where the side is a matter
      // of rounding. GetSide gives 1 inside a loop and -1 outside it.
      piece->GetUPoint(0.5, middle);
      EXPECT_EQ(region.outer->GetSide(middle), 1);
      EXPECT_EQ(region.hole->GetSide(middle), -1);
      if (c.angle == 90) {
        EXPECT_NEAR(piece->GetPoint(0).x, piece->GetPoint(1).x, 1e-9);
      }
    }
  }
}

TEST_F(Hatch, FamiliesKeepTheirSettings) {
  Region region(false);
  CGtHatchUser h;
  h.SetHatchCount(3);
  h.SetHatchAngle(1, 45);
  h.SetHatchSpace(1, 2.5);
  h.SetHatchPoint(1, CGtPoint(1, 2));
  EXPECT_NEAR(h.GetHatchAngle(1), 45, 1e-12);
  // Shrinking from three families to two must keep what family 1 already holds, and growing again
  // must add families with a spacing of zero.
  h.SetHatchCount(2);
  EXPECT_NEAR(h.GetHatchSpace(1), 2.5, 0);
  h.SetHatchCount(4);
  EXPECT_EQ(h.GetHatchSpace(3), 0.0);
  expectPoint(h.GetHatchPoint(1), 1, 2);
  // Families without spacing contribute nothing instead of stepping for ever.
  region.Bind(h);
  EXPECT_EQ(h.CreatePattern(region.ws), 1);
  EXPECT_GT(h.GetBlock().GetCount(), 0);
  // Family 1 is the only one given a spacing, and it runs at 45 degrees, so dy equals dx on its
  // pieces. A piece from another family would show up here.
  for (const CGtLine* l : pattern(h)) {
    EXPECT_NEAR(l->GetPoint(1).y - l->GetPoint(0).y, l->GetPoint(1).x - l->GetPoint(0).x, 1e-9);
  }
}

TEST_F(Hatch, SelectionNeedsACornerInsideTheRegionAndOutsideTheHoles) {
  Region region(true);
  // CreatePattern is not called: picking and the extent rest on the loops alone.
  CGtHatchUser h = lines(region, 0);
  struct Case {
    const char* name;
    CGtRect rect;
    bool picked;
  } cases[] = {
      {"corner in the hatched ring", CGtRect(1, 1, 2, 2), true},
      {"inside the hole", CGtRect(4, 4, 6, 6), false},
      {"around the whole hatch", CGtRect(-1, -1, 11, 11), false},
      {"one corner in the hole, one in the ring", CGtRect(5, 5, 8, 8), true},
      {"outside", CGtRect(20, 20, 30, 30), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CGtBorrowedBlock hits;
    h.Selection(nullptr, c.rect, hits);
    EXPECT_EQ(hits.GetCount(), c.picked ? 1 : 0);
  }
  CGtRect r;
  EXPECT_EQ(h.GetRect(r), 1);
  expectRect(r, 0, 0, 10, 10);
}

TEST_F(Hatch, CopiesShareTheLoopsAndOwnThePattern) {
  Region region(true);
  CGtHatchUser h = lines(region, 0);
  h.CreatePattern(region.ws);
  // The fractions 0.2 and 0.4 have no effect on a hatch: the copy has the complete pattern, as the
  // equal counts below show.
  std::unique_ptr<CGtElement> copy(h.Copy(0.2, 0.4));
  auto* c = static_cast<CGtHatchUser*>(copy.get());
  EXPECT_EQ(c->GetOutBoundary(), region.outer);
  EXPECT_EQ(c->GetInBoundary(0), region.hole);
  ASSERT_EQ(c->GetBlock().GetCount(), h.GetBlock().GetCount());
  // The elements must be different objects, because each hatch deletes its own block; the loops
  // above are the same pointers in both.
  EXPECT_NE(c->GetBlock().GetList().GetHead(), h.GetBlock().GetList().GetHead());
  CGtHatchFill fill;
  region.Bind(fill);
  std::unique_ptr<CGtElement> fillCopy(fill.Copy(0, 1));
  EXPECT_EQ(static_cast<CGtHatchFill*>(fillCopy.get())->GetInBoundary(0), region.hole);
  EXPECT_EQ(fill.GetBitmap(), nullptr);
  EXPECT_EQ(fill.GetBitmapSize(), CSize(0, 0));
}

TEST_F(Hatch, SolidFillLeavesTheHoleEmpty) {
  Region region(true);
  // Hidden loops draw no outline, so the pixels sampled below get their colour from the fill
  // alone.
  region.outer->SetVisible(0);
  region.hole->SetVisible(0);
  auto* fill = new CGtHatchFill;
  region.Bind(*fill);
  fill->SetColor(2);
  region.ws.AddElement(fill, 0);
  Canvas canvas(120, 120);
  // Under the alternate rule a point enclosed by both loops counts as outside, which keeps the
  // hole empty.
  canvas.dc.SetPolyFillMode(ALTERNATE);
  apMatrixMode(0);
  apLoadIdentity();
  // The view maps model (x, y) to pixel (10 + 10x, 110 - 10y), with y turned upwards: (1, 1) lands
  // on (20, 100) and (5, 5) on (60, 60).
  apTranslate(10, 110);
  apScale(10, -10);
  region.ws.OnDraw(&canvas.dc);
  const QImage& image = canvas.Image();
  const QColor background = image.pixelColor(115, 5);  // outside
  const QColor ink = image.pixelColor(20, 100);        // model (1, 1)
  EXPECT_NE(ink, background);
  EXPECT_EQ(image.pixelColor(60, 60), background);  // model (5, 5), in the hole
  EXPECT_EQ(image.pixelColor(90, 20), ink);         // model (8, 9)
}

TEST_F(Hatch, WorkspaceBindsHatchesToTheirBoundaries) {
  Region region(true);
  CGtHatchFill fill;
  fill.SetCount(2);
  fill.SetOutSide(static_cast<int>(region.outer->GetID()));
  fill.SetInSide(0, static_cast<int>(region.hole->GetID()));
  fill.SetInSide(1, 99);
  // SetOutSide and SetInSide store IDs, and SetBoundary looks up the loops for them. It returns 1
  // only if every one is found. Here ID 99 matches nothing, yet the other two are still bound and
  // the unmatched slot is null.
  EXPECT_EQ(region.ws.SetBoundary(&fill), 0);
  EXPECT_EQ(fill.GetOutBoundary(), region.outer);
  EXPECT_EQ(fill.GetInBoundary(0), region.hole);
  EXPECT_EQ(fill.GetInBoundary(1), nullptr);
  fill.SetCount(1);
  EXPECT_EQ(region.ws.SetBoundary(&fill), 1);
  // A failed lookup has to clear the pointer bound by the earlier call, or the hatch would go on
  // using a loop its ID no longer names.
  fill.SetOutSide(42);
  EXPECT_EQ(region.ws.SetBoundary(&fill), 0);
  EXPECT_EQ(fill.GetOutBoundary(), nullptr);
}

TEST_F(Hatch, WorkspaceOwnsCopiesAndUndoesBoundaries) {
  CGtWorkspace ws;
  CGtBoundary* kept = squareLoop(0, 0, 1, 1);
  kept->SetID(5);
  // An ID set beforehand is kept, and the next loop without one gets the number after it, 6. The
  // second argument 0 leaves the addition out of undo, while 1 records it in the open transaction.
  EXPECT_EQ(ws.AddBoundary(kept, 0), 5);
  ws.PushNullTransaction();
  const long added = ws.AddBoundary(squareLoop(0, 0, 2, 2), 1);
  EXPECT_EQ(added, 6);
  // Copied before the undo, so the copy still has both loops when the original is back to one.
  CGtWorkspace copy(ws);
  ws.Undo();
  POSITION p = ws.GetFirstBoundaryPosition();
  EXPECT_EQ(ws.GetNextBoundary(p), kept);
  EXPECT_EQ(p, nullptr);
  ws.PushNullTransaction();
  EXPECT_EQ(ws.DeleteBoundary(5, 1), 1);
  EXPECT_EQ(ws.DeleteBoundary(5, 1), 0);
  ws.Undo();
  p = ws.GetFirstBoundaryPosition();
  ASSERT_NE(p, nullptr);
  // The restored loop is read from the list again rather than through kept, because undo need not
  // bring back the same object.
  const CGtBoundary* back = ws.GetNextBoundary(p);
  EXPECT_EQ(back->GetID(), 5);
  EXPECT_EQ(back->GetCount(), 4);

  int copies = 0;
  for (POSITION q = copy.GetFirstBoundaryPosition(); q; copy.GetNextBoundary(q)) ++copies;
  EXPECT_EQ(copies, 2);
  copy.DeleteAllElements();
  EXPECT_EQ(copy.GetFirstBoundaryPosition(), nullptr);
  // Emptying the copy also restarts its numbering, so the new loop gets ID 1.
  EXPECT_EQ(copy.AddBoundary(squareLoop(0, 0, 1, 1), 0), 1);
}

TEST_F(Hatch, FilledShapesAreHitInsideTheirOutline) {
  CGtCircle disc;
  disc.SetPoint(CGtPoint(10, 10));
  disc.SetRadius(5);
  CGtMarker square;
  square.SetPoint(CGtPoint(10, 10));
  square.SetMarker(3);
  struct Case {
    const char* name;
    int fill, marker;
    CGtRect rect;
    bool hit;
  } cases[] = {
      {"disc, rectangle inside", 1, 3, CGtRect(9, 9, 11, 11), true},
      {"circle outline, rectangle inside", 0, 5, CGtRect(9, 9, 11, 11), false},
      {"disc, rectangle around it", 1, 3, CGtRect(0, 0, 20, 20), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    disc.SetFill(c.fill);
    square.SetMarker(c.marker);
    CGtBorrowedBlock hits;
    disc.Selection(nullptr, c.rect, hits);
    EXPECT_EQ(hits.GetCount(), c.hit ? 1 : 0);
    CGtBorrowedBlock markerHits;
    // The small rectangle sits just off the marker's centre, clear of its outline, so a hit means
    // that the inside counts.
    square.Selection(nullptr, CGtRect(10.1, 10.1, 10.2, 10.2), markerHits);
    EXPECT_EQ(markerHits.GetCount(), c.marker == 3 ? 1 : 0);
  }
}

TEST_F(Hatch, SolidFillWithHiddenLoopsLeavesTheModelMatrixSelected) {
  Region region(true);
  region.outer->SetVisible(0);
  region.hole->SetVisible(0);
  CGtHatchFill fill;
  region.Bind(fill);
  Canvas canvas(120, 120);
  apMatrixMode(0);
  apLoadIdentity();
  // The view gets a scale of 3 and the model matrix stays at identity, so the first entry read
  // back tells which of the two is selected.
  apScale(3, 3);
  apMatrixMode(1);
  apLoadIdentity();
  // The fill must leave mode 1 selected when it returns, whatever it switches to while drawing,
  // because later drawing works on the selected matrix.
  fill.OnDraw(&canvas.dc, nullptr);
  double m[9];
  apGetMatrix(m);
  EXPECT_EQ(m[0], 1) << "the view matrix was left selected";
  // A marker drawn next pushes and pops the matrix it selected: the view is untouched.
  CGtMarker marker;
  marker.SetMarker(5);
  marker.SetPoint(CGtPoint(10, 10));
  marker.OnDraw(&canvas.dc, nullptr);
  apMatrixMode(0);
  apGetMatrix(m);
  EXPECT_EQ(m[0], 3);
  EXPECT_EQ(m[4], 3);
  apMatrixMode(1);
  apGetMatrix(m);
  EXPECT_EQ(m[0], 1);
}

TEST_F(Hatch, FarBasePointsGiveTheSameLines) {
  Region region(false);
  // Near 1e17 neighbouring doubles are 16 apart, so adding a spacing of 1 to such a coordinate
  // changes nothing. The base point must still give the lines at whole coordinates that a near one
  // gives.
  struct Case {
    const char* name;
    CGtPoint base;
    double angle;
  } cases[] = {
      {"far across the lines", CGtPoint(0, 1e17), 0},
      {"far along the lines", CGtPoint(-1e17, 0), 0},
      {"far across vertical lines", CGtPoint(-1e17, 0), 90},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CGtHatchUser h = lines(region, c.angle);
    h.SetHatchPoint(0, c.base);
    EXPECT_EQ(h.CreatePattern(region.ws), 1);
    const std::vector<const CGtLine*> kept = pattern(h);
    ASSERT_EQ(kept.size(), 10u);
    for (const CGtLine* l : kept) {
      const CGtPoint a = l->GetPoint(0), b = l->GetPoint(1);
      // This is the coordinate that stays constant along a line, y for horizontal lines and x for
      // vertical ones. It must be a whole number, since the base is one and the spacing is 1.
      const double across = c.angle == 0 ? a.y : a.x;
      EXPECT_NEAR(across, std::round(across), 1e-9);
      EXPECT_NEAR(std::hypot(b.x - a.x, b.y - a.y), 10, 1e-9);
    }
  }
}

TEST_F(Hatch, FamiliesTooDenseForTheRegionContributeNothing) {
  Region region(false);
  CGtHatchUser h = lines(region, 0);
  h.SetHatchCount(2);
  h.SetHatchSpace(1, 1e-6);  // ten million lines over the square
  h.SetHatchAngle(1, 90);
  EXPECT_EQ(h.CreatePattern(region.ws), 1);
  // The dense family is dropped whole rather than thinned out, and it does not take the other with
  // it: the ten horizontal lines remain.
  EXPECT_EQ(pattern(h).size(), 10u);
  for (const CGtLine* l : pattern(h)) EXPECT_NEAR(l->GetPoint(0).y, l->GetPoint(1).y, 1e-12);
}

TEST_F(Hatch, HatchesWithoutTheirLoopsHaveNoExtentDrawNothingAndAreNeverPicked) {
  Region region(true);
  CGtBlock unit;
  unit.AddElement(new CGtLine(CGtPoint(0, 0), CGtPoint(1, 0)), 1);
  struct Case {
    const char* name;
    bool outer, hole;
  } cases[] = {{"no outer loop", false, true}, {"a hole not found", true, false}, {"no loop", false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::unique_ptr<CGtHatch>> hatches;
    hatches.emplace_back(new CGtHatchFill);
    hatches.emplace_back(new CGtHatchUser(lines(region, 0)));
    hatches.emplace_back(new CGtHatchTile);
    auto* defined = new CGtHatchDefine;
    defined->SetName("sxf_hatch_style_7_symbol");
    hatches.emplace_back(defined);
    for (const auto& h : hatches) {
      // With the count at 1 a null hole means a loop that was not found, not a hatch without
      // holes, and that alone must disable the hatch.
      h->SetCount(1);
      h->SetOutBoundary(c.outer ? region.outer : nullptr);
      h->SetInBoundary(0, c.hole ? region.hole : nullptr);
      if (auto* user = dynamic_cast<CGtHatchUser*>(h.get())) {
        EXPECT_EQ(user->CreatePattern(region.ws), 1);
      }
      if (auto* tile = dynamic_cast<CGtHatchTile*>(h.get())) {
        EXPECT_EQ(tile->CreatePattern(unit, region.ws), 1);
      }
      if (auto* define = dynamic_cast<CGtHatchDefine*>(h.get())) {
        EXPECT_EQ(define->CreatePattern(region.ws), 1);
      }
      CGtRect r(1, 2, 3, 4);
      EXPECT_EQ(h->GetRect(r), 0);
      CGtBorrowedBlock hits;
      // With both loops bound this rectangle would be a hit, as its corners lie in the ring
      // between them.
      h->Selection(nullptr, CGtRect(1, 1, 2, 2), hits);
      EXPECT_EQ(hits.GetCount(), 0);
      Canvas canvas(50, 50);
      h->OnDraw(&canvas.dc, nullptr);
      h->OnPrint(&canvas.dc, nullptr);
      EXPECT_EQ(canvas.Inked(), 0);
    }
  }
  // Added to a drawing anyway, such a hatch leaves the extent to the other elements.
  auto* lost = new CGtHatchFill;
  EXPECT_EQ(region.ws.SetBoundary(lost), 0);
  region.ws.AddElement(lost, 0);
  region.ws.AddElement(new CGtLine(CGtPoint(1, 2), CGtPoint(3, 4)), 0);
  // The extent is that of the line alone: neither the unbound fill nor the workspace's loops,
  // which reach from 0 to 10, add to it.
  expectRect(region.ws.GetRect(), 1, 2, 3, 4);
}

TEST_F(Hatch, CountsBelowZeroAreNoneAndIndicesOutsideTheCountAreNotStored) {
  Region region(true);
  CGtHatchFill fill;
  region.Bind(fill);
  EXPECT_NO_THROW(fill.SetCount(-1));
  EXPECT_EQ(fill.GetCount(), 0);
  CGtHatchUser user;
  EXPECT_NO_THROW(user.SetHatchCount(-1));
  EXPECT_EQ(user.GetHatchCount(), 0);
  fill.SetInBoundary(3, region.hole);
  fill.SetInSide(-1, 7);
  EXPECT_EQ(fill.GetInBoundary(3), nullptr);
  EXPECT_EQ(fill.GetInSide(-1), 0);
  EXPECT_EQ(fill.GetCount(), 0);
  CGtRect r;
  // Having no holes differs from having lost one: the outer loop is still bound, so the extent is
  // its full box.
  EXPECT_EQ(fill.GetRect(r), 1);
  expectRect(r, 0, 0, 10, 10);
}

TEST_F(Hatch, FamiliesWhoseClippingWouldCrossTooManyEdgesContributeNothing) {
  // A loop of a polyline with 100,000 points: a thousand lines would be a hundred million pairs.
  CGtWorkspace ws;
  auto* loop = new CGtBoundary;
  auto* outline = new CGtPolyLine;
  for (int i = 0; i <= 100000; ++i) {
    const double t = i * 2 * std::numbers::pi / 100000;
    outline->Add(CGtPoint(50 + 50 * std::cos(t), 50 + 50 * std::sin(t)));
  }
  loop->AddElement(outline);
  ws.AddBoundary(loop, 0);
  CGtHatchUser h;
  h.SetOutBoundary(loop);
  h.SetHatchCount(2);
  h.SetHatchSpace(0, 0.1);  // a thousand lines
  h.SetHatchSpace(1, 50);   // a few
  EXPECT_EQ(h.CreatePattern(ws), 1);
  // The lower bound shows that the wide family was kept, the upper one that the family of a
  // thousand lines added nothing.
  EXPECT_GT(h.GetBlock().GetCount(), 0);
  EXPECT_LT(h.GetBlock().GetCount(), 10);
}

TEST_F(Hatch, FamiliesDrawnWithOnePenLookAsEachLineDrawnWithItsOwn) {
  // Two families of their own colour and line type, and lines of a third colour among them.
  Region region(true);
  CGtHatchUser h;
  region.Bind(h);
  h.SetHatchCount(2);
  for (int i = 0; i < 2; ++i) {
    h.SetHatchSpace(i, 0.5);
    h.SetHatchAngle(i, 45.0 + 90.0 * i);
    h.SetHatchColor(i, 2 + i);
    h.SetHatchLineType(i, i);
    h.SetHatchLineWidth(i, 1 + i);
  }
  h.CreatePattern(region.ws);
  std::vector<const CGtLine*> all = pattern(h);
  ASSERT_GT(all.size(), 20u);
  // Every seventh piece gets a colour that differs from its family's, so a pen chosen once for the
  // whole family would paint it wrongly.
  for (size_t i = 0; i < all.size(); i += 7) const_cast<CGtLine*>(all[i])->SetColor(5);
  apMatrixMode(0);
  apLoadIdentity();
  apScale(8, 8);
  apMatrixMode(1);
  apLoadIdentity();
  for (const bool print : {false, true}) {
    Canvas together(96, 96), apart(96, 96);
    if (print) {
      h.OnPrint(&together.dc, nullptr);
    } else {
      h.OnDraw(&together.dc, nullptr);
    }
    // The hatch draws its loops as well, before its lines. The comparison follows the same order,
    // because where strokes cross the later one decides the pixel.
    for (const CGtBoundary* loop : {region.outer, region.hole}) {
      if (print) {
        loop->OnPrint(&apart.dc, nullptr);
      } else {
        loop->OnDraw(&apart.dc, nullptr);
      }
    }
    for (const CGtLine* line : all) {
      if (print) {
        region.ws.PrintElement(&apart.dc, *line);
      } else {
        region.ws.DrawElement(&apart.dc, *line);
      }
    }
    // Two blank images would also be equal, so a fair amount of ink is required first.
    EXPECT_GT(together.Inked(), 500) << print;
    EXPECT_TRUE(together.Image() == apart.Image()) << print;
  }
}

TEST_F(Hatch, AFamilyIsMadeUpToTheLineCapAndNotPastIt) {
  // Over the 10 x 10 square: about 10 / space lines, a few more to cover the ends.
  struct Case {
    double lines;
    bool made;
  };
  for (const Case c : {Case{1000, true}, Case{19000, true}, Case{21000, false}, Case{100000, false}}) {
    Region region(false);
    // The spacing follows from the wanted number of lines: 1000 lines over a height of 10 need
    // 0.01. The cap must fall between 19,000 and 21,000, and a family past it yields no lines at
    // all rather than the first part of them.
    CGtHatchUser h = lines(region, 0, 10 / c.lines);
    h.CreatePattern(region.ws);
    EXPECT_EQ(h.GetBlock().GetCount() > 0, c.made) << c.lines;
    EXPECT_LE(h.GetBlock().GetCount(), CGtHatch::kPatternLimit) << c.lines;
  }
}

TEST_F(Hatch, AFamilyIsClippedUpToTheEdgeCapAndNotPastIt) {
  // A loop of 10,000 edges about 100 wide: the spacing sets how many lines cross how many edges.
  struct Case {
    double space;
    bool made;
  };
  CGtWorkspace ws;
  CGtBoundary* loop = roundLoop(ws);
  // A spacing of 1 means about 100 lines against 10,000 edges, a million pairs; a third of a unit
  // means about three million. Both are far below the line cap, so the second can only fail on the
  // clipping work.
  for (const Case c : {Case{1, true}, Case{100.0 / 300, false}}) {
    CGtHatchUser h;
    h.SetOutBoundary(loop);
    h.SetHatchCount(1);
    h.SetHatchSpace(0, c.space);
    h.CreatePattern(ws);
    EXPECT_EQ(h.GetBlock().GetCount() > 0, c.made) << c.space;
  }
}

TEST_F(Hatch, ALatticeIsClippedUpToTheEdgeCapAndNotPastIt) {
  // Over the 10,000 edges of the loop, the lattice's steps and the unit's edges set the work.
  struct Case {
    const char* name;
    double step;
    int unitEdges;
    bool made;
  };
  CGtWorkspace ws;
  CGtBoundary* loop = roundLoop(ws);
  // Halving the step gives about four times the tiles, and a zig-zag of three edges triples the
  // work of each. At step 5 there are some 64 times the tiles of step 40, too many even for a
  // single line.
  for (const Case c : {Case{"a few tiles of one line", 40, 1, true},
                       Case{"a few tiles of a zig-zag", 40, 3, true},
                       Case{"many tiles of a zig-zag", 20, 3, false},
                       Case{"many tiles of one line", 5, 1, false}}) {
    CGtBlock unit;
    auto* zigzag = new CGtPolyLine;
    for (int i = 0; i <= c.unitEdges; ++i) zigzag->Add(CGtPoint(i, i % 2));
    unit.AddElement(zigzag, 1);
    CGtHatchTile h;
    h.SetOutBoundary(loop);
    h.SetLength1(c.step);
    h.SetLength2(c.step);
    h.SetAngle2(90);
    h.CreatePattern(unit, ws);
    EXPECT_EQ(h.GetBlock().GetCount() > 0, c.made) << c.name;
  }
}

TEST_F(Hatch, FillsAndHitTestsOverASharedLoopTraceItOnce) {
  // Fifty fills over one square loop, drawn, printed and hit-tested twice: the loop's edges are
  // traced once for the view and once for the hit tests, not again for every hatch and pass.
  struct CountedLine : CGtLine {
    CountedLine(const CGtPoint& a, const CGtPoint& b, int& calls) : CGtLine(a, b), calls(calls) {}
    void GetVertex(double factor, CGtPointList& list) const override {
      ++calls;
      CGtLine::GetVertex(factor, list);
    }
    // Copies have to remain counted lines and share the counter through the reference; an
    // inherited Copy could yield plain lines whose tracing goes unnoticed.
    CGtElement* Copy(double, double) const override { return new CountedLine(*this); }
    int& calls;
  };
  int calls = 0;
  CGtWorkspace ws;
  auto* loop = new CGtBoundary;
  // The first corner is repeated at the end so that four consecutive pairs give a closed square.
  const CGtPoint corners[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}};
  for (int i = 0; i < 4; ++i) loop->AddElement(new CountedLine(corners[i], corners[i + 1], calls));
  loop->SetWorkspace(&ws);
  ws.AddBoundary(loop, 0);
  std::vector<CGtHatchFill*> fills;
  for (int i = 0; i < 50; ++i) {
    auto* fill = new CGtHatchFill;
    fill->SetOutBoundary(loop);
    ws.AddElement(fill, 0);
    fills.push_back(fill);
  }
  apMatrixMode(0);
  apLoadIdentity();
  apScale(4, 4);
  apMatrixMode(1);
  apLoadIdentity();
  for (int pass = 0; pass < 2; ++pass) {
    Canvas canvas(48, 48);
    ws.OnDraw(&canvas.dc);
    ws.OnPrint(&canvas.dc);
    CGtBorrowedBlock hits;
    ws.Selection(&canvas.dc, CGtRect(4, 4, 5, 5), hits);
    EXPECT_EQ(hits.GetCount(), 50);
  }
  // Two traces of four edges are allowed. Tracing once for each fill and operation would take 50 *
  // 3 * 2 * 4 = 1200 calls.
  EXPECT_LE(calls, 2 * 4);
  // A change of the loop is seen by every hatch over it.
  calls = 0;
  // Moving the loop must discard its kept trace: the old place no longer hits, the new one does,
  // and one fresh trace of four edges serves all fifty fills.
  loop->Translate(100, 0);
  CGtBorrowedBlock hits;
  Canvas canvas(48, 48);
  ws.Selection(&canvas.dc, CGtRect(4, 4, 5, 5), hits);
  EXPECT_EQ(hits.GetCount(), 0);
  ws.Selection(&canvas.dc, CGtRect(104, 4, 105, 5), hits);
  EXPECT_EQ(hits.GetCount(), 50);
  EXPECT_LE(calls, 4);
}

TEST_F(Hatch, TheHatchesOfADrawingShareOneClippingBudget) {
  // One hatch's work over the square, measured on a drawing of its own.
  auto work = [](Region& region) {
    const long long before = region.ws.GetClipBudget();
    CGtHatchUser h = lines(region, 30);
    h.CreatePattern(region.ws);
    return std::make_pair(before - region.ws.GetClipBudget(), h.GetBlock().GetCount());
  };
  Region alone(true);
  const auto [one, pieces] = work(alone);
  ASSERT_GT(one, 0);
  ASSERT_GT(pieces, 10);
  EXPECT_EQ(alone.ws.GetClipBudget(), CGtWorkspace::kClipBudget - one);

  // Left with three hatches' work, a drawing makes at most three of them, each as on its own,
  // and none once the budget runs short.
  Region region(true);
  // Spends all but three hatches' worth in advance, so that the shortage is reached within the
  // five rounds below.
  region.ws.SpendClipBudget(CGtWorkspace::kClipBudget - 3 * one);
  int made = 0;
  bool stopped = false;
  for (int i = 0; i < 5; ++i) {
    const long long before = region.ws.GetClipBudget();
    const auto [spent, count] = work(region);
    if (count > 0) {
      // Once one hatch has been refused, no later one may succeed, and each that does succeed must
      // cost and contain exactly what it did alone.
      EXPECT_FALSE(stopped) << i;
      EXPECT_EQ(spent, one) << i;
      EXPECT_EQ(count, pieces) << i;
      ++made;
    } else {
      stopped = true;
      EXPECT_LE(spent, before) << i;
    }
  }
  EXPECT_GE(made, 1);
  EXPECT_LE(made, 3);
  // An upper bound rather than an equality, because a refused hatch may also have used some of the
  // budget.
  EXPECT_LE(region.ws.GetClipBudget(), 3 * one - made * one);
  // A copy keeps what is left; a new drawing starts afresh.
  const CGtWorkspace copy(region.ws);
  EXPECT_EQ(copy.GetClipBudget(), region.ws.GetClipBudget());
  region.ws.Initialize();
  EXPECT_EQ(region.ws.GetClipBudget(), CGtWorkspace::kClipBudget);

  // Many hatches over one large loop, each within its own limit: together they take no more
  // than the budget, and those past it have no pattern.
  CGtWorkspace ws;
  CGtBoundary* loop = roundLoop(ws);
  int patterned = 0;
  for (int i = 0; i < 12; ++i) {
    CGtHatchUser h;
    h.SetOutBoundary(loop);
    h.SetHatchCount(1);
    // With a spacing of 2 about 50 lines cross the loop, so one hatch passes its own limit easily
    // and only the running total can stop the later ones.
    h.SetHatchSpace(0, 2);
    h.SetHatchAngle(0, 7.0 * i);
    const long long before = ws.GetClipBudget();
    h.CreatePattern(ws);
    EXPECT_LE(before - ws.GetClipBudget(), CGtHatch::kClipWorkLimit);
    if (h.GetBlock().GetCount() > 0) ++patterned;
  }
  EXPECT_GE(patterned, 3);
  EXPECT_LT(patterned, 12);
  // What remains is less than one hatch's limit, so the refusals came from a budget nearly used
  // up, not from one cut off early.
  EXPECT_LT(ws.GetClipBudget(), CGtHatch::kClipWorkLimit);
}
