/*
 * Checks the drawing as a whole: its tables of layers, colours, line types, widths and fonts, its
 * elements, blocks and boundary loops, and the undo log that spans them. Things added belong to
 * the workspace, and a final argument of 1 on an editing call records the change while 0 does not.
 * Undo walks the log backwards to the last separator and appends what it restores, so list order
 * can change while ids stay. Inserts and hatches hold plain pointers to blocks and loops; copying,
 * deleting and undoing must therefore rebind or clear those links. Several tests also set the view
 * matrix, which is kept outside the workspace.
 */
#include "cad/model/cgtworkspace.h"
#include "cad/model/cgthatchfill.h"
#include "cad/model/cgthatchuser.h"
#include "cad/model/cgtcircle.h"
#include "cad/model/cgtellipse.h"
#include "cad/model/cgtline.h"
#include "cad/model/cgtpolyline.h"
#include "canvas.h"
#include "geometry.h"
#include "spotelement.h"
#include "squareloop.h"

#include "platform/mfc/cdc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

namespace {

// Ids in list order; GetNextElement moves the position on, which ends the loop when it becomes
// null.
std::vector<long> elementIds(const CGtWorkspace& ws) {
  std::vector<long> ids;
  for (POSITION p = ws.GetFirstElementPosition(); p;) ids.push_back(ws.GetNextElement(p)->GetID());
  return ids;
}

// Returns a new element that the caller hands to a workspace, which then owns it.
SpotElement* spot(double x, double y, int layer = 1) {
  auto* e = new SpotElement(x, y);
  e->SetLayer(layer);
  return e;
}

}  // namespace

TEST(Workspace, StartsWithThePredefinedTablesAndTheA0Sheet) {
  CGtWorkspace ws;
  EXPECT_EQ(ws.GetLayerCount(), 1);
  EXPECT_EQ(ws.GetColorCount(), 17);
  EXPECT_EQ(ws.GetLineTypeCount(), 17);
  EXPECT_EQ(ws.GetLineWidthCount(), 11);
  EXPECT_EQ(ws.GetFontCount(), 2);
  EXPECT_EQ(ws.GetFirstElementPosition(), nullptr);
  // A drawing without elements reports its sheet as the extent, 841 by 1189.
  CGtRect extent = ws.GetRect();
  EXPECT_EQ(extent.right, 841);
  EXPECT_EQ(extent.top, 1189);
  EXPECT_EQ(ws.GetBackColor(), 0x000000u);
  EXPECT_EQ(ws.GetLayer(0)->GetName(), "標準レイヤ");
  EXPECT_EQ(ws.GetFont(1)->GetName(), "ＭＳ ゴシック");
}

TEST(Workspace, PredefinedEntriesAndFindAnswersMinusOneForAMissingName) {
  CGtWorkspace ws;
  struct Color {
    long id;
    const char* name;
    int r, g, b;
  } colors[] = {{0, "none", 0, 0, 0},         {1, "black", 0, 0, 0},        {2, "red", 255, 0, 0},
                {8, "white", 255, 255, 255},  {9, "deeppink", 192, 0, 128}, {10, "brown", 192, 128, 64},
                {13, "lightblue", 0, 128, 255}, {16, "darkgray", 128, 128, 128}};
  for (const auto& c : colors) {
    EXPECT_EQ(ws.FindColor(c.name), c.id) << c.name;
    const CGtColor* entry = ws.GetColor(c.id);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->GetRed(), c.r);
    EXPECT_EQ(entry->GetGreen(), c.g);
    EXPECT_EQ(entry->GetBlue(), c.b);
  }
  struct LineType {
    long id;
    const char* name;
    int segment;
    double firstPitch, lastPitch;
  } lineTypes[] = {{0, "未使用", 0, 0, 0},        {1, "continuous", 0, 0, 0},
                   {2, "dashed", 2, 6, 1.5},      {6, "long dashed triplicate-dotted", 8, 12, 1.5},
                   {7, "dotted", 2, 0.25, 1.5},   {15, "double-dashed triplicate-dotted", 10, 6, 1.5},
                   {16, "未定義", 0, 0, 0}};
  for (const auto& t : lineTypes) {
    EXPECT_EQ(ws.FindLineType(t.name), t.id) << t.name;
    const CGtLineType* entry = ws.GetLineType(t.id);
    EXPECT_EQ(entry->GetSegment(), t.segment);
    EXPECT_EQ(entry->GetPitch(0), t.firstPitch);
    // A type without segments would give index -1 here, so its place 0 is read instead.
    EXPECT_EQ(entry->GetPitch(t.segment > 0 ? t.segment - 1 : 0), t.lastPitch);
    // One place past the last segment reads as zero, not as a stale pitch.
    EXPECT_EQ(entry->GetPitch(t.segment), 0.0);
  }
  struct Width {
    double mm;
    long id;
  } widths[] = {{0, 0}, {0.13, 1}, {0.35, 4}, {1.0, 7}, {2.5, 10}, {0.3, -1}};
  // A width is found only by its own value: 0.3 is close to 0.35 but still gives -1.
  for (const auto& w : widths) EXPECT_EQ(ws.FindLineWidth(w.mm), w.id) << w.mm;
  EXPECT_EQ(ws.FindLayer("標準レイヤ"), 0);
  EXPECT_EQ(ws.FindFont("system"), 0);
  EXPECT_EQ(ws.FindFont("ＭＳ ゴシック"), 1);
  EXPECT_EQ(ws.FindLayer("missing"), -1);
  // Names are compared with their case, so the existing "red" is not found as "Red".
  EXPECT_EQ(ws.FindColor("Red"), -1);
  EXPECT_EQ(ws.FindLineType("DASHED"), -1);
  EXPECT_EQ(ws.FindFont("missing"), -1);
}

TEST(Workspace, LookupFallbacksForAnIdNoEntryHas) {
  CGtWorkspace ws;
  // Layers, widths and fonts fall back to their first entry. Line types and colours answer null
  // instead, so their callers need a check.
  EXPECT_EQ(ws.GetLayer(42), ws.GetLayer(0));
  EXPECT_EQ(ws.GetLineWidth(42), ws.GetLineWidth(0));
  EXPECT_EQ(ws.GetFont(42), ws.GetFont(0));
  EXPECT_EQ(ws.GetLineType(42), nullptr);
  EXPECT_EQ(ws.GetColor(42), nullptr);
  // This empties the tables along with the elements, and then even the fallback has no entry to
  // give.
  ws.DeleteAllElements();
  EXPECT_EQ(ws.GetLayer(0), nullptr);
  EXPECT_EQ(ws.GetFont(0), nullptr);
}

TEST(Workspace, AddNumbersNewEntriesAndKeepsGivenIds) {
  CGtWorkspace ws;
  // Id -1 asks for the next free number, here 1 after the predefined layer 0.
  EXPECT_EQ(ws.AddLayer(CGtLayer(-1, "two"), 0), 1);
  // A given id is kept even if it is taken. The table then has two entries with id 5, and a lookup
  // finds the earlier one, "yellow".
  EXPECT_EQ(ws.AddColor(CGtColor(5, "second five", 1, 2, 3), 0), 5);
  EXPECT_EQ(ws.GetColorCount(), 18);
  EXPECT_EQ(ws.GetColor(5)->GetName(), "yellow");
  ws.DeleteAllElements();
  EXPECT_EQ(ws.GetLayerCount(), 0);
  EXPECT_EQ(ws.AddLayer(CGtLayer(), 0), 0);
  // Setting an id that the table lacks adds the entry; setting it again replaces the entry, so the
  // count stays 1.
  ws.SetColor(CGtColor(3, "new three", 9, 9, 9), 0);
  EXPECT_EQ(ws.GetColor(3)->GetRed(), 9);
  ws.SetColor(CGtColor(3, "changed", 1, 1, 1), 0);
  EXPECT_EQ(ws.GetColorCount(), 1);
  EXPECT_EQ(ws.GetColor(3)->GetName(), "changed");
  EXPECT_EQ(ws.DeleteColor(3, 0), 1);
  EXPECT_EQ(ws.DeleteColor(3, 0), 0);
}

TEST(Workspace, ElementIdsCountFromOneAndRestartAfterDeleteAll) {
  CGtWorkspace ws;
  auto* first = spot(0, 0);
  // An element's own id is ignored: the workspace overwrites 77 with its next number.
  first->SetID(77);
  EXPECT_EQ(ws.AddElement(first, 0), 1);
  EXPECT_EQ(ws.AddElement(spot(1, 1), 0), 2);
  EXPECT_EQ(ws.AddElement(spot(2, 2), 0), 3);
  EXPECT_EQ(first->GetID(), 1);
  EXPECT_EQ(ws.DeleteElement(2, 0), 1);
  EXPECT_EQ(ws.DeleteElement(2, 0), 0);
  EXPECT_EQ(elementIds(ws), (std::vector<long>{1, 3}));
  ws.DeleteAllElements();
  EXPECT_EQ(ws.AddElement(spot(0, 0), 0), 1);
}

TEST(Workspace, BlockIdsKeepAHigherIdAndOtherwiseCountOn) {
  CGtWorkspace ws;
  for (int i = 0; i < 3; ++i) ws.AddBlock(new CGtBlock, 0);
  auto* ten = new CGtBlock;
  // The first three blocks got 1 to 3. 10 is above the counter, so it is kept and the counter goes
  // on from there. 5 is below it by then and is replaced by 12, which keeps block ids unique.
  ten->SetID(10);
  EXPECT_EQ(ws.AddBlock(ten, 0), 10);
  EXPECT_EQ(ws.AddBlock(new CGtBlock, 0), 11);
  auto* five = new CGtBlock;
  five->SetID(5);
  EXPECT_EQ(ws.AddBlock(five, 0), 12);
  EXPECT_EQ(ws.DeleteBlock(10, 0), 1);
  // A block that is no longer in the list gives 0.
  EXPECT_EQ(ws.DeleteBlock(ten, 0), 0);
}

TEST(Workspace, HiddenLayersAreNeitherHitNorMeasured) {
  CGtWorkspace ws;
  // The third argument is the visibility, and 0 hides the layer.
  const long hidden = ws.AddLayer(CGtLayer(-1, "hidden", 0), 0);
  ws.AddElement(spot(1, 1, 0), 0);          // no layer: always used
  ws.AddElement(spot(500, 500, hidden), 0);  // hidden
  ws.AddElement(spot(4, 3, 99), 0);         // no such layer: the first layer decides
  CGtRect extent = ws.GetRect();
  EXPECT_EQ(extent.left, 1);
  EXPECT_EQ(extent.bottom, 1);
  EXPECT_EQ(extent.right, 4);
  EXPECT_EQ(extent.top, 3);
  CGtBlock hits;
  ws.Selection(nullptr, CGtRect(0, 0, 1000, 1000), hits);
  EXPECT_EQ(hits.GetCount(), 2);
  // This block is of the owning kind, while its hits still belong to the workspace. Emptying it
  // lets go of them without deleting them, and has to happen before the block is destroyed.
  hits.RemoveAll();
  // The entry is changed in a copy and written back under its id.
  CGtLayer first = *ws.GetLayer(0);
  first.SetVisible(0);
  ws.SetLayer(first, 0);
  ws.Selection(nullptr, CGtRect(0, 0, 1000, 1000), hits);
  // Hiding the first layer also hides the element on layer 99, which falls back to it. The element
  // with layer 0 remains, since 0 means no layer here even though the table has an entry 0.
  EXPECT_EQ(hits.GetCount(), 1);
  hits.RemoveAll();
}

TEST(Workspace, PixelSelectionGoesBackThroughTheView) {
  CGtWorkspace ws;
  ws.AddElement(spot(10, 10), 0);
  ws.AddElement(spot(30, 10), 0);
  // 2 pixels a millimetre, y flipped on a 100-pixel-high image.
  apMatrixMode(0);
  apLoadIdentity();
  apTranslate(0, 100);
  apScale(2, -2);
  CGtBorrowedBlock hits;
  // Undoing the view gives x / 2 and (100 - y) / 2: pixel rows 75 and 85 become 12.5 and 7.5, so
  // top and bottom change places. The element at x 30 is outside.
  ws.Selection(nullptr, CRect(15, 75, 25, 85), hits);  // model (7.5, 7.5)-(12.5, 12.5)
  ASSERT_EQ(hits.GetCount(), 1);
  POSITION p = hits.GetHeadPosition();
  EXPECT_EQ(static_cast<SpotElement*>(hits.GetElement(p))->at.x, 10);
}

TEST(Workspace, UndoRevertsBackToTheLastSeparator) {
  CGtWorkspace ws;
  ws.AddElement(spot(0, 0), 1);
  ws.PushNullTransaction();
  // A separator directly after another is dropped, so repeated calls do not leave empty undo
  // steps: one addition and one separator make 2.
  ws.PushNullTransaction();
  EXPECT_EQ(ws.GetTransactionCount(), 2);
  ws.AddElement(spot(1, 1), 1);
  ws.AddElement(spot(2, 2), 1);
  ws.AddColor(CGtColor(-1, "mine", 1, 2, 3), 1);
  EXPECT_EQ(ws.GetTransactionCount(), 5);
  // Takes back the three records and the separator below them: 5 - 4 = 1.
  ws.Undo();
  EXPECT_EQ(elementIds(ws), (std::vector<long>{1}));
  EXPECT_EQ(ws.FindColor("mine"), -1);
  EXPECT_EQ(ws.GetTransactionCount(), 1);
  // No separator is left, so this one runs to the bottom of the log.
  ws.Undo();
  EXPECT_EQ(elementIds(ws), (std::vector<long>{}));
  EXPECT_EQ(ws.GetTransactionCount(), 0);
}

TEST(Workspace, UndoRestoresDeletedAndChangedThingsAtTheEnd) {
  CGtWorkspace ws;
  ws.AddElement(spot(1, 1), 0);
  ws.AddElement(spot(2, 2), 0);
  ws.AddElement(spot(3, 3), 0);
  ws.PushNullTransaction();
  // Each call of this group touches a different kind of thing, yet one Undo must revert them all.
  ws.DeleteElement(1, 1);
  ws.DeleteLayer(0, 1);
  CGtColor red = *ws.GetColor(2);
  red.SetName("scarlet");
  ws.SetColor(red, 1);
  ws.SetPaper(CGtPaper("A4", 4, 1), 1);
  ws.Undo();
  // The deleted element keeps its id but is appended, so 1 now follows 3.
  EXPECT_EQ(elementIds(ws), (std::vector<long>{2, 3, 1}));
  EXPECT_EQ(ws.FindLayer("標準レイヤ"), 0);
  EXPECT_EQ(ws.GetColor(2)->GetName(), "red");
  EXPECT_EQ(ws.GetPaper().GetPaperSize(), 0);
  EXPECT_EQ(ws.GetTransactionCount(), 0);
}

TEST(Workspace, UndoOfAChangedElementPutsTheOldStateLast) {
  CGtWorkspace ws;
  ws.AddElement(spot(1, 1), 0);
  ws.AddElement(spot(2, 2), 0);
  POSITION p = ws.GetFirstElementPosition();
  auto* first = static_cast<SpotElement*>(ws.GetNextElement(p));
  ws.PushNullTransaction();
  // The record takes a copy of the object, so it has to be pushed before the change. Pushed after
  // it, the copy would already hold (50,50).
  ws.PushTransaction(CGtTransaction::Changed, first, static_cast<int>(first->GetID()));
  ws.PushTransaction(CGtTransaction::Added, nullptr, 0);  // a record without an object is dropped
  first->at = CGtPoint(50, 50);
  ws.Undo();
  EXPECT_EQ(elementIds(ws), (std::vector<long>{2, 1}));
  p = ws.GetFirstElementPosition();
  // Skips element 2 to reach the restored one at the end.
  ws.GetNextElement(p);
  EXPECT_EQ(static_cast<SpotElement*>(ws.GetNextElement(p))->at.x, 1);
}

TEST(Workspace, UndoOfBlockRecords) {
  CGtWorkspace ws;
  auto* block = new CGtBlock;
  block->SetName("door");
  block->AddElement(spot(1, 1), 1);
  ws.PushNullTransaction();
  ws.AddBlock(block, 1);
  ws.Undo();
  EXPECT_EQ(ws.GetFirstBlockPosition(), nullptr);
  // Undoing the addition removed the first block from the drawing, so the second half needs a new
  // one.
  block = new CGtBlock;
  block->SetName("window");
  const long id = ws.AddBlock(block, 0);
  ws.PushNullTransaction();
  ws.DeleteBlock(id, 1);
  ws.Undo();
  POSITION p = ws.GetFirstBlockPosition();
  ASSERT_NE(p, nullptr);
  CGtBlock* back = ws.GetNextBlock(p);
  EXPECT_EQ(back->GetName(), "window");
  // The block comes back with its former id, so references by id still find it.
  EXPECT_EQ(back->GetID(), id);
}

TEST(Workspace, CopiesAreDeepAndLeaveTheLogBehind) {
  CGtWorkspace ws;
  ws.SetPathName("/tmp/a.dxf");
  ws.SetBackColor(0x00FF8040, 0);
  ws.AddElement(spot(5, 6), 1);
  auto* block = new CGtBlock;
  block->AddElement(spot(7, 8), 1);
  ws.AddBlock(block, 0);
  ws.AddLayer(CGtLayer(-1, "extra"), 0);
  CGtWorkspace copy(ws);
  // The copy has no file of its own and nothing to undo.
  EXPECT_EQ(copy.GetPathName(), "");
  EXPECT_EQ(copy.GetTransactionCount(), 0);
  EXPECT_EQ(copy.GetBackColor(), 0x00FF8040u);
  // Red is the lowest byte of the colour value: 0x40 is 64, reported as a fraction of 255.
  EXPECT_NEAR(copy.GetBackColorR(), 64 / 255.0, 1e-6);
  EXPECT_EQ(copy.FindLayer("extra"), 1);
  POSITION mine = ws.GetFirstElementPosition(), theirs = copy.GetFirstElementPosition();
  EXPECT_NE(ws.GetNextElement(mine), copy.GetNextElement(theirs));
  POSITION b = copy.GetFirstBlockPosition();
  EXPECT_NE(copy.GetNextBlock(b), block);
  // The id counter is copied too. Were it to start at 1 again, the new element would clash with
  // the copied one.
  EXPECT_EQ(copy.AddElement(spot(0, 0), 0), 2);
  // Assigning an empty drawing has to release what the copy held before.
  copy = CGtWorkspace();
  EXPECT_EQ(copy.GetFirstElementPosition(), nullptr);
  EXPECT_EQ(copy.GetFirstBlockPosition(), nullptr);
}

namespace {

// An element's values, compared to the bit.
struct WholeCopyCase {
  const char* name;
  // Each call makes a new object for a new owner, and all calls must give the same values, because
  // copies of later objects are compared with the values of the first.
  std::function<CGtElement*()> make;
  std::function<std::vector<double>(const CGtElement&)> values;
};

std::vector<double> wholeLineValues(const CGtElement& e) {
  const auto& l = static_cast<const CGtLine&>(e);
  return {l.GetPoint(0).x, l.GetPoint(0).y, l.GetPoint(1).x, l.GetPoint(1).y};
}

std::vector<double> wholeChainValues(const CGtElement& e) {
  const auto& l = static_cast<const CGtPolyLine&>(e);
  // The count goes first, so that a lost vertex shows even where the remaining coordinates agree.
  std::vector<double> v{static_cast<double>(l.GetCount())};
  for (int i = 0; i < l.GetCount(); ++i) v.insert(v.end(), {l.GetPoint(i).x, l.GetPoint(i).y});
  return v;
}

CGtPolyLine* wholeChain(std::initializer_list<CGtPoint> points) {
  auto* l = new CGtPolyLine;
  for (const CGtPoint& p : points) l->Add(p);
  return l;
}

std::vector<double> wholeCircleValues(const CGtElement& e) {
  const auto& c = static_cast<const CGtCircle&>(e);
  return {c.GetAngleS(), c.GetAngleE(), c.GetRadius()};
}

std::vector<double> wholeEllipseValues(const CGtElement& e) {
  const auto& c = static_cast<const CGtEllipse&>(e);
  return {c.GetAngleS(), c.GetAngleE(), c.GetRadiusX(), c.GetRadiusY()};
}

// With a start of 1e19 neighbouring doubles are 2048 apart, so 1 - 1e19 rounds to -1e19. Start
// plus span then gives 0, and the end of 1 survives only if it is copied directly.
template <typename Arc>
Arc* wholeArc(double from, double to) {
  auto* a = new Arc;
  a->SetAngleS(from);
  a->SetAngleE(to);
  return a;
}

bool wholeSameBits(const std::vector<double>& a, const std::vector<double>& b) {
  // Comparing bytes lets a NaN equal itself, which == would not, and tells -0 from 0. The size is
  // checked first so that memcmp stays within both arrays.
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0;
}

}  // namespace

// A copy of a drawing, of a block or loop, and the element an undo brings back, hold the values
// the element had: not the piece from 0 to 1 computed again, which rounds, and loses the
// vertices of a chain that has no finite length.
TEST(Workspace, CopiesAndUndoneDeletionsKeepEveryValueOfTheirElements) {
  const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
  // Two of the functions refer to the local nan and inf, so the cases must not outlive this test.
  // A vertex that is not a finite point gives the chain no finite length, and fractions of such a
  // length cannot locate its vertices.
  const std::vector<WholeCopyCase> cases = {
      {"a line whose end is not its start plus its span",
       [] { return new CGtLine(CGtPoint(223.60355267546709, -1.2046704568541031), CGtPoint(45.20257871783506, 89.200486978816016)); },
       wholeLineValues},
      {"a chain with a point of no number", [&] { return wholeChain({{0, 0}, {nan, 1}, {2, 2}}); }, wholeChainValues},
      {"a chain with an infinite point", [&] { return wholeChain({{0, 0}, {1, 1}, {inf, 2}}); }, wholeChainValues},
      {"a chain ending in a repeated point", [] { return wholeChain({{0, 0}, {1, 0}, {1, 0}}); }, wholeChainValues},
      {"a chain of one vertex", [] { return wholeChain({{3, 4}}); }, wholeChainValues},
      {"a chain whose end is not reached by its length",
       [] { return wholeChain({{0.1, 0.7}, {223.60355267546709, -1.2046704568541031}, {45.20257871783506, 89.200486978816016}}); },
       wholeChainValues},
      {"an arc whose end is lost beside its start", [] { return wholeArc<CGtCircle>(1e19, 1); }, wholeCircleValues},
      {"an elliptic arc whose end is lost beside its start", [] { return wholeArc<CGtEllipse>(-3e18, 7); }, wholeEllipseValues},
  };
  for (const WholeCopyCase& c : cases) {
    const std::unique_ptr<CGtElement> original(c.make());
    const std::vector<double> values = c.values(*original);
    // CreateObject is the copy of the whole element, as against Copy, which takes a range.
    const std::unique_ptr<CGtObject> whole(original->CreateObject());
    EXPECT_TRUE(wholeSameBits(c.values(*static_cast<CGtElement*>(whole.get())), values)) << c.name << ": its own copy";
    CGtBlock block;
    block.AddElement(c.make(), 1);
    const CGtBlock blockCopy(block);
    POSITION b = blockCopy.GetHeadPosition();
    EXPECT_TRUE(wholeSameBits(c.values(*blockCopy.GetElement(b)), values)) << c.name << ": a block's copy";
    CGtBoundary loop;
    loop.AddElement(c.make());
    const CGtBoundary loopCopy(loop);
    POSITION l = loopCopy.GetHeadPosition();
    EXPECT_TRUE(wholeSameBits(c.values(*loopCopy.GetElement(l)), values)) << c.name << ": a loop's copy";
    CGtWorkspace ws;
    const long id = ws.AddElement(c.make(), 0);
    const CGtWorkspace copy(ws);
    POSITION p = copy.GetFirstElementPosition();
    EXPECT_TRUE(wholeSameBits(c.values(*copy.GetNextElement(p)), values)) << c.name << ": the drawing's copy";
    ws.PushNullTransaction();
    ws.DeleteElement(id, 1);
    // The element comes back from the copy the log made at its deletion, so this covers both
    // making that copy and putting it back.
    ws.Undo();
    p = ws.GetFirstElementPosition();
    ASSERT_NE(p, nullptr) << c.name;
    EXPECT_TRUE(wholeSameBits(c.values(*ws.GetNextElement(p)), values)) << c.name << ": the undone deletion";
  }
}

namespace {

// Rows inked in one column of the picture.
int thickness(const QImage& image, int column) {
  // Counts what is not white, so the picture must have a white background and one line at most in
  // that column.
  int rows = 0;
  for (int y = 0; y < image.height(); ++y) rows += image.pixelColor(column, y) != QColor(Qt::white);
  return rows;
}

// `width` and `color` are ids in the workspace's tables, not millimetres or colour values. Layer 0
// keeps the line drawn whatever the layers are set to.
CGtLine* horizontal(double y, int width, int color = 1) {
  auto* line = new CGtLine(CGtPoint(10, y), CGtPoint(90, y));
  line->SetLineWidth(width);
  line->SetColor(color);
  line->SetLayer(0);
  return line;
}

// One model unit becomes one pixel. The matrix outlasts a workspace, so a test that draws has to
// set it first.
void identityView() {
  apMatrixMode(0);
  apLoadIdentity();
}

}  // namespace

TEST(Workspace, PrintsWithPensAsWideAsTheLineWidths) {
  CGtWorkspace ws;
  ws.SetBackColor(0xFFFFFF, 0);
  ws.AddElement(horizontal(20, 9), 0);  // 2.0 mm: 7 pixels at 96 dpi
  ws.AddElement(horizontal(60, 4), 0);  // 0.35 mm: 1 pixel
  identityView();
  Canvas canvas(100, 80);
  // Pen widths come from the table at 96 dots an inch and are cut to whole pixels: 2.0 / 25.4 * 96
  // = 7.56 gives 7, and 0.35 gives 1.32, so 1.
  ws.OnPrint(&canvas.dc);
  const QImage& image = canvas.Image();
  EXPECT_EQ(image.copy(0, 0, 100, 40).pixelColor(50, 20), QColor(0, 0, 0));
  EXPECT_EQ(thickness(image.copy(0, 0, 100, 40), 50), 7);
  // The picture is cut at row 40 so that each half holds one line to count.
  EXPECT_EQ(thickness(image.copy(0, 40, 100, 40), 50), 1);
}

TEST(Workspace, ScreenDrawingFillsTheBackgroundAndUsesTheDefaultPenForAMissingColour) {
  CGtWorkspace ws;  // black background
  ws.AddElement(horizontal(20, 9, 99), 0);  // no colour 99: the white default pen, one pixel
  ws.AddElement(horizontal(60, 9, 1), 0);   // black on black: drawn in white
  identityView();
  Canvas canvas(100, 80);
  ws.OnDraw(&canvas.dc);
  const QImage& image = canvas.Image();
  // Row 40 is between the two lines and shows the background alone.
  EXPECT_EQ(image.pixelColor(50, 40), QColor(0, 0, 0));
  EXPECT_EQ(image.pixelColor(50, 20), QColor(255, 255, 255));
  EXPECT_EQ(image.pixelColor(50, 60), QColor(255, 255, 255));
  EXPECT_EQ(image.pixelColor(50, 21), QColor(0, 0, 0));  // on screen every pen is one pixel wide
}

TEST(Workspace, OwnershipRules) {
  // Run under the sanitizers: a leak or a double delete here fails the test run.
  auto* ws = new CGtWorkspace;
  ws->AddElement(horizontal(20, 1), 1);
  ws->AddElement(horizontal(40, 1), 1);
  // Holds pointers to elements of the workspace without owning them. After the deletions below
  // they point to nothing valid, so from then on the block may only be emptied.
  CGtBorrowedBlock hits;
  ws->Selection(nullptr, CGtRect(0, 0, 100, 100), hits);
  ASSERT_EQ(hits.GetCount(), 2);
  // Copies belong to the caller.
  POSITION p = ws->GetFirstElementPosition();
  std::unique_ptr<CGtElement> piece(ws->GetNextElement(p)->Copy(0.25, 0.5));
  // Both results have to stand on their own, since they are released after the workspace is gone.
  std::unique_ptr<CGtObject> clone(ws->CreateObject());
  // A cut result owns its pieces.
  CGtBlock pieces;
  CGtLine cutter(CGtPoint(50, 0), CGtPoint(50, 100));
  p = ws->GetFirstElementPosition();
  cutter.Cut(ws->GetNextElement(p), pieces);
  EXPECT_EQ(pieces.GetCount(), 1);
  ws->DeleteElement(1, 1);
  // No separator was pushed, so this reverts the deletion and both additions, and the drawing is
  // empty when it is deleted.
  ws->Undo();
  delete ws;
  hits.RemoveAll();
}

namespace {

// Declared ahead because the struct below uses it before its definition.
template <typename T>
std::vector<T*> elementsOf(const CGtWorkspace& ws);

// A drawing with a block "door" shown by an insert (also from inside a second block), and a solid
// fill and a line hatch bounded by a square loop with a square hole.
struct Bound {
  Bound() {
    door = new CGtBlock;
    door->SetName("door");
    door->SetWorkspace(&ws);
    door->AddElement(new CGtLine(CGtPoint(0, 0), CGtPoint(2, 3)), 1);
    // The door has to be in the workspace before SetBlock below, which can find it only by the
    // insert's name.
    ws.AddBlock(door, 0);
    outer = squareLoop(0, 0, 10, 10);
    outer->SetWorkspace(&ws);
    ws.AddBoundary(outer, 0);
    hole = squareLoop(3, 3, 7, 7);
    hole->SetWorkspace(&ws);
    ws.AddBoundary(hole, 0);

    auto* insert = new CGtInsert;
    insert->SetName("door");
    ws.SetBlock(*insert);
    ws.AddElement(insert, 0);
    auto* wall = new CGtBlock;
    wall->SetName("wall");
    wall->SetWorkspace(&ws);
    // The copy keeps the link to the door, so the wall holds a nested insert that needs rebinding
    // like those in the drawing itself. Its point at x 20 puts the shown door at x 20 to 22.
    auto* inner = new CGtInsert(*insert);
    inner->SetPoint(CGtPoint(20, 0));
    wall->AddElement(inner, 1);
    ws.AddBlock(wall, 0);
    auto* shownWall = new CGtInsert;
    shownWall->SetName("wall");
    ws.SetBlock(*shownWall);
    ws.AddElement(shownWall, 0);
    // The casts give both hatches one common type, which the braced list needs.
    for (CGtHatch* hatch : {static_cast<CGtHatch*>(new CGtHatchFill), static_cast<CGtHatch*>(new CGtHatchUser)}) {
      // Makes room for one inner loop before index 0 is set.
      hatch->SetCount(1);
      hatch->SetOutBoundary(outer);
      hatch->SetInBoundary(0, hole);
      if (auto* user = dynamic_cast<CGtHatchUser*>(hatch)) {
        user->SetHatchCount(1);
        user->SetHatchSpace(0, 1);
        // Comes last because it is given just the workspace: the loops and the spacing must
        // already be in the hatch.
        user->CreatePattern(ws);
      }
      ws.AddElement(hatch, 0);
    }
  }
  // One logged group deleting the door's insert and the solid fill: the copies the log keeps
  // point at the door and the loops.
  void DeleteInsertAndFillLogged() {
    // The separator makes the two deletions one undo step.
    ws.PushNullTransaction();
    // The door's insert was added before the wall's, so it is the first one found.
    ws.DeleteElement(elementsOf<CGtInsert>(ws).front(), 1);
    ws.DeleteElement(elementsOf<CGtHatchFill>(ws).front(), 1);
  }
  CGtWorkspace ws;
  // These three only point into the workspace, which owns the objects; after a deletion there they
  // must not be followed.
  CGtBlock* door;
  CGtBoundary* outer;
  CGtBoundary* hole;
};

template <typename T>
std::vector<T*> elementsOf(const CGtWorkspace& ws) {
  std::vector<T*> found;
  for (POSITION p = ws.GetFirstElementPosition(); p;) {
    // The cast also accepts derived types, so asking for CGtHatch finds the solid fill and the
    // line hatch.
    if (auto* e = dynamic_cast<T*>(ws.GetNextElement(p))) found.push_back(e);
  }
  return found;
}

std::vector<CGtBlock*> blocksOf(const CGtWorkspace& ws) {
  std::vector<CGtBlock*> found;
  for (POSITION p = ws.GetFirstBlockPosition(); p;) found.push_back(ws.GetNextBlock(p));
  return found;
}

std::vector<CGtBoundary*> loopsOf(const CGtWorkspace& ws) {
  std::vector<CGtBoundary*> found;
  for (POSITION p = ws.GetFirstBoundaryPosition(); p;) found.push_back(ws.GetNextBoundary(p));
  return found;
}

}  // namespace

TEST(Workspace, CopiesAreBoundToTheirOwnBlocksAndLoops) {
  // Held by pointer so that the original can be destroyed while a copy is still in use.
  auto original = std::make_unique<Bound>();
  for (int way = 0; way < 2; ++way) {
    SCOPED_TRACE(way == 0 ? "copy constructor" : "assignment");
    auto copy = std::make_unique<CGtWorkspace>();
    if (way == 0) {
      copy = std::make_unique<CGtWorkspace>(original->ws);
    } else {
      *copy = original->ws;
    }
    // Blocks and loops keep their order when copied: 0 is the door or the outer loop, 1 the wall
    // or the hole.
    const std::vector<CGtBlock*> blocks = blocksOf(*copy);
    const std::vector<CGtBoundary*> loops = loopsOf(*copy);
    ASSERT_EQ(blocks.size(), 2u);
    ASSERT_EQ(loops.size(), 2u);
    const std::vector<CGtInsert*> inserts = elementsOf<CGtInsert>(*copy);
    ASSERT_EQ(inserts.size(), 2u);
    EXPECT_EQ(inserts[0]->GetBlock(), blocks[0]);
    EXPECT_EQ(inserts[1]->GetBlock(), blocks[1]);
    POSITION first = blocks[1]->GetHeadPosition();
    // The nested insert must lead to the copy's door; a link left as it was would point into the
    // original.
    EXPECT_EQ(static_cast<const CGtInsert*>(blocks[1]->GetElement(first))->GetBlock(), blocks[0]);
    for (const CGtBlock* block : blocks) EXPECT_EQ(block->GetWorkspace(), copy.get());
    for (const CGtBoundary* loop : loops) EXPECT_EQ(loop->GetWorkspace(), copy.get());
    for (const CGtHatch* hatch : elementsOf<CGtHatch>(*copy)) {
      EXPECT_EQ(hatch->GetOutBoundary(), loops[0]);
      EXPECT_EQ(hatch->GetInBoundary(0), loops[1]);
    }
    // The line hatch keeps its pattern in a block of its own, whose workspace link has to be moved
    // as well.
    EXPECT_EQ(elementsOf<CGtHatchUser>(*copy).front()->GetBlock().GetWorkspace(), copy.get());
    if (way == 1) {
      // The copy outlives the drawing it was made from.
      original.reset();
      Canvas canvas(60, 60);
      identityView();
      copy->OnDraw(&canvas.dc);
      EXPECT_GT(canvas.Inked(), 0);
      // The wall's door reaches x 20 + 2 = 22, and the loops reach y 10.
      expectRect(copy->GetRect(), 0, 0, 22, 10);
      CGtBorrowedBlock hits;
      // The shown line runs from (20,0) to (22,3) and passes (21,1.5), so the hit comes through
      // two levels of inserts.
      copy->Selection(nullptr, CGtRect(20.5, 0.5, 21.5, 2.5), hits);
      EXPECT_EQ(hits.GetCount(), 1);
    }
  }
}

TEST(Workspace, DeletingABlockOrALoopClearsTheLinksToIt) {
  Bound drawing;
  CGtWorkspace& ws = drawing.ws;
  // Copies kept for undo point at them as well.
  drawing.DeleteInsertAndFillLogged();
  // A second group: its Undo restores the block and the loop before the next one restores the
  // elements that used them.
  ws.PushNullTransaction();
  EXPECT_EQ(ws.DeleteBlock(drawing.door, 1), 1);
  EXPECT_EQ(ws.DeleteBoundary(drawing.hole, 1), 1);
  // The door's insert is gone, so the first one left is the wall's, and the link to clear is one
  // level down inside the wall.
  const CGtInsert* wallInsert = elementsOf<CGtInsert>(ws).front();
  POSITION first = wallInsert->GetBlock()->GetHeadPosition();
  EXPECT_EQ(static_cast<const CGtInsert*>(wallInsert->GetBlock()->GetElement(first))->GetBlock(), nullptr);
  const CGtHatchUser* user = elementsOf<CGtHatchUser>(ws).front();
  // Only links to the deleted loop are cleared; the outer one stays.
  EXPECT_EQ(user->GetOutBoundary(), drawing.outer);
  EXPECT_EQ(user->GetInBoundary(0), nullptr);
  Canvas canvas(60, 60);
  identityView();
  ws.OnDraw(&canvas.dc);
  expectRect(ws.GetRect(), 0, 0, 841, 1189);  // nothing left has an extent: the sheet
  // Back come the block and the loop as copies, then the insert and the fill without them.
  ws.Undo();
  ws.Undo();
  const std::vector<CGtInsert*> inserts = elementsOf<CGtInsert>(ws);
  ASSERT_EQ(inserts.size(), 2u);
  // The restored insert is appended behind the wall's. It stays unlinked although a door exists
  // again, because the copy in the log lost its link when the first door was deleted.
  EXPECT_EQ(inserts[1]->GetBlock(), nullptr);
  EXPECT_EQ(elementsOf<CGtHatchFill>(ws).front()->GetInBoundary(0), nullptr);
  // Drawing and measuring have to cope with elements whose links are null.
  ws.OnDraw(&canvas.dc);
  ws.GetRect();
}

TEST(Workspace, InitializeStartsEveryCounterAgain) {
  CGtWorkspace ws;
  ws.AddElement(spot(0, 0), 0);
  auto* block = new CGtBlock;
  // Given ids push the block and loop counters up to 4 and 7, which shows that starting again
  // really resets them.
  block->SetID(4);
  ws.AddBlock(block, 0);
  auto* loop = new CGtBoundary;
  loop->SetID(7);
  ws.AddBoundary(loop, 0);
  ws.Initialize();
  EXPECT_EQ(ws.AddElement(spot(1, 1), 0), 1);
  EXPECT_EQ(ws.AddBlock(new CGtBlock, 0), 1);
  EXPECT_EQ(ws.AddBoundary(new CGtBoundary, 0), 1);
}

TEST(Workspace, UndoDeletesTheFirstElementOfAnIdAsTheListHasThem) {
  CGtWorkspace ws;
  ws.PushNullTransaction();
  SpotElement* a = spot(1, 1);
  SpotElement* b = spot(2, 2);
  ws.AddElement(a, 1);
  ws.AddElement(b, 1);
  b->SetID(1);  // two elements with id 1, a first
  auto* c = spot(3, 3);
  // Added without a record, so the last Undo has nothing to revert for it and leaves it in the
  // list.
  ws.AddElement(c, 0);
  ws.PushNullTransaction();
  // This deletion and its undo put a copy of c at the end, so the next step searches a list that
  // an earlier undo has changed.
  ws.DeleteElement(c, 1);
  ws.Undo();  // c back at the end
  EXPECT_EQ(elementIds(ws), (std::vector<long>{1, 1, 3}));
  ws.Undo();  // "added 2" finds nothing, "added 1" deletes a, the first with id 1
  POSITION p = ws.GetFirstElementPosition();
  EXPECT_EQ(ws.GetNextElement(p), b);
  EXPECT_EQ(elementIds(ws), (std::vector<long>{1, 3}));
}

TEST(Workspace, UndoOfManyRecordsRevertsThemAll) {
  CGtWorkspace ws;
  for (int i = 0; i < 50; ++i) ws.AddElement(spot(i, i), 0);
  ws.PushNullTransaction();
  for (int i = 0; i < 500; ++i) ws.AddElement(spot(i, -i), 1);
  // Removes the 25 odd ids of the first fifty, which were added without a record.
  for (long id = 1; id <= 50; id += 2) ws.DeleteElement(id, 1);
  EXPECT_EQ(ws.GetTransactionCount(), 1 + 500 + 25);
  ws.Undo();
  EXPECT_EQ(ws.GetTransactionCount(), 0);
  std::vector<long> ids = elementIds(ws);
  ASSERT_EQ(ids.size(), 50u);
  // The restored elements stand behind the even ones that never left, so the ids are sorted before
  // they are compared.
  std::sort(ids.begin(), ids.end());
  for (long i = 0; i < 50; ++i) EXPECT_EQ(ids[static_cast<size_t>(i)], i + 1);
}

namespace {

// Counts the copies made of it.
class CountedObject : public CGtObject {
 public:
  explicit CountedObject(int* copies) : copies_(copies) {}
  CGtObject* CreateObject() const override {
    // The counter is reached through a pointer that each copy shares, so copies of copies are
    // counted too and a const object can count.
    ++*copies_;
    return new CountedObject(copies_);
  }

 private:
  int* copies_;
};

}  // namespace

TEST(Workspace, AGrowingLogMovesItsRecords) {
  int copies = 0;
  const CountedObject object(&copies);
  std::vector<CGtTransaction> log;
  // Each record copies its object once. When the vector grows it moves its records only if their
  // move constructor cannot throw or they cannot be copied; otherwise it copies them, and the
  // count would exceed 1000.
  for (int i = 0; i < 1000; ++i) log.emplace_back(CGtTransaction::Added, &object, i);
  EXPECT_EQ(copies, 1000);
  // The moved record takes over the object itself, so the count stays the same.
  CGtTransaction moved = std::move(log.back());
  EXPECT_EQ(copies, 1000);
  EXPECT_NE(moved.GetObject(), nullptr);
  EXPECT_EQ(moved.GetPosition(), 999);
}

TEST(Workspace, AssigningOverADrawingClearsTheLinksOfItsUndoRecords) {
  Bound drawing;
  CGtWorkspace& ws = drawing.ws;
  drawing.DeleteInsertAndFillLogged();
  // The copies in the log pointed to the blocks and loops released here, so those links have to be
  // cleared as part of the assignment.
  ws = CGtWorkspace();  // the blocks and loops go; the undo log stays
  ws.Undo();
  const std::vector<CGtInsert*> inserts = elementsOf<CGtInsert>(ws);
  // Only the deletions are in the log: the door's insert and the fill return, while the wall's
  // insert went with the old contents.
  ASSERT_EQ(inserts.size(), 1u);
  EXPECT_EQ(inserts[0]->GetBlock(), nullptr);
  EXPECT_EQ(elementsOf<CGtHatchFill>(ws).front()->GetOutBoundary(), nullptr);
  Canvas canvas(20, 20);
  identityView();
  // Following a stale link would read freed memory here.
  ws.OnDraw(&canvas.dc);
  ws.GetRect();
}
