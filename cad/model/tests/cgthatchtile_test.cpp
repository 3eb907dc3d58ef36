/*
 * Checks patterns made by repeating a small unit over a lattice and clipping the copies to a loop.
 * A tile hatch is handed its unit, while a defined hatch finds one by name. In both cases
 * CreatePattern fills the hatch's own block and returns 1 even if nothing results, so the tests
 * judge success by the contents of the block. The loop and the steps have to be set before that
 * call.
 */
#include "cad/model/cgthatchdefine.h"
#include "cad/model/cgthatchtile.h"
#include "cad/model/cgtline.h"
#include "cad/model/cgtworkspace.h"
#include "geometry.h"
#include "squareloop.h"

#include <cmath>
#include <memory>
#include <set>

namespace {

class TileHatch : public ModelTest {};


// The workspace takes over the loop, and outer is only a pointer to it, so a Square must live as
// long as the hatches bound to it.
struct Square {
  Square(double size) : outer(squareLoop(0, 0, size, size)) { ws.AddBoundary(outer, 0); }
  CGtWorkspace ws;
  CGtBoundary* outer;
};

// A unit of one short line near the tile's origin, so that every copy lies wholly in or out.
CGtBlock dotUnit() {
  CGtBlock unit;
  unit.AddElement(new CGtLine(CGtPoint(1, 1), CGtPoint(2, 1)), 1);
  return unit;
}

}  // namespace

TEST_F(TileHatch, CopiesFallOnTheLatticeAndAreClipped) {
  Square region(30);
  CGtHatchTile tile;
  tile.SetOutBoundary(region.outer);
  tile.SetLength1(10);
  tile.SetLength2(10);
  tile.SetAngle2(90);
  EXPECT_NEAR(tile.GetAngle2(), 90, 1e-12);
  EXPECT_EQ(tile.CreatePattern(dotUnit(), region.ws), 1);
  // Of the 8 x 8 copies at -20 .. 50, those at 0, 10 and 20 in both directions lie inside.
  std::set<std::pair<int, int>> starts;
  for (POSITION p = tile.GetBlock().GetHeadPosition(); p;) {
    const auto* l = static_cast<const CGtLine*>(tile.GetBlock().GetElement(p));
    // Coordinates are rounded to whole numbers so that tiny errors from placing the copies do not
    // split equal starts in the set.
    starts.emplace(static_cast<int>(std::lround(l->GetPoint(0).x)), static_cast<int>(std::lround(l->GetPoint(0).y)));
  }
  const std::set<std::pair<int, int>> expected = {{1, 1},  {11, 1},  {21, 1},  {1, 11}, {11, 11},
                                                  {21, 11}, {1, 21}, {11, 21}, {21, 21}};
  EXPECT_EQ(starts, expected);
  EXPECT_EQ(tile.GetBlock().GetWorkspace(), &region.ws);
  std::unique_ptr<CGtElement> copy(tile.Copy(0, 1));
  EXPECT_EQ(static_cast<CGtHatchTile*>(copy.get())->GetBlock().GetCount(), 9);
}

TEST_F(TileHatch, TheUnitIsRotatedThenScaled) {
  Square region(100);
  CGtHatchTile tile;
  tile.SetOutBoundary(region.outer);
  tile.SetPoint(CGtPoint(50.5, 50.5));
  // Steps of 1000 put every neighbouring tile outside the square of 100, leaving one copy at the
  // base point.
  tile.SetLength1(1000);
  tile.SetLength2(1000);
  tile.SetAngle2(90);
  tile.SetAngle(90);
  tile.SetScaleX(2);
  tile.SetScaleY(1);
  CGtBlock unit;
  unit.AddElement(new CGtLine(CGtPoint(0, 0), CGtPoint(1, 0)), 1);
  tile.CreatePattern(unit, region.ws);
  ASSERT_EQ(tile.GetBlock().GetCount(), 1);
  const auto* l = static_cast<const CGtLine*>(tile.GetBlock().GetList().GetHead());
  expectPoint(l->GetPoint(0), 50.5, 50.5, 1e-9);
  // The end (1, 0) turns to (0, 1), and the x scale of 2 then leaves it alone, giving y = 51.5.
  // Scaling first would stretch the line to 2 and end at 52.5.
  expectPoint(l->GetPoint(1), 50.5, 51.5, 1e-9);
}

TEST_F(TileHatch, UnusableStepsGiveAnEmptyPattern) {
  Square region(10);
  // Neither step moves forward along the lattice, so it must be caught before any stepping starts.
  for (double step : {0.0, -1.0}) {
    CGtHatchTile tile;
    tile.SetOutBoundary(region.outer);
    tile.SetLength1(step);
    EXPECT_EQ(tile.CreatePattern(dotUnit(), region.ws), 1);
    EXPECT_EQ(tile.GetBlock().GetCount(), 0);
  }
}

TEST_F(TileHatch, DefinedPatternsTileTheNamedUnit) {
  Square region(400);
  // The two known names differ in case on purpose: the lookup ignores it. An unknown name is not
  // an error, only an empty pattern.
  struct Case {
    const char* name;
    bool filled;
  } cases[] = {{"SXF_HATCH_STYLE_7_SYMBOL", true}, {"sxf_hatch_style_8_symbol", true}, {"unknown", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CGtHatchDefine h;
    EXPECT_EQ(h.GetType(), GT_HATCHDEFINE);
    h.SetOutBoundary(region.outer);
    h.SetName(c.name);
    h.SetColor(4);
    EXPECT_EQ(h.CreatePattern(region.ws), 1);
    EXPECT_EQ(h.GetBlock().GetCount() > 0, c.filled);
    for (POSITION p = h.GetBlock().GetHeadPosition(); p;) {
      const CGtElement* e = h.GetBlock().GetElement(p);
      EXPECT_EQ(e->GetColor(), 4);
      CGtPoint middle;
      // The middle is tested since clipping can leave the ends on the loop itself.
      e->GetUPoint(0.5, middle);
      EXPECT_EQ(region.outer->GetSide(middle), 1);
    }
    EXPECT_EQ(h.GetBlock().GetWorkspace(), &region.ws);
  }
  CGtHatchDefine own;
  own.AddElement(new CGtLine);
  // An element added by hand is numbered from 1, like those of a generated pattern.
  EXPECT_EQ(own.GetBlock().GetList().GetHead()->GetID(), 1);
  own.DeleteAllElements();
  EXPECT_EQ(own.GetBlock().GetCount(), 0);
}

TEST_F(TileHatch, LatticesTooDenseForTheRegionGiveAnEmptyPattern) {
  Square region(10);
  struct Case {
    const char* name;
    bool emptyUnit;
    // A step of 1e-4 over a width of 10 makes 100,000 tiles each way, and so ten billion in all.
    // The empty unit is tried too, because visiting that many tiles would take far too long even
    // with nothing to place.
    double step;
  } cases[] = {
      {"a unit of nothing over ten billion tiles", true, 1e-4},
      {"a dot over ten billion tiles", false, 1e-4},
      {"a unit of nothing at a usable step", true, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CGtHatchTile tile;
    tile.SetOutBoundary(region.outer);
    tile.SetLength1(c.step);
    tile.SetLength2(c.step);
    tile.SetAngle2(90);
    EXPECT_EQ(tile.CreatePattern(c.emptyUnit ? CGtBlock() : dotUnit(), region.ws), 1);
    EXPECT_EQ(tile.GetBlock().GetCount(), 0);
  }
}
