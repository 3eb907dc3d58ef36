/*
 * Checks how DXF drawings turn into workspace elements. DxfWriter composes a drawing as text, the
 * fixture writes it to a directory of its own, GtReadDxf reads it, and the helpers flatten the
 * result into a list whose kinds, extents and fields are compared. Most conversions are rows of a
 * table run by one loop. The later tests cover damaged files, inserts nested too deep to expand in
 * full, mirrored entities, closed polylines and very long texts, some of them against a limit of
 * processor time.
 */
#include "cad/dxfio/cgtdxfconverter.h"
#include "cad/dxfio/dxfdrawing.h"
#include "cad/dxfio/gtreaddxf.h"
#include "cad/model/apmatrix.h"
#include "cad/model/cgtblock.h"
#include "cad/model/cgtboundary.h"
#include "cad/model/cgtbspline.h"
#include "cad/model/cgtcircle.h"
#include "cad/model/cgtcolor.h"
#include "cad/model/cgtellipse.h"
#include "cad/model/cgtfont.h"
#include "cad/model/cgthatchfill.h"
#include "cad/model/cgthatchuser.h"
#include "cad/model/cgtinsert.h"
#include "cad/model/cgtlayer.h"
#include "cad/model/cgtline.h"
#include "cad/model/cgtlinetype.h"
#include "cad/model/cgtmarker.h"
#include "cad/model/cgtpolyline.h"
#include "cad/model/cgtstring.h"
#include "cad/model/cgtsymbol.h"
#include "cad/model/cgtworkspace.h"
#include "drawingfiles.h"
#include "platform/mfc/cgdiobject.h"
#include "platform/text/cp932.h"
#include "platform/win/error.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Gives each test identity matrices and an empty directory of its own, which is removed with
// everything in it when the test ends.
class DxfImport : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int mode : {0, 1}) {
      apMatrixMode(mode);
      apLoadIdentity();
    }
    // The process id and the test name together keep tests that run at the same time in separate
    // processes from overwriting each other's files.
    dir_ = fs::temp_directory_path() / ("gtdxfio-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string Write(const std::string& name, const std::string& content) {
    const std::string path = (dir_ / name).string();
    // The unnamed stream is closed at the end of the statement, so the reader finds the whole
    // content under the returned path. Writing the same name again replaces the file, which the
    // table-driven tests rely on.
    std::ofstream(path, std::ios::binary) << content;
    return path;
  }

  fs::path dir_;
};

// Lists the elements in workspace order. The pointers still belong to the workspace, so the list
// must not be used after the workspace is gone or has been read into again.
std::vector<CGtElement*> elements(const CGtWorkspace& ws) {
  std::vector<CGtElement*> out;
  for (POSITION p = ws.GetFirstElementPosition(); p;) out.push_back(ws.GetNextElement(p));
  return out;
}

std::vector<CGtElement*> elements(const CGtBlock& block) {
  std::vector<CGtElement*> out;
  // GetElement moves the position on as it returns the element, which is why the loop has no step
  // of its own. The position becomes null after the last element.
  for (POSITION p = block.GetHeadPosition(); p;) out.push_back(block.GetElement(p));
  return out;
}

std::vector<CGtElement*> elements(CGtBoundary& loop) {
  std::vector<CGtElement*> out;
  for (POSITION p = loop.GetHeadPosition(); p;) out.push_back(loop.GetElement(p));
  return out;
}

// The first cast that succeeds names the element, so a class derived from another in this list has
// to be asked before its base. A type not listed gives "other", which no expected string contains,
// so it shows up as a mismatch.
std::string kind(const CGtElement* e) {
  if (dynamic_cast<const CGtHatchFill*>(e)) return "fill";
  if (dynamic_cast<const CGtHatchUser*>(e)) return "hatch";
  if (dynamic_cast<const CGtInsert*>(e)) return "insert";
  if (dynamic_cast<const CGtSymbol*>(e)) return "symbol";
  if (dynamic_cast<const CGtString*>(e)) return "text";
  if (dynamic_cast<const CGtLine*>(e)) return "line";
  if (dynamic_cast<const CGtCircle*>(e)) return "circle";
  if (dynamic_cast<const CGtBSpline*>(e)) return "bspline";
  if (dynamic_cast<const CGtPolyLine*>(e)) return "polyline";
  if (dynamic_cast<const CGtMarker*>(e)) return "marker";
  return "other";
}

// Joins the kinds with single spaces, so one comparison checks the number, the order and the types
// of the elements. An empty list gives an empty string.
std::string kinds(const std::vector<CGtElement*>& list) {
  std::string out;
  for (const CGtElement* e : list) out += (out.empty() ? "" : " ") + kind(e);
  return out;
}

// The order is left, bottom, right, top in drawing units with y pointing up; the initialisers
// below depend on it.
struct Extent {
  double left, bottom, right, top;
};

void expectExtent(CGtWorkspace& ws, const Extent& x) {
  const CGtRect r = ws.GetRect();
  EXPECT_NEAR(r.left, x.left, 1e-6);
  EXPECT_NEAR(r.bottom, x.bottom, 1e-6);
  EXPECT_NEAR(r.right, x.right, 1e-6);
  EXPECT_NEAR(r.top, x.top, 1e-6);
}

DxfWriter::Value v(int code, const std::string& value) { return {code, value}; }
// Whole numbers are printed without a decimal point: v(90, 3.0) writes "3". That lets the cases
// pass counts and flags as doubles and still produce a valid integer group.
DxfWriter::Value v(int code, double value) { return {code, n(value)}; }

// The result is dereferenced unchecked, so the text must consist of characters that Shift-JIS can
// hold.
std::string sjis(const char* utf8) { return *cp932::fromUtf8(utf8); }

// A closed square path of four line edges from (x, y), `size` wide.
void squareEdges(DxfWriter& w, double x, double y, double size) {
  // 92 = 1 marks a path made of separate edges and 93 gives their number. Each edge then starts
  // with 72 = 1 for a line, followed by its two end points. The order of these groups is part of
  // the format, because the codes repeat from edge to edge.
  w.g(92, 1).g(93, 4);
  const double c[5][2] = {{x, y}, {x + size, y}, {x + size, y + size}, {x, y + size}, {x, y}};
  for (int i = 0; i < 4; ++i) w.g(72, 1).g(10, c[i][0]).g(20, c[i][1]).g(11, c[i + 1][0]).g(21, c[i + 1][1]);
  w.g(97, 0);
}

// One drawing and what it must become. The entities and blocks are functions that write into the
// shared frame of header and tables. An extent whose right is not beyond its left, such as all
// zeros, is not compared.
struct Case {
  const char* name;
  bool r2000;
  std::function<void(DxfWriter&)> entities;
  std::function<void(DxfWriter&)> blocks;
  const char* kinds;
  Extent extent;
  // Checks beyond kinds and extent; null for none.
  std::function<void(CGtWorkspace&, const std::vector<CGtElement*>&)> check;
};

const std::vector<Case>& cases() {
  // The table is built once, on the first call. A check casts elements by their position in the
  // list, so its indexes have to follow the kinds string of the same row.
  static const std::vector<Case> all = {
      {"R12 lines take their layer's colour and their own line type",
       false,
       [](DxfWriter& w) {
         w.record("LINE", {v(8, "WALL"), v(10, 0.0), v(20, 0.0), v(11, 100.0), v(21, 50.0)});
         // The second line names its own line type and colour, which must win over those of layer
         // 0, CONTINUOUS and 7.
         w.record("LINE", {v(8, "0"), v(6, "DASHED"), v(62, 3.0), v(10, 0.0), v(20, 50.0), v(11, 100.0), v(21, 0.0)});
       },
       {},
       "line line",
       {0, 0, 100, 50},
       [](CGtWorkspace& ws, const std::vector<CGtElement*>& e) {
         EXPECT_EQ(e[0]->GetLayer(), ws.FindLayer("WALL"));
         EXPECT_EQ(e[0]->GetColor(), 1);
         // The colour of the layer is already filled in on the element, but the line type is not:
         // the line keeps 0 although WALL is a dashed layer.
         EXPECT_EQ(e[0]->GetLineType(), 0);
         EXPECT_EQ(e[1]->GetLineType(), ws.FindLineType("DASHED"));
         EXPECT_EQ(e[1]->GetColor(), 3);
         const auto* l = static_cast<CGtLine*>(e[0]);
         EXPECT_EQ(l->GetPoint(1).x, 100);
       }},
      {"R2000 arcs wrap past a turn and mirrored circles and arcs turn over",
       true,
       [](DxfWriter& w) {
         // The end angle 0 is not beyond the start of 90, so a full turn is added and the arc runs
         // from 90 to 360. It passes 180 and 270 and has its ends at the top and the right, so it
         // reaches 60 in both x and y.
         w.record("ARC", {v(8, "0"), v(10, 50.0), v(20, 50.0), v(40, 10.0), v(50, 90.0), v(51, 0.0)});
         w.record("CIRCLE", {v(8, "0"), v(10, 20.0), v(20, 0.0), v(40, 5.0), v(210, 0.0), v(220, 0.0), v(230, -1.0)});
         // A circle of radius 0 must give no element, so four records become three circles and
         // e[2] is the mirrored arc.
         w.record("CIRCLE", {v(8, "0"), v(10, 0.0), v(20, 0.0), v(40, 0.0)});
         w.record("ARC", {v(8, "0"), v(10, 0.0), v(20, -50.0), v(40, 1.0), v(50, 90.0), v(51, 0.0), v(230, -1.0)});
       },
       {},
       "circle circle circle",
       {-25, -51, 60, 60},
       [](CGtWorkspace&, const std::vector<CGtElement*>& e) {
         const auto* arc = static_cast<CGtCircle*>(e[0]);
         EXPECT_EQ(arc->GetDirect(), 0);
         EXPECT_NEAR(arc->GetAngleS(), 90, 1e-9);
         EXPECT_NEAR(arc->GetAngleE(), 360, 1e-9);
         // The extrusion (0, 0, -1) negates x: the centre moves from 20 to -20, and with a radius
         // of 5 the circle sets the left extent of -25.
         EXPECT_EQ(static_cast<CGtCircle*>(e[1])->GetPoint().x, -20);
         const auto* mirrored = static_cast<CGtCircle*>(e[2]);
         EXPECT_EQ(mirrored->GetDirect(), 1);
         EXPECT_NEAR(mirrored->GetAngleS(), 90, 1e-9);
         // Mirroring in x turns an angle a into 180 - a and reverses the direction. The arc from
         // 90 to 360 therefore runs clockwise from 90 to 180 - 360 = -180.
         EXPECT_NEAR(mirrored->GetAngleE(), -180, 1e-9);
       }},
      {"polylines with bulges become arcs, plain polylines keep their vertices",
       true,
       [](DxfWriter& w) {
         // Bulge 1 is a half circle, here from (0, 0) to (2, 0) and running counter-clockwise
         // below the chord, which gives the bottom extent of -1. Flag 70 = 1 closes the path, so a
         // third segment leads from (2, 2) back to the start.
         w.record("LWPOLYLINE", {v(8, "0"), v(90, 3.0), v(70, 1.0), v(10, 0.0), v(20, 0.0), v(42, 1.0), v(10, 2.0),
                                 v(20, 0.0), v(10, 2.0), v(20, 2.0)});
         w.record("POLYLINE", {v(8, "WALL"), v(66, 1.0), v(70, 0.0)});
         for (double x : {0.0, 5.0, 10.0}) w.record("VERTEX", {v(8, "WALL"), v(10, x), v(20, x / 2)});
         w.record("SEQEND", {v(8, "WALL")});
       },
       {},
       "symbol polyline",
       {0, -1, 10, 5},
       [](CGtWorkspace&, const std::vector<CGtElement*>& e) {
         const auto parts = elements(static_cast<CGtSymbol*>(e[0])->GetBlock());
         // A light polyline with a bulge becomes a symbol whose block holds one element per
         // segment, in path order: the arc, the line up to (2, 2) and the closing line.
         ASSERT_EQ(kinds(parts), "circle line line");
         const auto* arc = static_cast<CGtCircle*>(parts[0]);
         EXPECT_NEAR(arc->GetPoint().x, 1, 1e-9);
         EXPECT_NEAR(arc->GetPoint().y, 0, 1e-9);
         EXPECT_NEAR(arc->GetRadius(), 1, 1e-9);
         EXPECT_EQ(arc->GetDirect(), 0);
         EXPECT_NEAR(arc->GetAngleS(), 180, 1e-9);
         EXPECT_NEAR(arc->GetAngleE(), 360, 1e-9);
         EXPECT_EQ(static_cast<CGtPolyLine*>(e[1])->GetCount(), 3);
         EXPECT_EQ(e[1]->GetColor(), 1);
       }},
      {"each insert shows its own copy of the block, moved to the base point",
       false,
       [](DxfWriter& w) {
         w.record("INSERT", {v(8, "0"), v(2, "DOOR"), v(10, 100.0), v(20, 0.0)});
         // The scale of 2 doubles the block's ten units, so this insert covers x from 0 to 20 at y
         // = 100. The first one covers 100 to 110 at y = 0, and together they give the expected
         // extent.
         w.record("INSERT", {v(8, "0"), v(2, "DOOR"), v(10, 0.0), v(20, 100.0), v(41, 2.0), v(42, 2.0)});
         w.record("INSERT", {v(8, "0"), v(2, "NOWHERE"), v(10, 0.0), v(20, 0.0)});
       },
       [](DxfWriter& w) {
         w.record("BLOCK", {v(8, "0"), v(2, "DOOR"), v(70, 0.0), v(10, 10.0), v(20, 5.0)});
         w.record("LINE", {v(8, "0"), v(10, 10.0), v(20, 5.0), v(11, 20.0), v(21, 5.0)});
         w.record("ENDBLK", {v(8, "0")});
       },
       "insert insert insert",
       {0, 0, 110, 100},
       [](CGtWorkspace& ws, const std::vector<CGtElement*>& e) {
         const auto* first = static_cast<CGtInsert*>(e[0]);
         const auto* second = static_cast<CGtInsert*>(e[1]);
         ASSERT_NE(first->GetBlock(), nullptr);
         // Two inserts of the same definition must not share a block.
         EXPECT_NE(first->GetBlock(), second->GetBlock());
         EXPECT_STREQ(first->GetName(), "DOOR");
         const auto lines = elements(*first->GetBlock());
         ASSERT_EQ(kinds(lines), "line");
         // The line runs from (10, 5) to (20, 5) in the file. With the base point (10, 5) taken
         // off it runs from (0, 0) to (10, 0) in the copy.
         EXPECT_EQ(static_cast<CGtLine*>(lines[0])->GetPoint(0).x, 0);
         EXPECT_EQ(static_cast<CGtLine*>(lines[0])->GetPoint(1).x, 10);
         EXPECT_EQ(static_cast<CGtLine*>(lines[0])->GetPoint(1).y, 0);
         // The lookup block and one block per insert of a block that exists.
         int blocks = 0;
         for (POSITION p = ws.GetFirstBlockPosition(); p; ws.GetNextBlock(p)) ++blocks;
         EXPECT_EQ(blocks, 3);
         // An insert whose block is not defined stays in the drawing, without a block, so code
         // that follows GetBlock has to allow for null.
         EXPECT_EQ(static_cast<CGtInsert*>(e[2])->GetBlock(), nullptr);
       }},
      {"Shift-JIS texts, format codes and multi-line texts",
       true,
       [](DxfWriter& w) {
         w.record("TEXT", {v(8, "0"), v(7, "MINCHO"), v(10, 0.0), v(20, 0.0), v(40, 5.0), v(1, sjis("図面"))});
         // This text is nothing but full-width spaces and must give no element, so the five
         // records become four.
         w.record("TEXT", {v(8, "0"), v(10, 0.0), v(20, 0.0), v(40, 5.0), v(1, sjis("　　"))});
         w.record("TEXT", {v(8, "0"), v(10, 0.0), v(20, 20.0), v(40, 3.0), v(1, "A\\H2;B")});
         w.record("TEXT", {v(8, "0"), v(10, 0.0), v(20, 30.0), v(40, 3.0), v(1, "A\\H2x;B\\\\\\C1;X")});
         w.record("MTEXT", {v(8, "0"), v(10, 0.0), v(20, 50.0), v(40, 4.0), v(71, 1.0), v(1, "ABC\\PDE")});
       },
       {},
       "text text text symbol",
       {0, 0, 0, 0},
       [](CGtWorkspace&, const std::vector<CGtElement*>& e) {
         const auto* s = static_cast<CGtString*>(e[0]);
         EXPECT_STREQ(s->GetString(), "図面");
         EXPECT_STREQ(s->GetFaceName(), "msmincho");
         // 1 is the direction of a horizontal text; a style with the vertical flag gives 2, as the
         // font test shows.
         EXPECT_EQ(s->GetDirect(), 1);
         const auto* sized = static_cast<CGtString*>(e[1]);
         EXPECT_STREQ(sized->GetString(), "AB");
         // The height code replaces the 3 of group 40 and does not show up in the string.
         EXPECT_EQ(sized->GetHeight(), 2);
         const auto* coded = static_cast<CGtString*>(e[2]);
         EXPECT_STREQ(coded->GetString(), "A;B\\X");
         // With an x after its number the height code multiplies, so 3 x 2 = 6. In the same text a
         // doubled backslash stands for one backslash, and the colour code sets colour 1.
         EXPECT_EQ(coded->GetHeight(), 6);
         EXPECT_EQ(coded->GetColor(), 1);
         const auto lines = elements(static_cast<CGtSymbol*>(e[3])->GetBlock());
         ASSERT_EQ(kinds(lines), "text text");
         const auto* a = static_cast<CGtString*>(lines[0]);
         const auto* b = static_cast<CGtString*>(lines[1]);
         EXPECT_STREQ(a->GetString(), "ABC");
         EXPECT_STREQ(b->GetString(), "DE");
         // The paragraph code splits the text into two strings, the second lying one text height
         // of 4 below the first.
         EXPECT_NEAR(a->GetPoint().y - b->GetPoint().y, 4, 1e-9);
       }},
      {"hatches: a solid fill, a double line hatch over a loop with a bulge, none over an empty path",
       true,
       [](DxfWriter& w) {
         w.g(0, "HATCH").g(8, "0").g(2, "SOLID").g(70, 1).g(71, 0).g(91, 1);
         squareEdges(w, 0, 0, 10);
         w.g(75, 0).g(76, 1).g(98, 0);
         w.g(0, "HATCH").g(8, "WALL").g(2, "USER").g(70, 0).g(71, 0).g(91, 1);
         // A polyline path with bulges (72 = 1) that is closed (73 = 1). The bulge of 1 sits on
         // the segment from (30, 0) to (30, 10) and swells it to the right by its radius of 5,
         // which gives the right extent of 35.
         w.g(92, 2).g(72, 1).g(73, 1).g(93, 3).g(10, 20.0).g(20, 0.0).g(42, 0.0).g(10, 30.0).g(20, 0.0).g(42, 1.0);
         w.g(10, 30.0).g(20, 10.0).g(42, 0.0).g(97, 0);
         w.g(75, 0).g(76, 0).g(52, 45.0).g(41, 1.0).g(77, 1).g(78, 1);
         w.g(53, 45.0).g(43, 0.0).g(44, 0.0).g(45, -1.0).g(46, 1.0).g(79, 0).g(98, 0);
         // This solid hatch has one path with no edges. It must give no element, so the four
         // hatches become three.
         w.g(0, "HATCH").g(8, "0").g(2, "SOLID").g(70, 1).g(71, 0).g(91, 1).g(92, 1).g(93, 0).g(97, 0);
         w.g(75, 0).g(76, 1).g(98, 0);
         // A half disc of a line and a counter-clockwise arc edge, an elliptic hole running clockwise.
         w.g(0, "HATCH").g(8, "0").g(2, "SOLID").g(70, 1).g(71, 0).g(91, 2).g(92, 1).g(93, 2);
         w.g(72, 1).g(10, 0.0).g(20, 20.0).g(11, 10.0).g(21, 20.0);
         w.g(72, 2).g(10, 5.0).g(20, 20.0).g(40, 5.0).g(50, 0.0).g(51, 180.0).g(73, 1).g(97, 0);
         w.g(92, 1).g(93, 1).g(72, 3).g(10, 5.0).g(20, 22.0).g(11, 2.0).g(21, 0.0).g(40, 0.5).g(50, 0.0).g(51, 360.0);
         w.g(73, 0).g(97, 0).g(75, 0).g(76, 1).g(98, 0);
       },
       {},
       "fill hatch fill",
       {0, 0, 35, 25},
       [](CGtWorkspace&, const std::vector<CGtElement*>& e) {
         const auto* fill = static_cast<CGtHatchFill*>(e[0]);
         ASSERT_NE(fill->GetOutBoundary(), nullptr);
         // The square's four line edges form the outer boundary directly, one element per edge.
         EXPECT_EQ(fill->GetOutBoundary()->GetCount(), 4);
         const auto* user = static_cast<CGtHatchUser*>(e[1]);
         // Flag 77 = 1 asks for a double hatch, so the single pattern line at 45 degrees gets a
         // partner at 135.
         ASSERT_EQ(user->GetHatchCount(), 2);
         EXPECT_NEAR(user->GetHatchAngle(0), 45, 1e-9);
         EXPECT_NEAR(user->GetHatchAngle(1), 135, 1e-9);
         // The spacing is the length of the offset (-1, 1) across the lines, the square root of 2.
         EXPECT_NEAR(user->GetHatchSpace(0), std::sqrt(2.0), 1e-9);
         EXPECT_EQ(user->GetHatchColor(0), 1);
         EXPECT_EQ(user->GetOutBoundary()->GetCount(), 3);
         EXPECT_GT(user->GetBlock().GetCount(), 0);
         const auto* disc = static_cast<CGtHatchFill*>(e[2]);
         ASSERT_EQ(disc->GetCount(), 1);
         const auto edges = elements(*disc->GetOutBoundary());
         ASSERT_EQ(kinds(edges), "line circle");
         const auto* arc = static_cast<CGtCircle*>(edges[1]);
         EXPECT_EQ(arc->GetDirect(), 0);
         EXPECT_NEAR(arc->GetAngleS(), 0, 1e-9);
         EXPECT_NEAR(arc->GetAngleE(), 180, 1e-9);
         // The first path became the outer boundary and the second an inner one, so the hole is
         // looked up separately from the edges above.
         const auto hole = elements(*disc->GetInBoundary(0));
         ASSERT_EQ(hole.size(), 1u);
         const auto* oval = dynamic_cast<CGtEllipse*>(hole[0]);
         ASSERT_NE(oval, nullptr);
         EXPECT_EQ(oval->GetDirect(), 1);
         EXPECT_NEAR(oval->GetRadiusX(), 2, 1e-9);
         // The longer radius is the length of the axis vector (2, 0), and the ratio of 0.5 makes
         // the other one 1.
         EXPECT_NEAR(oval->GetRadiusY(), 1, 1e-9);
         EXPECT_NEAR(oval->GetAngleS(), 0, 1e-9);
         // Group 73 = 0 runs the edge clockwise, so a full turn from 0 ends at -360 instead of
         // 360.
         EXPECT_NEAR(oval->GetAngleE(), -360, 1e-9);
       }},
      {"dimensions show their geometry block; one without a block gives nothing",
       true,
       [](DxfWriter& w) {
         w.record("DIMENSION", {v(8, "0"), v(2, "*D1"), v(10, 0.0), v(20, 10.0), v(70, 0.0)});
         // No block *D9 is defined, so this dimension must leave nothing behind, unlike an insert,
         // which stays without its block.
         w.record("DIMENSION", {v(8, "0"), v(2, "*D9"), v(10, 0.0), v(20, 10.0), v(70, 0.0)});
       },
       [](DxfWriter& w) {
         w.record("BLOCK", {v(8, "0"), v(2, "*D1"), v(70, 1.0), v(10, 0.0), v(20, 0.0)});
         w.record("LINE", {v(8, "0"), v(10, 0.0), v(20, 10.0), v(11, 50.0), v(21, 10.0)});
         w.record("LINE", {v(8, "0"), v(10, 0.0), v(20, 0.0), v(11, 0.0), v(21, 12.0)});
         w.record("LINE", {v(8, "0"), v(10, 50.0), v(20, 0.0), v(11, 50.0), v(21, 12.0)});
         w.record("ENDBLK", {v(8, "0")});
       },
       "symbol",
       {0, 0, 50, 12},
       [](CGtWorkspace&, const std::vector<CGtElement*>& e) {
         // The dimension is shown by the three lines of its block, gathered in one symbol; their
         // ends give the extent of 50 by 12.
         EXPECT_EQ(kinds(elements(static_cast<CGtSymbol*>(e[0])->GetBlock())), "line line line");
       }},
      {"paper space ends at its viewport; model space is read whole",
       true,
       [](DxfWriter& w) {
         w.record("LINE", {v(8, "0"), v(10, 0.0), v(20, 0.0), v(11, 10.0), v(21, 10.0)});
         w.record("VIEWPORT", {v(8, "0"), v(67, 1.0)});
         // This line follows the viewport in paper space and must not be read. If it were, it
         // would add a fourth element and stretch the extent to 500. The point and the spline
         // after it belong to model space and still count.
         w.record("LINE", {v(8, "0"), v(67, 1.0), v(10, 0.0), v(20, 0.0), v(11, 500.0), v(21, 500.0)});
         w.record("POINT", {v(8, "0"), v(10, 5.0), v(20, 5.0)});
         // The spline has three fit points but no knots and no control points, and it is expected
         // as a polyline.
         w.record("SPLINE", {v(8, "0"), v(70, 8.0), v(71, 3.0), v(72, 0.0), v(73, 0.0), v(74, 3.0), v(11, 0.0),
                             v(21, 0.0), v(11, 5.0), v(21, 5.0), v(11, 10.0), v(21, 0.0)});
       },
       {},
       "line marker polyline",
       {0, 0, 10, 10},
       {}},
  };
  return all;
}

TEST_F(DxfImport, DrawingsConvertIntoTheExpectedElementsAndExtents) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.name);
    // The same file name is used for each case, so every round replaces the drawing of the one
    // before.
    const std::string path = Write("drawing.dxf", drawingFile(c.r2000, c.entities, c.blocks));
    CGtWorkspace ws;
    ASSERT_EQ(GtReadDxf(path.c_str(), &ws), 1);
    const auto list = elements(ws);
    EXPECT_EQ(kinds(list), c.kinds);
    // The checks cast elements by position, so running them on a list of other kinds would read an
    // object as the wrong type. The mismatch is already reported above, and the loop goes on with
    // the next case.
    if (kinds(list) != c.kinds) continue;
    if (c.extent.right > c.extent.left) expectExtent(ws, c.extent);
    if (c.check) c.check(ws, list);
  }
}

TEST_F(DxfImport, TablesBecomeLineTypesLayersColoursAndFontsKeyedByTheirHandles) {
  for (bool r2000 : {true, false}) {
    SCOPED_TRACE(r2000 ? "R2000" : "R12");
    const std::string path = Write("tables.dxf", drawingFile(r2000, [](DxfWriter&) {}));
    CGtWorkspace ws;
    ASSERT_EQ(GtReadDxf(path.c_str(), &ws), 1);
    const long dashed = ws.FindLineType("DASHED");
    ASSERT_NE(ws.GetLineType(dashed), nullptr);
    // Only the R2000 drawing gives handles. In the R12 drawing they are dealt out in file order,
    // so the test finds entries by name and does not fix their numbers.
    if (r2000) {
      EXPECT_EQ(dashed, 0x15);
    }
    EXPECT_EQ(ws.GetLineType(dashed)->GetSegment(), 2);
    EXPECT_EQ(ws.GetLineType(dashed)->GetPitch(0), 10);
    // The file holds -5 for the gap; the pitch is its length.
    EXPECT_EQ(ws.GetLineType(dashed)->GetPitch(1), 5);
    struct Layer {
      const char* name;
      int visible;
      int lookupColor;
    };
    // The lookup block is added before any other, so it is the first block whether or not the
    // drawing has blocks of its own.
    POSITION first = ws.GetFirstBlockPosition();
    const CGtBlock* byLayer = ws.GetNextBlock(first);
    EXPECT_STREQ(byLayer->GetName(), "ByLayer");
    // OFF is hidden by its negative colour and FROZEN by its flag. The lookup line of OFF keeps
    // the -3, sign included.
    for (const Layer& l : {Layer{"0", 1, 7}, Layer{"WALL", 1, 1}, Layer{"OFF", 0, -3}, Layer{"FROZEN", 0, 5}}) {
      SCOPED_TRACE(l.name);
      const long id = ws.FindLayer(l.name);
      ASSERT_NE(ws.GetLayer(id), nullptr);
      EXPECT_EQ(ws.GetLayer(id)->GetVisible(), l.visible);
      bool found = false;
      for (const CGtElement* line : elements(*byLayer)) {
        // The lookup line of a layer is recognised by the layer it lies on, so a layer without one
        // leaves found false and fails below.
        if (line->GetLayer() != id) continue;
        found = true;
        EXPECT_EQ(line->GetColor(), l.lookupColor);
      }
      EXPECT_TRUE(found);
    }
    struct Color {
      long index;
      int r, g, b;
    };
    // One sample from each part of the palette. Index 19 is the palest red: 229 of white plus 25
    // of the hue gives 254 in red, and the white alone gives 229 in green and blue. The last grey
    // is 72 + 73 x 2 = 218.
    for (const Color& c : {Color{1, 255, 0, 0}, Color{7, 255, 255, 255}, Color{10, 255, 0, 0}, Color{11, 254, 25, 25},
                           Color{19, 254, 229, 229}, Color{250, 36, 36, 36}, Color{255, 218, 218, 218}}) {
      const CGtColor* color = ws.GetColor(c.index);
      ASSERT_NE(color, nullptr) << c.index;
      EXPECT_EQ(color->GetRed(), c.r) << c.index;
      EXPECT_EQ(color->GetGreen(), c.g) << c.index;
      EXPECT_EQ(color->GetBlue(), c.b) << c.index;
    }
    // These indexes lie just outside the three ranges, so asking for them must give null and not a
    // neighbour.
    for (long missing : {0L, 8L, 9L, 256L}) EXPECT_EQ(ws.GetColor(missing), nullptr) << missing;
    EXPECT_EQ(ws.GetColorCount(), 7 + 240 + 6);
    EXPECT_EQ(ws.GetFontCount(), 3);
  }
}

TEST_F(DxfImport, FontFaceNamesComeFromTheStylesFontFileAndFlags) {
  const std::string path = Write("styles.dxf", drawingFile(true, [](DxfWriter& w) {
    // The styles differ in what decides the face: a shape font, a shape font with vertical flag 4,
    // and a TrueType file whose name is used without its ending.
    for (const char* style : {"STANDARD", "VERT", "MINCHO"}) {
      w.record("TEXT", {v(8, "0"), v(7, style), v(10, 0.0), v(20, 0.0), v(40, 2.0), v(1, "AB")});
    }
  }));
  CGtWorkspace ws;
  ASSERT_EQ(GtReadDxf(path.c_str(), &ws), 1);
  const auto list = elements(ws);
  ASSERT_EQ(kinds(list), "text text text");
  const char* faces[] = {"ＭＳ ゴシック", "@ＭＳ ゴシック", "msmincho"};
  for (int i = 0; i < 3; ++i) EXPECT_STREQ(static_cast<CGtString*>(list[static_cast<size_t>(i)])->GetFaceName(), faces[i]);
  // A vertical text runs downward from its top.
  EXPECT_EQ(static_cast<CGtString*>(list[1])->GetDirect(), 2);
  EXPECT_EQ(static_cast<CGtString*>(list[1])->GetPointSw(), 7);
}

// Blocks each holding a line and an insert of the next, `depth` deep, the first one inserted.
std::string chain(int depth) {
  // The insert of the last level names a block that is not defined, so the chain ends without a
  // loop. The file has neither a header nor tables, which the reader has to accept as well.
  DxfWriter w;
  w.section("BLOCKS");
  for (int level = 0; level < depth; ++level) {
    w.g(0, "BLOCK").g(8, "0").g(2, "C" + std::to_string(level)).g(10, 0.0).g(20, 0.0);
    w.g(0, "LINE").g(8, "0").g(10, 0.0).g(20, 0.0).g(11, 1.0).g(21, double(level));
    w.g(0, "INSERT").g(8, "0").g(2, "C" + std::to_string(level + 1)).g(10, 1.0).g(20, 0.0);
    w.g(0, "ENDBLK").g(8, "0");
  }
  w.endSection().section("ENTITIES").g(0, "INSERT").g(8, "0").g(2, "C0").g(10, 0.0).g(20, 0.0);
  return w.endSection().end().text();
}

TEST_F(DxfImport, FilesThatAreNoReadableDrawingAreRefusedAndBrokenOnesReadWithoutHanging) {
  const std::string good = drawingFile(true, [](DxfWriter& w) {
    for (int i = 0; i < 20; ++i) w.record("LINE", {v(8, "0"), v(10, 0.0), v(20, double(i)), v(11, 10.0), v(21, double(i))});
  });
  // LOOP inserts itself directly and also through OTHER, so a converter that followed every insert
  // would never come back. The test below the table looks at what is left of the two.
  const std::string selfInsert = drawingFile(
      false, [](DxfWriter& w) { w.record("INSERT", {v(8, "0"), v(2, "LOOP"), v(10, 0.0), v(20, 0.0)}); },
      [](DxfWriter& w) {
        w.record("BLOCK", {v(8, "0"), v(2, "LOOP"), v(70, 0.0), v(10, 0.0), v(20, 0.0)});
        w.record("LINE", {v(8, "0"), v(10, 0.0), v(20, 0.0), v(11, 1.0), v(21, 1.0)});
        w.record("INSERT", {v(8, "0"), v(2, "LOOP"), v(10, 5.0), v(20, 0.0)});
        w.record("INSERT", {v(8, "0"), v(2, "OTHER"), v(10, 5.0), v(20, 0.0)});
        w.record("ENDBLK", {v(8, "0")});
        w.record("BLOCK", {v(8, "0"), v(2, "OTHER"), v(70, 0.0), v(10, 0.0), v(20, 0.0)});
        w.record("INSERT", {v(8, "0"), v(2, "LOOP"), v(10, 5.0), v(20, 0.0)});
        w.record("CIRCLE", {v(8, "0"), v(10, 0.0), v(20, 0.0), v(40, 1.0)});
        w.record("ENDBLK", {v(8, "0")});
      });
  // The counts claim up to two billion items while only a few groups follow, so memory taken by
  // the stated count would run out. Each entity must be read from the groups present: the light
  // polyline and the spline keep two points each, and the hatch gives nothing.
  const std::string hostileCounts = drawingFile(true, [](DxfWriter& w) {
    w.g(0, "LWPOLYLINE").g(8, "0").g(90, 2000000000).g(70, 0).g(10, 0.0).g(20, 0.0).g(10, 1.0).g(20, 1.0);
    w.g(0, "SPLINE").g(8, "0").g(70, 0).g(71, 3).g(72, -1).g(73, 2000000000).g(74, 2000000000);
    w.g(11, 0.0).g(21, 0.0).g(11, 1.0).g(21, 1.0);
    w.g(0, "HATCH").g(8, "0").g(2, "SOLID").g(70, 1).g(91, 2000000000).g(92, 1).g(93, 2000000000).g(72, 4);
    w.g(94, 3).g(95, -7).g(96, 99999999).g(40, 1.0).g(10, 1.0).g(20, 1.0);
    // The long text comes in two groups, a continuation with code 3 and the last part with code 1,
    // which belong together as one text.
    w.g(0, "MTEXT").g(8, "0").g(3, std::string(300, 'x')).g(1, std::string(900, 'y'));
  });
  struct Refusal {
    const char* name;
    std::string content;
    int result;
    const char* kinds;
  };
  // The first four files must be refused with 0 and the others read with 1. Where the kinds are
  // null only the return value is checked, because what survives a cut depends on where it falls.
  // Lengths are spelled out where a literal contains zero bytes.
  const std::vector<Refusal> files = {
      {"binary DXF", std::string("SomeCAD Binary DXF\r\n\x1a\0", 22) + std::string(64, '\1'), 0, ""},
      {"DWG", std::string("AC1015\0\0\0\0\0\0\x1f\x01", 14) + std::string(200, '\0'), 0, ""},
      {"not a drawing", "hello\nworld\n", 0, ""},
      {"empty file", "", 0, ""},
      {"truncated in an entity", good.substr(0, good.find("LINE") + good.size() / 40), 1, nullptr},
      {"truncated in a group code", good.substr(0, good.rfind("LINE") + 8), 1, nullptr},
      {"a block that inserts itself", selfInsert, 1, "insert"},
      {"blocks nested 2,000 deep", chain(2000), 1, "insert"},
      {"counts far beyond the groups that follow", hostileCounts, 1, "symbol polyline symbol"},
  };
  for (const Refusal& f : files) {
    SCOPED_TRACE(f.name);
    const std::string path = Write("file.dxf", f.content);
    CGtWorkspace ws;
    // Puts a line into the workspace first; without it the check for an empty workspace after a
    // refused file would prove nothing.
    ws.AddElement(new CGtLine(CGtPoint(0, 0), CGtPoint(1, 1)), 0);
    EXPECT_EQ(GtReadDxf(path.c_str(), &ws), f.result);
    if (f.kinds) {
      EXPECT_EQ(kinds(elements(ws)), f.kinds);
    }
    // What the workspace held is gone either way.
    if (f.result == 0) {
      EXPECT_TRUE(elements(ws).empty());
    }
  }
  CGtWorkspace ws;
  // A path that does not exist is refused like an unreadable file, and the same workspace can be
  // used for the next read.
  EXPECT_EQ(GtReadDxf((dir_ / "missing.dxf").c_str(), &ws), 0);
  // The self-insert shows the block once and the other block's insert of it nothing.
  const std::string path = Write("loop.dxf", selfInsert);
  ASSERT_EQ(GtReadDxf(path.c_str(), &ws), 1);
  const auto* insert = static_cast<CGtInsert*>(elements(ws)[0]);
  ASSERT_NE(insert->GetBlock(), nullptr);
  const auto inner = elements(*insert->GetBlock());
  // Inside LOOP the insert of itself is gone, while the line and the insert of OTHER remain.
  // Inside OTHER the insert of LOOP is gone in turn, since LOOP is still being converted, and only
  // the circle is left.
  ASSERT_EQ(kinds(inner), "line insert");
  EXPECT_EQ(kinds(elements(*static_cast<CGtInsert*>(inner[1])->GetBlock())), "circle");
}

}  // namespace

namespace {

// Blocks nested `depth` deep, each inserting the next ten times, the last holding ten lines.
std::string nestedInserts(int depth) {
  // Expanded in full, the drawing shows 10 to the power of depth lines: with depth 3, ten inserts
  // of B1 hold ten inserts of B2 each, and each of those holds ten lines, 1,000 in all. The file
  // itself grows by only ten entities per level.
  DxfWriter w;
  w.section("BLOCKS");
  for (int level = 0; level < depth; ++level) {
    w.g(0, "BLOCK").g(8, "0").g(2, "B" + std::to_string(level)).g(10, 0.0).g(20, 0.0);
    for (int k = 0; k < 10; ++k) {
      // Only the innermost block holds lines, so counting the lines tells how many paths through
      // the inserts were followed to the end.
      if (level == depth - 1) {
        w.g(0, "LINE").g(8, "0").g(10, double(k)).g(20, 0.0).g(11, double(k)).g(21, 1.0);
      } else {
        w.g(0, "INSERT").g(8, "0").g(2, "B" + std::to_string(level + 1)).g(10, k * 10.0).g(20, 0.0);
      }
    }
    w.g(0, "ENDBLK").g(8, "0");
  }
  w.endSection().section("ENTITIES").g(0, "INSERT").g(8, "0").g(2, "B0").g(10, 0.0).g(20, 0.0);
  return w.endSection().end().text();
}

long countElements(const CGtBlock& block) {
  long count = 0;
  for (const CGtElement* e : elements(block)) {
    const auto* insert = dynamic_cast<const CGtInsert*>(e);
    // An insert counts as what its block holds, and one without a block counts as a single
    // element. The recursion ends because each insert has a block of its own and the converted
    // nesting is finite.
    count += insert && insert->GetBlock() ? countElements(*insert->GetBlock()) : 1;
  }
  return count;
}

TEST_F(DxfImport, NestedInsertsAreConvertedWholeUpToTheConversionCap) {
  struct Nesting {
    int depth;
    long lines;
  };
  // Three levels hold 1,000 lines; seven would need 10,000,000 conversions and stop at the cap.
  for (const Nesting c : {Nesting{3, 1000}, Nesting{7, -1}}) {
    SCOPED_TRACE(c.depth);
    const std::string path = Write("nested.dxf", nestedInserts(c.depth));
    CGtWorkspace ws;
    ASSERT_EQ(GtReadDxf(path.c_str(), &ws), 1);
    const auto top = elements(ws);
    ASSERT_EQ(kinds(top), "insert");
    const long lines = countElements(*static_cast<CGtInsert*>(top[0])->GetBlock());
    if (c.lines > 0) {
      EXPECT_EQ(lines, c.lines);
    } else {
      EXPECT_LE(lines, CGtDxfConverter::kMostConversions);
      // Stopping at the cap must keep what was converted so far, not throw the whole drawing away.
      EXPECT_GT(lines, 0);
    }
  }
}

TEST_F(DxfImport, BytesInMemoryAreReadAsTheSameFileIs) {
  const std::string content = drawingFile(
      true,
      [](DxfWriter& w) {
        w.record("LINE", {v(8, "WALL"), v(10, 0.0), v(20, 0.0), v(11, 1.0), v(21, 1.0)});
        w.record("INSERT", {v(8, "0"), v(2, "B1"), v(10, 0.0), v(20, 0.0)});
      },
      [](DxfWriter& w) {
        w.record("BLOCK", {v(8, "0"), v(2, "B1"), v(10, 0.0), v(20, 0.0)});
        for (int k = 0; k < 10; ++k) w.record("LINE", {v(8, "0"), v(10, double(k)), v(20, 0.0), v(11, 1.0), v(21, 1.0)});
        w.record("ENDBLK", {v(8, "0")});
      });
  const std::string path = Write("same.dxf", content);
  gtdxf::Drawing::Status fileStatus, bytesStatus;
  std::string message;
  const auto fromFile = gtdxf::Drawing::Open(path, fileStatus, message);
  const auto fromBytes = gtdxf::Drawing::Parse(content, bytesStatus, message);
  ASSERT_TRUE(fromFile && fromBytes);
  // Both readings are held to the same numbers, so a difference between the file path and the
  // memory path shows in one of the two rounds.
  for (const auto* d : {fromFile.get(), fromBytes.get()}) {
    EXPECT_EQ(d->ModelSpace().size(), 2u);
    EXPECT_EQ(d->Layers().size(), 4u);
    // The block and the layer are asked for in the other case as well, since names are compared
    // without regard to it.
    ASSERT_NE(d->Block("b1"), nullptr);
    // The ten lines are framed by the BLOCK and ENDBLK records, which are kept in the same list,
    // so the count is 12.
    EXPECT_EQ(d->Block("B1")->entities.size(), 12u);
    EXPECT_EQ(d->LayerHandle("wall"), 0x11);
  }
}

}  // namespace

namespace {

// The extent of one element as the model measures it.
CGtRect extentOf(const CGtElement* e) {
  CGtRect r;
  e->GetRect(r);
  return r;
}

void expectRect(const CGtRect& r, const Extent& x) {
  EXPECT_NEAR(r.left, x.left, 1e-6);
  EXPECT_NEAR(r.bottom, x.bottom, 1e-6);
  EXPECT_NEAR(r.right, x.right, 1e-6);
  EXPECT_NEAR(r.top, x.top, 1e-6);
}

// An entity with extrusion (0, 0, -1) lies where the mirror image in x of its own coordinates
// lies: its arcs, its block and its hatch included.
TEST_F(DxfImport, MirroredEntitiesLieWhereTheMirrorImageOfTheirCoordinatesLies) {
  // One case may hold several entities; the extents are listed in the order of the kinds string,
  // one for each element.
  struct Mirrored {
    const char* name;
    std::function<void(DxfWriter&)> entities;
    std::function<void(DxfWriter&)> blocks;
    const char* kinds;
    std::vector<Extent> extents;  // of each element
  };
  const Mirrored cases[] = {
      // (0,0) bulge 1 to (2,0) bends below the chord; mirrored it still does.
      {"a light polyline's bulge arc",
       [](DxfWriter& w) {
         w.record("LWPOLYLINE", {v(8, "0"), v(90, 2.0), v(70, 0.0), v(10, 0.0), v(20, 0.0), v(42, 1.0), v(10, 2.0),
                                 v(20, 0.0), v(210, 0.0), v(220, 0.0), v(230, -1.0)});
       },
       {},
       "symbol",
       {{-2, -1, 0, 0}}},
      // Two lines of the block from its origin, along x and along y, turned a quarter.
      {"an insert's block",
       [](DxfWriter& w) {
         // The quarter turn takes the block's line along x to (0, 10) and the one along y to (-5,
         // 0). The mirror then negates x, so they reach (0, 10) and (5, 0) from the insertion
         // point, which itself moves from 20 to -20. That gives x from -20 to -15 and y from 0 to
         // 10.
         w.record("INSERT", {v(8, "0"), v(2, "L"), v(10, 20.0), v(20, 0.0), v(50, 90.0), v(210, 0.0), v(220, 0.0),
                             v(230, -1.0)});
       },
       [](DxfWriter& w) {
         w.record("BLOCK", {v(8, "0"), v(2, "L"), v(70, 0.0), v(10, 0.0), v(20, 0.0)});
         w.record("LINE", {v(8, "0"), v(10, 0.0), v(20, 0.0), v(11, 10.0), v(21, 0.0)});
         w.record("LINE", {v(8, "0"), v(10, 0.0), v(20, 0.0), v(11, 0.0), v(21, 5.0)});
         w.record("ENDBLK", {v(8, "0")});
       },
       "insert",
       {{-20, 0, -15, 10}}},
      // A line hatch over a triangle path and a fill over a half disc of a line and an arc edge.
      {"hatches",
       [](DxfWriter& w) {
         // The extrusion stands before the paths here, and it has to reach the boundary points,
         // the arc edge and the pattern alike.
         w.g(0, "HATCH").g(8, "0").g(210, 0.0).g(220, 0.0).g(230, -1.0).g(2, "USER").g(70, 0).g(71, 0).g(91, 1);
         w.g(92, 2).g(72, 0).g(73, 1).g(93, 3).g(10, 0.0).g(20, 0.0).g(10, 10.0).g(20, 0.0).g(10, 0.0).g(20, 10.0);
         w.g(97, 0).g(75, 0).g(76, 0).g(52, 45.0).g(41, 1.0).g(77, 0).g(78, 1);
         w.g(53, 45.0).g(43, 0.0).g(44, 0.0).g(45, -1.0).g(46, 1.0).g(79, 0).g(98, 0);
         w.g(0, "HATCH").g(8, "0").g(210, 0.0).g(220, 0.0).g(230, -1.0).g(2, "SOLID").g(70, 1).g(71, 0).g(91, 1);
         w.g(92, 1).g(93, 2).g(72, 1).g(10, 0.0).g(20, 0.0).g(11, 10.0).g(21, 0.0);
         // The arc of radius 5 around (5, 0) moves to (-5, 0), so the fill covers x from -10 to 0
         // and rises to 5.
         w.g(72, 2).g(10, 5.0).g(20, 0.0).g(40, 5.0).g(50, 0.0).g(51, 180.0).g(73, 1).g(97, 0);
         w.g(75, 0).g(76, 1).g(98, 0);
       },
       {},
       "hatch fill",
       {{-10, 0, 0, 10}, {-10, 0, 0, 5}}},
  };
  for (const Mirrored& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = Write("mirrored.dxf", drawingFile(true, c.entities, c.blocks));
    CGtWorkspace ws;
    ASSERT_EQ(GtReadDxf(path.c_str(), &ws), 1);
    const auto list = elements(ws);
    // Has to stop the test on a mismatch, because the loop below indexes the extents by the number
    // of elements found.
    ASSERT_EQ(kinds(list), c.kinds);
    for (size_t i = 0; i < list.size(); ++i) expectRect(extentOf(list[i]), c.extents[i]);
    if (const auto* user = dynamic_cast<const CGtHatchUser*>(list[0])) {
      // The pattern line at 45 degrees is mirrored to 180 - 45 = 135.
      EXPECT_NEAR(user->GetHatchAngle(0), 135, 1e-9);
      CGtRect pattern;
      // The pattern lines are measured on their own. A pattern laid out in unmirrored coordinates
      // would lie at positive x and miss the triangle, even if the boundary were right.
      user->GetBlock().GetRect(pattern);
      EXPECT_GT(user->GetBlock().GetCount(), 0);
      EXPECT_LE(pattern.right, 1e-6) << "the pattern stays inside the mirrored triangle";
    }
  }
}

TEST_F(DxfImport, AClosedPolylineRunsBackToItsFirstVertex) {
  for (bool r2000 : {true, false}) {
    SCOPED_TRACE(r2000 ? "R2000" : "R12");
    const std::string path = Write("closed.dxf", drawingFile(r2000, [](DxfWriter& w) {
      // Flag 70 = 1 closes this polyline, and the second one has the same three vertices with flag
      // 0, so the flag alone makes the difference.
      w.record("POLYLINE", {v(8, "0"), v(66, 1.0), v(70, 1.0)});
      for (const auto& [x, y] : {std::pair{0.0, 0.0}, {10.0, 0.0}, {10.0, 10.0}})
        w.record("VERTEX", {v(8, "0"), v(10, x), v(20, y)});
      w.record("SEQEND", {v(8, "0")});
      w.record("POLYLINE", {v(8, "0"), v(66, 1.0), v(70, 0.0)});
      for (const auto& [x, y] : {std::pair{0.0, 0.0}, {10.0, 0.0}, {10.0, 10.0}})
        w.record("VERTEX", {v(8, "0"), v(10, x), v(20, y)});
      w.record("SEQEND", {v(8, "0")});
    }));
    CGtWorkspace ws;
    ASSERT_EQ(GtReadDxf(path.c_str(), &ws), 1);
    const auto list = elements(ws);
    ASSERT_EQ(kinds(list), "polyline polyline");
    const auto* closed = static_cast<CGtPolyLine*>(list[0]);
    // Closing is stored as a fourth vertex equal to the first, not as a property of the element,
    // so code that counts vertices sees one more than the file has.
    ASSERT_EQ(closed->GetCount(), 4);
    EXPECT_EQ(closed->GetPoint(3).x, 0);
    EXPECT_EQ(closed->GetPoint(3).y, 0);
    EXPECT_EQ(static_cast<CGtPolyLine*>(list[1])->GetCount(), 3) << "an open one does not";
  }
}

}  // namespace
namespace {

// Twelve blocks each inserting the next ten times, 4.6 KB, hung the import and the thumbnail: every
// insert converted its block again. The inserts stop at the budget, the import says the drawing
// was cut, and the thumbnail is drawn from what was read.
TEST_F(DxfImport, InsertsNestedTwelveDeepReadAsFarAsTheBudgetGoesAndSaySo) {
  // In full this drawing would show 10 to the power of 12 lines, far more than could be converted
  // in any useful time.
  const std::string path = Write("nested12.dxf", nestedInserts(12));
  const std::clock_t start = std::clock();  // processor time: a hang, not a busy machine
  CGtWorkspace ws;
  // Cleared first, so that the code read after the import cannot be left over from an earlier
  // call.
  SetLastError(ERROR_SUCCESS);
  ASSERT_EQ(GtReadDxf(path.c_str(), &ws), 1);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MORE_DATA));
  const auto top = elements(ws);
  ASSERT_EQ(kinds(top), "insert");
  const long lines = countElements(*static_cast<CGtInsert*>(top[0])->GetBlock());
  EXPECT_GT(lines, 0);
  EXPECT_LE(lines, CGtDxfConverter::kLeastConversions) << "one insert in the drawing's own entities";
  HBITMAP thumbnail = CreateFileToBitmap(path.c_str(), nullptr, 96, 96);
  EXPECT_NE(thumbnail, nullptr);
  if (thumbnail) DeleteObject(thumbnail);
  // The limit covers the import and the thumbnail together, as the thumbnail reads the file again.
  EXPECT_LT(double(std::clock() - start) / CLOCKS_PER_SEC, 5.0);

  // A drawing within the budget is read whole and says nothing; the budget grows with the
  // drawing's own entities: 400 inserts of a block of 50 lines show 20,000 lines.
  const std::string small = Write("nested3.dxf", nestedInserts(3));
  ASSERT_EQ(GtReadDxf(small.c_str(), &ws), 1);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SUCCESS));
  DxfWriter w;
  w.section("BLOCKS").g(0, "BLOCK").g(8, "0").g(2, "TREE").g(10, 0.0).g(20, 0.0);
  for (int k = 0; k < 50; ++k) w.g(0, "LINE").g(8, "0").g(10, double(k)).g(20, 0.0).g(11, double(k)).g(21, 1.0);
  w.g(0, "ENDBLK").g(8, "0").endSection().section("ENTITIES");
  // The block is 49 units wide and the inserts are 60 apart, so the copies stand side by side.
  for (int k = 0; k < 400; ++k) w.g(0, "INSERT").g(8, "0").g(2, "TREE").g(10, k * 60.0).g(20, 0.0);
  const std::string trees = Write("trees.dxf", w.endSection().end().text());
  ASSERT_EQ(GtReadDxf(trees.c_str(), &ws), 1);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SUCCESS));
  long shown = 0;
  // GetBlock is dereferenced unchecked, which holds only because TREE is defined and no insert is
  // expected to be cut.
  for (const CGtElement* e : elements(ws)) shown += countElements(*static_cast<const CGtInsert*>(e)->GetBlock());
  EXPECT_EQ(shown, 20000);
}

// Multi-line texts of 5 MB, in thousands of continuation groups and paragraphs or one paragraph of
// format codes, took over a minute: each paragraph erased the text before it and searched the
// entity's groups again, each code erased the rest in place. They read in linear time, paragraph
// by paragraph, the codes applied.
TEST_F(DxfImport, MultiLineTextsOfThousandsOfGroupsOrCodesReadInLinearTime) {
  // The groups are written beforehand and inserted as they stand; strings is the number of text
  // lines they must become, with the first and the last one spelled out.
  struct Case {
    const char* name;
    std::string groups;  // the continuation groups and the last part
    size_t strings;
    std::string first, last;
  };
  std::string paragraphs, codes;
  for (int i = 0; i < 5000; ++i) {
    std::string group;
    // Each piece is a braced group with a colour code, a numbered word and a paragraph end, such
    // as P0 and P1. With 5,000 groups of ten pieces and the closing END this makes 50,001 strings,
    // and the numbers show whether the order is kept.
    for (int k = 0; k < 10; ++k) group += "{\\C3;P" + std::to_string(10 * i + k) + "}\\P";
    paragraphs += DxfWriter().g(3, group).text();
  }
  for (int i = 0; i < 20000; ++i) {
    // These groups hold only braces and format codes, so none of their characters may appear. What
    // remains of 20,000 groups is the single string END.
    codes += DxfWriter().g(3, std::string(10, '{') + "\\C2;\\H2.5;\\W1;\\Q0;\\L\\l" + std::string(200, '}')).text();
  }
  const Case cases[] = {
      {"paragraphs", paragraphs + DxfWriter().g(1, "END").text(), 50001, "P0", "END"},
      {"format codes", codes + DxfWriter().g(1, "END").text(), 1, "END", "END"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string content = drawingFile(true, [&c](DxfWriter& w) {
      w.g(0, "MTEXT").g(8, "0").g(10, 0.0).g(20, 0.0).g(40, 2.0);
      // The groups go in directly after the MTEXT fields, since they belong to that entity until
      // the next group 0.
      w.raw(c.groups);
    });
    // Guards the input itself: with a short text the time limit below would be met by a slow
    // reader too.
    ASSERT_GT(content.size(), 500000u);
    const std::string path = Write("mtext.dxf", content);
    const std::clock_t start = std::clock();  // processor time: a hang, not a busy machine
    CGtWorkspace ws;
    ASSERT_EQ(GtReadDxf(path.c_str(), &ws), 1);
    EXPECT_LT(double(std::clock() - start) / CLOCKS_PER_SEC, 5.0);
    const auto top = elements(ws);
    ASSERT_EQ(kinds(top), "symbol");
    const auto strings = elements(static_cast<CGtSymbol*>(top[0])->GetBlock());
    // The count is asserted before front and back are used, because neither may be called on an
    // empty list.
    ASSERT_EQ(strings.size(), c.strings);
    EXPECT_EQ(std::string(static_cast<const char*>(static_cast<CGtString*>(strings.front())->GetString())), c.first);
    EXPECT_EQ(std::string(static_cast<const char*>(static_cast<CGtString*>(strings.back())->GetString())), c.last);
  }
}

}  // namespace
