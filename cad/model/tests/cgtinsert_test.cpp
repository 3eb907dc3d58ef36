/*
 * Checks how inserts and symbols show a block at a point with a rotation and scales, and how
 * blocks number, copy and measure their elements. An insert refers to a block held elsewhere: most
 * tests put a named block into a workspace, let SetBlock find it by that name, and then ask for
 * extents and hits in the parent's coordinates. The block therefore has to be in the workspace
 * before SetBlock is called. A symbol carries a block of its own instead. The last tests build
 * blocks that show themselves or fan out over many levels, and require the walks to end.
 */
#include "cad/model/cgtinsert.h"
#include "cad/model/cgtline.h"
#include "cad/model/cgtsymbol.h"
#include "cad/model/cgtworkspace.h"
#include "canvas.h"
#include "geometry.h"
#include "spotelement.h"

#include <cmath>
#include <memory>
#include <string>

namespace {

class Insert : public ModelTest {};

// A workspace with one block "B" holding a spot at (1, 1); the block stays the workspace's.
struct OneBlock {
  OneBlock() {
    block = new CGtBlock;
    block->SetName("B");
    block->SetWorkspace(&ws);
    block->AddElement(spot = new SpotElement(1, 1), 1);
    ws.AddBlock(block, 0);
  }
  // The name is set before ws.SetBlock, which finds the block by it and returns 1. The insert is
  // returned by value, and callers rely on it still pointing to the block.
  CGtInsert insert(double x, double y, double degrees, double sx, double sy) {
    CGtInsert i;
    i.SetName("B");
    i.SetPoint(CGtPoint(x, y));
    i.SetRotate(degrees);
    i.SetScaleX(sx);
    i.SetScaleY(sy);
    EXPECT_EQ(ws.SetBlock(i), 1);
    return i;
  }
  // The inserts point to a block that belongs to this workspace, so a OneBlock has to outlive the
  // use of its inserts.
  CGtWorkspace ws;
  CGtBlock* block;
  SpotElement* spot;
};

}  // namespace

// Scaling comes first, then the rotation, then the shift to the insert's point. In the second case
// (1, 1) is stretched to (2, 3), turned by 90 degrees to (-3, 2) and moved by (10, 5) to (7, 7).
TEST_F(Insert, PlacementMapsBlockPointsIntoTheParent) {
  OneBlock b;
  struct Case {
    const char* name;
    double x, y, degrees, sx, sy, ex, ey;
  } cases[] = {
      {"identity", 0, 0, 0, 1, 1, 1, 1},
      {"turned and stretched", 10, 5, 90, 2, 3, 7, 7},
      {"mirrored", 0, 0, 0, -1, 1, -1, 1},
      {"half turn", 2, 2, 180, 1, 1, 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CGtInsert i = b.insert(c.x, c.y, c.degrees, c.sx, c.sy);
    EXPECT_NEAR(i.GetRotate(), c.degrees, 1e-12);
    CGtRect r;
    ASSERT_EQ(i.GetRect(r), 1);
    // The block holds a single point, so both corners of the extent are that mapped point.
    expectRect(r, c.ex, c.ey, c.ex, c.ey, 1e-9);
    CGtBorrowedBlock hits;
    i.Selection(nullptr, CGtRect(c.ex - 0.1, c.ey - 0.1, c.ex + 0.1, c.ey + 0.1), hits);
    ASSERT_EQ(hits.GetCount(), 1);
    // The hit reported is the insert itself, not the spot inside its block.
    EXPECT_EQ(hits.GetList().GetHead(), &i);
    CGtBorrowedBlock misses;
    i.Selection(nullptr, CGtRect(1.5, 1.5, 1.9, 1.9), misses);
    EXPECT_TRUE(misses.IsEmpty());
  }
}

// The inner placement is applied first and the outer one to its result: (11, 1) is scaled to (22,
// 2), turned to (-2, 22) and then moved by (100, 100).
TEST_F(Insert, NestedInsertsComposeTheirPlacements) {
  OneBlock b;
  auto* outer = new CGtBlock;
  outer->SetName("outer");
  outer->SetWorkspace(&b.ws);
  auto* inner = new CGtInsert;
  inner->SetName("B");
  inner->SetPoint(CGtPoint(10, 0));
  // The inner insert can be bound now because "B" is already in the workspace; top has to wait
  // until the outer block has been added.
  ASSERT_EQ(b.ws.SetBlock(*inner), 1);
  outer->AddElement(inner, 1);
  b.ws.AddBlock(outer, 0);

  CGtInsert top;
  top.SetName("outer");
  top.SetPoint(CGtPoint(100, 100));
  top.SetRotate(90);
  top.SetScaleX(2);
  top.SetScaleY(2);
  ASSERT_EQ(b.ws.SetBlock(top), 1);
  // (1, 1) -> (11, 1) in the outer block -> (100 - 2, 100 + 22).
  CGtRect r;
  ASSERT_EQ(top.GetRect(r), 1);
  expectRect(r, 98, 122, 98, 122, 1e-9);
  CGtBorrowedBlock hits;
  top.Selection(nullptr, CGtRect(97, 121, 99, 123), hits);
  EXPECT_EQ(hits.GetCount(), 1);
}

// An insert whose name finds no block stays unbound. GetRect must then return 0 and leave the
// caller's rectangle as it was, and even a huge selection rectangle must find nothing.
TEST_F(Insert, WithoutABlockNothingHappens) {
  CGtWorkspace ws;
  CGtInsert i;
  i.SetName("missing");
  EXPECT_EQ(ws.SetBlock(i), 0);
  EXPECT_EQ(i.GetBlock(), nullptr);
  CGtRect r(7, 7, 8, 8);
  EXPECT_EQ(i.GetRect(r), 0);
  expectRect(r, 7, 7, 8, 8);
  CGtBorrowedBlock hits;
  i.Selection(nullptr, CGtRect(-1e9, -1e9, 1e9, 1e9), hits);
  EXPECT_TRUE(hits.IsEmpty());
  i.Translate(1, 1);
  expectRect(i.GetElementRect(nullptr), 0, 0, 0, 0);
}

// Translating an insert moves the elements of the block it shows, not its own point. The line goes
// from x 0..2 to 5..7, so the second insert, placed at x = 10, shows it at 15..17; the spot stays
// at 11.
TEST_F(Insert, TransformsMoveTheSharedBlockForEveryInsert) {
  OneBlock b;
  b.block->AddElement(line(0, 0, 2, 2), 1);
  CGtInsert first = b.insert(0, 0, 0, 1, 1), second = b.insert(10, 0, 0, 1, 1);
  first.Translate(5, 0);
  expectPoint(first.GetPoint(), 0, 0);
  CGtRect r;
  second.GetRect(r);
  // The test spot does not move; the line does.
  expectRect(r, 11, 0, 17, 2);
  // The range 0.3 to 0.6 does not cut anything out: the copy shows the same block, by the same
  // pointer.
  std::unique_ptr<CGtElement> copy(second.Copy(0.3, 0.6));
  EXPECT_EQ(static_cast<CGtInsert*>(copy.get())->GetBlock(), b.block);
}

// A block answers in its own coordinates, while the workspace searches through its inserts and
// applies their placement to what it finds.
TEST_F(Insert, ElementRectLooksThroughInserts) {
  OneBlock b;
  auto* box = line(100, 100, 110, 120);
  b.block->AddElement(box, 1);
  auto* placed = new CGtInsert(b.insert(0, 50, 0, 2, 1));
  b.ws.AddElement(placed, 0);
  auto* own = line(-5, -5, -1, -2);
  b.ws.AddElement(own, 0);
  SpotElement stranger(3, 3);

  expectRect(b.block->GetElementRect(box), 100, 100, 110, 120);
  expectRect(b.block->GetElementRect(&stranger), 0, 0, 0, 0);
  // The insert doubles x and adds 50 to y, so 100..110 becomes 200..220 and 100..120 becomes
  // 150..170.
  expectRect(b.ws.GetElementRect(box), 200, 150, 220, 170);
  expectRect(b.ws.GetElementRect(own), -5, -5, -1, -2);
  // A point element has no inside and contributes nothing.
  expectRect(b.ws.GetElementRect(b.spot), 0, 0, 0, 0);
  CGtWorkspace empty;
  // A workspace without elements answers with a unit rectangle, unlike the zero rectangle given
  // above for an element that is not found.
  expectRect(empty.GetElementRect(box), 0, 0, 1, 1);
}

TEST_F(Insert, HiddenElementsGiveNoExtent) {
  CGtWorkspace ws;
  const long hidden = ws.AddLayer(CGtLayer(-1, "hidden", 0), 0);
  CGtSymbol s;
  EXPECT_EQ(s.GetType(), 24);
  CGtRect r;
  EXPECT_EQ(s.GetRect(r), 0);
  auto* l = line(0, 0, 1, 1);
  l->SetLayer(static_cast<int>(hidden));
  s.AddElement(l);
  // The line refers to its layer by number, so the block needs the workspace to find out that the
  // layer is hidden.
  s.GetBlock().SetWorkspace(&ws);
  EXPECT_EQ(s.GetBlock().GetRect(r), 0);
  EXPECT_EQ(s.GetRect(r), 0);
  CGtBorrowedBlock hits;
  s.Selection(nullptr, CGtRect(-1, -1, 2, 2), hits);
  EXPECT_TRUE(hits.IsEmpty());
}

// With 0 as the second argument AddElement keeps the element's number; with 1 it gives the next
// one from the block's own counter. That counter ignores kept numbers, so 42 is followed by 1 and
// not by 43.
TEST_F(Insert, BlockNumberingAndAssignment) {
  CGtBlock a;
  auto* kept = new SpotElement;
  kept->SetID(42);
  a.AddElement(kept, 0);
  auto* first = new SpotElement, *second = new SpotElement;
  a.AddElement(first, 1);
  a.AddElement(second, 1);
  EXPECT_EQ(kept->GetID(), 42);
  EXPECT_EQ(first->GetID(), 1);
  EXPECT_EQ(second->GetID(), 2);

  CGtBlock source;
  for (long id : {5, 9}) {
    auto* e = new SpotElement;
    e->SetID(id);
    source.AddElement(e, 0);
  }
  CGtBlock copy;
  copy = source;
  POSITION p = copy.GetHeadPosition();
  EXPECT_EQ(copy.GetElement(p)->GetID(), 5);
  EXPECT_EQ(copy.GetElement(p)->GetID(), 9);
  auto* added = new SpotElement;
  copy.AddElement(added, 1);
  // Assignment copies the elements with their numbers 5 and 9, but numbering in the copy still
  // starts at 1.
  EXPECT_EQ(added->GetID(), 1);
}

// The line is halved to length 5, turned upright and moved to (5, 5), which gives (5, 5) to (5,
// 10).
TEST_F(Insert, SymbolsPlaceTheirOwnGeometryAndCopyIt) {
  CGtSymbol s;
  s.AddElement(line(0, 0, 10, 0));
  s.SetPoint(CGtPoint(5, 5));
  s.SetRotate(90);
  s.SetScale(0.5);
  CGtRect r;
  ASSERT_EQ(s.GetRect(r), 1);
  expectRect(r, 5, 5, 5, 10, 1e-9);
  std::unique_ptr<CGtElement> copy(s.Copy(0, 1));
  auto* c = static_cast<CGtSymbol*>(copy.get());
  ASSERT_EQ(c->GetBlock().GetCount(), 1);
  // Copying a symbol duplicates its elements, so the later Translate of the original leaves the
  // copy where it was.
  EXPECT_NE(c->GetBlock().GetList().GetHead(), s.GetBlock().GetList().GetHead());
  s.Translate(100, 0);
  c->GetRect(r);
  expectRect(r, 5, 5, 5, 10, 1e-9);

  CGtBlock other;
  CGtWorkspace ws;
  other.SetWorkspace(&ws);
  other.AddElement(line(0, 0, 1, 1), 0);
  // Adding a block takes over copies of its elements, which is why emptying the source afterwards
  // changes nothing. The copies are numbered on from the symbol's own, and the source's workspace
  // is taken over too.
  s.AddElement(&other);
  other.RemoveAll();
  EXPECT_EQ(s.GetBlock().GetCount(), 2);
  EXPECT_EQ(s.GetBlock().GetList().GetTail()->GetID(), 2);
  EXPECT_EQ(s.GetBlock().GetWorkspace(), &ws);
}

// Names are matched without regard to case. The line added beforehand is dropped even when the
// name is unknown, so the count is then 0.
TEST_F(Insert, PredefinedTileSymbols) {
  CGtWorkspace ws;
  struct Case {
    const char* name;
    int result, lines;
    double right, top;
  } cases[] = {
      {"SXF_HATCH_STYLE_7_SYMBOL", 1, 4, 200, 200},
      {"sxf_hatch_style_8_symbol", 1, 8, 200 * std::sqrt(2.0), 200 * std::sqrt(2.0)},
      {"sxf_hatch_style_9_symbol", 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CGtSymbol s;
    s.SetName(c.name);
    s.SetColor(3);
    s.AddElement(line(0, 0, 1, 1));
    EXPECT_EQ(s.CreateDefineSymbol(ws), c.result);
    ASSERT_EQ(s.GetBlock().GetCount(), c.lines);
    if (!c.result) continue;
    EXPECT_EQ(s.GetBlock().GetWorkspace(), &ws);
    // The dropped line had used number 1, and emptying the block does not reset the counter.
    EXPECT_EQ(s.GetBlock().GetList().GetHead()->GetID(), 2);
    EXPECT_EQ(s.GetBlock().GetList().GetHead()->GetColor(), 3);
    CGtRect r;
    ASSERT_EQ(s.GetRect(r), 1);
    expectRect(r, 0, 0, c.right, c.top, 1e-9);
  }
  CGtSymbol brick;
  brick.SetName("Sxf_Hatch_Style_7_Symbol");
  brick.CreateDefineSymbol(ws);
  brick.CreateDefineSymbol(ws);
  EXPECT_EQ(brick.GetBlock().GetList().GetHead()->GetID(), 5);
  EXPECT_EQ(brick.GetBlock().GetList().GetTail()->GetID(), 8);
}

TEST_F(Insert, BlocksThatShowThemselvesAreWalkedOnce) {
  // "A" holds a line and an insert of itself, or of "B", which holds an insert of "A".
  struct Case {
    const char* name;
    bool throughAnother;
  } cases[] = {{"directly", false}, {"through another block", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CGtWorkspace ws;
    auto* a = new CGtBlock;
    a->SetName("A");
    a->SetWorkspace(&ws);
    a->AddElement(line(0, 0, 10, 2), 1);
    auto* b = new CGtBlock;
    b->SetName("B");
    b->SetWorkspace(&ws);
    ws.AddBlock(a, 0);
    ws.AddBlock(b, 0);
    auto* back = new CGtInsert;
    back->SetName(c.throughAnother ? "B" : "A");
    back->SetPoint(CGtPoint(0, 5));
    // Both blocks are already in the workspace here, so an insert of "A" can be bound and then
    // added to "A" itself.
    EXPECT_EQ(ws.SetBlock(*back), 1);
    a->AddElement(back, 1);
    auto* toA = new CGtInsert;
    toA->SetName("A");
    EXPECT_EQ(ws.SetBlock(*toA), 1);
    b->AddElement(toA, 1);
    auto* shown = new CGtInsert;
    shown->SetName("A");
    EXPECT_EQ(ws.SetBlock(*shown), 1);
    ws.AddElement(shown, 0);

    // Walking "A" again through the insert at (0, 5) would raise the top edge to 7; the repeated
    // visit must add nothing.
    expectRect(ws.GetRect(), 0, 0, 10, 2);
    CGtBorrowedBlock hits;
    ws.Selection(nullptr, CGtRect(4, 0, 6, 2), hits);
    EXPECT_EQ(hits.GetCount(), 1);
    Canvas canvas(40, 40);
    apMatrixMode(0);
    apLoadIdentity();
    apTranslate(5, 30);
    ws.OnDraw(&canvas.dc);
    EXPECT_GT(canvas.Inked(), 0);
    shown->Translate(1, 0);
    // The line moves by 1 once, although "A" can be reached again through its own contents.
    expectPoint(static_cast<const CGtLine*>(a->GetList().GetHead())->GetPoint(0), 1, 0);
    expectRect(ws.GetElementRect(a->GetList().GetHead()), 1, 0, 11, 2);
  }
}

TEST_F(Insert, BlocksShowingTheNextBlockTwiceOverManyLevelsAreBounded) {
  // Forty levels of two inserts each would be a trillion walks.
  CGtWorkspace ws;
  CGtBlock* below = nullptr;
  for (int level = 0; level < 40; ++level) {
    auto* block = new CGtBlock;
    block->SetName(("L" + std::to_string(level)).c_str());
    block->SetWorkspace(&ws);
    if (below) {
      for (double x : {0.0, 1.0}) {
        auto* insert = new CGtInsert;
        insert->SetPoint(CGtPoint(x, 0));
        // Binding by pointer needs no name lookup, so the block below is passed on directly from
        // the previous level.
        insert->SetBlock(below);
        block->AddElement(insert, 1);
      }
    } else {
      block->AddElement(line(0, 0, 1, 1), 1);
    }
    ws.AddBlock(block, 0);
    below = block;
  }
  auto* top = new CGtInsert;
  top->SetBlock(below);
  ws.AddElement(top, 0);
  const CGtRect extent = ws.GetRect();
  EXPECT_EQ(extent.left, 0);
  // A complete walk would reach x = 40, one for the line and one for each of 39 levels. The test
  // asks just for more than 1, which leaves room for a walk that stops early.
  EXPECT_GT(extent.right, 1);
  CGtBorrowedBlock hits;
  ws.Selection(nullptr, CGtRect(0.4, 0.4, 0.6, 0.6), hits);
  EXPECT_EQ(hits.GetCount(), 1);
  top->Translate(1, 1);
}
