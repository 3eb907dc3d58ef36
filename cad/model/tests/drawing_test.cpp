// A drawing of the element kinds painted through the device-context layer into a PNG.

#include "cad/model/cgtballoon.h"
#include "cad/model/cgtbspline.h"
#include "cad/model/cgtcircle.h"
#include "cad/model/cgtdimensionline.h"
#include "cad/model/cgtellipse.h"
#include "cad/model/cgthatchfill.h"
#include "cad/model/cgthatchtile.h"
#include "cad/model/cgthatchuser.h"
#include "cad/model/cgtinsert.h"
#include "cad/model/cgtline.h"
#include "cad/model/cgtmarker.h"
#include "cad/model/cgtpolyline.h"
#include "cad/model/cgtspline.h"
#include "cad/model/cgtstring.h"
#include "cad/model/cgtworkspace.h"
#include "cad/model/gtcurve.h"
#include "canvas.h"
#include "geometry.h"
#include "squareloop.h"

#include "platform/mfc/cdc.h"

#include <QImage>

#include <fstream>
#include <iterator>
#include <limits>

#include <string>
#include <vector>

namespace {

// Colour ids of the predefined table.
enum { kBlack = 1, kRed = 2, kGreen = 3, kBlue = 4, kMagenta = 6, kWhite = 8, kOrange = 11 };

// Returns the pointer with its own type, so a new element can be coloured inside a larger
// expression and still take the setters of its class afterwards.
template <typename Element>
Element* colored(Element* e, int color) {
  e->SetColor(color);
  return e;
}

// The angles are in degrees and default to the full circle; with s and e given the result is an
// arc, as the orange one from 20 to 160 degrees in fill().
CGtCircle* newCircle(double cx, double cy, double r, double s = 0, double e = 360) {
  auto* c = new CGtCircle;
  c->SetPoint(CGtPoint(cx, cy));
  c->SetRadius(r);
  c->SetAngleS(s);
  c->SetAngleE(e);
  return c;
}

// A square loop of the workspace.
CGtBoundary* loop(CGtWorkspace& ws, double x0, double y0, double x1, double y1) {
  // The boundary gets its workspace before it is added, and the pointer comes back so that the
  // call can stand as the argument of SetOutBoundary or SetInBoundary.
  CGtBoundary* b = squareLoop(x0, y0, x1, y1);
  b->SetWorkspace(&ws);
  ws.AddBoundary(b, 0);
  return b;
}

// Hatches, text, a dimension, a label, a balloon and nested inserts in the band above the frame.
void fillAnnotations(CGtWorkspace& ws) {
  // The outer loop is 40 on a side and the inner one 16, which leaves a hatched ring 12 wide. The
  // probes use both parts: (12, 120) lies in the ring and (30, 122) in the hole.
  auto* lines = colored(new CGtHatchUser, kBlue);
  lines->SetCount(1);
  lines->SetOutBoundary(loop(ws, 10, 100, 50, 140));
  lines->SetInBoundary(0, loop(ws, 22, 112, 38, 128));
  // The count comes before the setters that address a line set by its index. Set 0 runs at 0
  // degrees and set 1 at 90, both 4 apart, which makes a square grid.
  lines->SetHatchCount(2);
  for (int i = 0; i < 2; ++i) {
    lines->SetHatchColor(i, kBlue);
    lines->SetHatchSpace(i, 4);
    lines->SetHatchAngle(i, 90.0 * i);
  }
  // The pattern is created last, when the loops, spacings and angles it depends on are all set.
  lines->CreatePattern(ws);
  ws.AddElement(lines, 0);
  auto* solid = colored(new CGtHatchFill, kOrange);
  solid->SetCount(1);
  solid->SetOutBoundary(loop(ws, 55, 100, 95, 140));
  solid->SetInBoundary(0, loop(ws, 67, 112, 83, 128));
  ws.AddElement(solid, 0);
  auto* tiles = colored(new CGtHatchTile, kGreen);
  tiles->SetOutBoundary(loop(ws, 240, 15, 290, 45));
  tiles->SetLength1(6);
  tiles->SetLength2(6);
  tiles->SetAngle2(90);
  // The tile's motif is a local block, gone by the time the sheet is drawn, so CreatePattern has
  // to take what it needs from it during the call.
  CGtBlock cross;
  // Two strokes of length 4 cross at (3, 3) in a 6 by 6 cell, so crosses of neighbouring cells
  // stay 2 apart. Counting cells from the origin, the probe at (245, 21) falls on (5, 3) of the
  // cell that begins at (240, 18), the right end of the horizontal stroke.
  cross.AddElement(colored(new CGtLine(CGtPoint(1, 3), CGtPoint(5, 3)), kGreen), 1);
  cross.AddElement(colored(new CGtLine(CGtPoint(3, 1), CGtPoint(3, 5)), kGreen), 1);
  tiles->CreatePattern(cross, ws);
  ws.AddElement(tiles, 0);

  auto* text = colored(new CGtString, kBlack);
  text->SetString("図面の文字 ABC");
  text->SetPoint(CGtPoint(100, 130));
  text->SetWidth(60);
  text->SetHeight(8);
  ws.AddElement(text, 0);
  // The measured length is 160 - 100 = 60, which is also the text given. The extension lines at x
  // = 100 and x = 160 run from y = 104 to 116, beyond the dimension line at y = 110 on both sides,
  // so the probe at (100, 105) meets only an extension line.
  auto* dimension = colored(new CGtDimensionLine, kRed);
  dimension->SetPointS(CGtPoint(100, 110));
  dimension->SetPointE(CGtPoint(160, 110));
  dimension->SetPointA1(CGtPoint(100, 110));
  dimension->SetPointA2(CGtPoint(160, 110));
  dimension->SetArrow1(6);
  dimension->SetArrow2(6);
  dimension->SetArrowIO1(1);
  dimension->SetArrowIO2(1);
  dimension->SetScaleA1(2);
  dimension->SetScaleA2(2);
  dimension->SetFlagH1(1);
  dimension->SetPointH1S(CGtPoint(100, 104));
  dimension->SetPointH1E(CGtPoint(100, 116));
  dimension->SetFlagH2(1);
  dimension->SetPointH2S(CGtPoint(160, 104));
  dimension->SetPointH2E(CGtPoint(160, 116));
  dimension->SetFlagV(1);
  dimension->SetString("60");
  dimension->SetPoint(CGtPoint(130, 112));
  dimension->SetPointSw(2);
  dimension->SetWidth(8);
  dimension->SetHeight(6);
  ws.AddElement(dimension, 0);
  // The leader's last vertex (270, 70) touches the left edge of the ring, whose centre is at x =
  // 277 with radius 7. The probe takes the opposite edge, at x = 284.
  auto* balloon = colored(new CGtBalloon, kMagenta);
  balloon->SetCount(3);
  balloon->SetVertex(0, CGtPoint(245, 50));
  balloon->SetVertex(1, CGtPoint(260, 70));
  balloon->SetVertex(2, CGtPoint(270, 70));
  balloon->SetScaleA(2);
  CGtCircle ring;
  ring.SetPoint(CGtPoint(277, 70));
  ring.SetRadius(7);
  balloon->SetCircle(ring);
  balloon->SetString("A1");
  balloon->SetPoint(CGtPoint(277, 70));
  balloon->SetPointSw(5);
  balloon->SetWidth(6);
  balloon->SetHeight(5);
  ws.AddElement(balloon, 0);

  // A triangle block shown through an insert, and again through a block that inserts it turned.
  auto* triangle = new CGtBlock;
  triangle->SetName("triangle");
  triangle->SetWorkspace(&ws);
  auto* outline = colored(new CGtPolyLine, kBlack);
  for (CGtPoint p : {CGtPoint(0, 0), CGtPoint(8, 0), CGtPoint(4, 6), CGtPoint(0, 0)}) outline->Add(p);
  triangle->AddElement(outline, 1);
  ws.AddBlock(triangle, 0);
  auto* pair = new CGtBlock;
  pair->SetName("pair");
  pair->SetWorkspace(&ws);
  for (double degrees : {0.0, 180.0}) {
    auto* inner = colored(new CGtInsert, kBlack);
    inner->SetName("triangle");
    // The turned copy maps (x, y) to (20 - x, 6 - y), so its base lies on y = 6 from x = 20 to 12
    // and its tip at (16, 0). The unturned copy stands on the same height with its base from x = 0
    // to 8.
    inner->SetPoint(CGtPoint(degrees == 0 ? 0 : 20, 6));
    inner->SetRotate(degrees);
    ws.SetBlock(*inner);
    pair->AddElement(inner, 1);
  }
  ws.AddBlock(pair, 0);
  auto* shown = colored(new CGtInsert, kBlack);
  shown->SetName("pair");
  // The corner (8, 0) of the unturned triangle is (8, 6) in the pair; scaled by 1.5 and moved it
  // lands on (247, 94), which is where the nested insert is probed.
  shown->SetPoint(CGtPoint(235, 85));
  shown->SetScaleX(1.5);
  shown->SetScaleY(1.5);
  ws.SetBlock(*shown);
  ws.AddElement(shown, 0);
}

// A sheet of 300 x 200 mm with one of each element kind, on a white background.
void fill(CGtWorkspace& ws) {
  ws.SetBackColor(0xFFFFFF, 0);
  ws.AddElement(colored(new CGtLine(CGtPoint(10, 190), CGtPoint(290, 190)), kRed), 0);
  auto* dashed = colored(new CGtLine(CGtPoint(10, 180), CGtPoint(290, 180)), kBlue);
  dashed->SetLineType(2);
  ws.AddElement(dashed, 0);
  auto* frame = colored(new CGtPolyLine, kBlack);
  for (CGtPoint p : {CGtPoint(10, 10), CGtPoint(110, 10), CGtPoint(110, 90), CGtPoint(10, 90), CGtPoint(10, 10)}) {
    frame->Add(p);
  }
  ws.AddElement(frame, 0);
  ws.AddElement(colored(newCircle(60, 50, 30), kGreen), 0);
  auto* disc = colored(newCircle(60, 50, 10), kMagenta);
  disc->SetFill(1);
  ws.AddElement(disc, 0);
  ws.AddElement(colored(newCircle(60, 50, 35, 20, 160), kOrange), 0);
  auto* ellipse = colored(new CGtEllipse, kBlue);
  ellipse->SetPoint(CGtPoint(180, 50));
  ellipse->SetRadiusX(50);
  ellipse->SetRadiusY(20);
  ellipse->SetRotate(30);
  ws.AddElement(ellipse, 0);
  // The markers stand 20 apart from x = 40 to x = 160. The probe at (80, 150) therefore looks at
  // kind 3, expected to be the filled square.
  for (int kind = 1; kind <= 7; ++kind) {
    auto* m = colored(new CGtMarker, kBlack);
    m->SetMarker(kind);
    m->SetPoint(CGtPoint(20 + 20.0 * kind, 150));
    m->SetScale(3);
    ws.AddElement(m, 0);
  }
  auto* bezier = colored(new CGtSpline, kRed);
  // Seven points suit two cubic Bezier pieces that share (230, 130). Its neighbours (220, 170) and
  // (240, 90) lie on one line with it, so such pieces meet without a corner.
  bezier->SetCount(7);
  const CGtPoint control[7] = {{180, 110}, {190, 170}, {220, 170}, {230, 130}, {240, 90}, {270, 90}, {280, 140}};
  for (int i = 0; i < 7; ++i) bezier->SetPoint(i, control[i]);
  ws.AddElement(bezier, 0);
  auto* fitted = colored(new CGtBSpline, kGreen);
  fitted->SetDegree(3);
  // The points are given flat as x, y pairs: ten numbers for the five points that the call counts.
  double through[10] = {170, 100, 200, 120, 230, 100, 260, 120, 290, 100};
  fitted->CreateFitSpline(5, through);
  ws.AddElement(fitted, 0);
  // White on white turns black; an element on a hidden layer stays away.
  ws.AddElement(colored(new CGtLine(CGtPoint(150, 10), CGtPoint(150, 90)), kWhite), 0);
  const long hidden = ws.AddLayer(CGtLayer(5, "hidden", 0), 0);  // elements default to layer 1
  // The line takes the layer number that AddLayer returned. It crosses an area left empty
  // otherwise, so white at (280, 40) shows that the layer was respected.
  auto* away = colored(new CGtLine(CGtPoint(280, 10), CGtPoint(280, 60)), kRed);
  away->SetLayer(static_cast<int>(hidden));
  ws.AddElement(away, 0);
  fillAnnotations(ws);
}

// 2 pixels a millimetre, y flipped.
QPoint device(double x, double y) { return QPoint(static_cast<int>(2 * x), static_cast<int>(400 - 2 * y)); }

}  // namespace

// Draws the whole sheet once into a bitmap, then checks single pixels where one element is
// expected to show alone, so that a failure names the element concerned.
TEST(Drawing, PaintsEveryElementKindThroughTheDeviceContext) {
  CGtWorkspace ws;
  fill(ws);
  CBitmap bitmap;
  ASSERT_TRUE(bitmap.CreateBitmap(600, 400, 1, 32, nullptr));
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  dc.SelectObject(&bitmap);
  // A point is scaled first and moved afterwards, which gives the same mapping as device(): (110,
  // 50) becomes (220, 300). With the two calls swapped the offset of 400 would be scaled as well
  // and the sheet would leave the bitmap.
  apMatrixMode(0);
  apLoadIdentity();
  apTranslate(0, 400);
  apScale(2, -2);
  ws.OnDraw(&dc);
  dc.DeleteDC();
  const QImage& image = bitmap.m_hObject->image;
  const std::string path = std::string(PELNA_TEST_BINARY_DIR) + "/gtmodel_drawing.png";
  // The picture is written before the probes are checked, so it is there to look at when one of
  // them fails.
  ASSERT_TRUE(image.save(QString::fromStdString(path)));

  struct Probe {
    const char* what;
    QPoint at;
    QColor color;
  } probes[] = {
      {"background", device(150, 140), Qt::white},
      {"red line", device(150, 190), QColor(255, 0, 0)},
      {"frame", device(110, 50), QColor(0, 0, 0)},
      {"circle", device(90, 50), QColor(0, 255, 0)},
      {"filled disc", device(60, 50), QColor(255, 0, 255)},
      {"white line drawn black", device(150, 50), QColor(0, 0, 0)},
      {"hidden layer", device(280, 40), Qt::white},
      {"filled square marker", device(80, 150), QColor(0, 0, 0)},
      {"line hatch", device(12, 120), QColor(0, 0, 255)},
      {"line hatch's hole", device(30, 122), Qt::white},
      {"solid fill", device(60, 105), QColor(255, 128, 0)},
      {"solid fill's hole", device(75, 120), Qt::white},
      {"dimension line", device(130, 110), QColor(255, 0, 0)},
      {"extension line", device(100, 105), QColor(255, 0, 0)},
      {"balloon circle", device(284, 70), QColor(255, 0, 255)},
      {"tile hatch", device(245, 21), QColor(0, 255, 0)},
      {"nested insert", device(235 + 1.5 * 8, 85 + 1.5 * 6), QColor(0, 0, 0)},
  };
  for (const auto& p : probes) {
    // Integer truncation may put a one-pixel line beside the probe: look at the probe's neighbours.
    bool found = false;
    for (int dx = -1; dx <= 1 && !found; ++dx) {
      for (int dy = -1; dy <= 1 && !found; ++dy) found = image.pixelColor(p.at + QPoint(dx, dy)) == p.color;
    }
    EXPECT_TRUE(found) << p.what << " at " << p.at.x() << "," << p.at.y() << " is "
                       << image.pixelColor(p.at).name().toStdString();
  }
  // The scanned pixels are the text's box: x from 100 to 160 and y from 130 to 138 become columns
  // 200 to 319 and rows 124 to 139. Ink is counted and no single pixel is tested, since the glyph
  // shapes depend on the font.
  int textInk = 0;
  for (int x = 200; x < 320; ++x) {
    for (int y = 124; y < 140; ++y) textInk += image.pixelColor(x, y) != QColor(Qt::white);
  }
  EXPECT_GT(textInk, 100) << "the text";
  // Drawing leaves the model matrix selected.
  CGtPoint q;
  // Under the untouched model matrix (3, 4) stays as it is; were the view matrix still selected,
  // the result would be (6, 392).
  apCalc3x1(CGtPoint(3, 4), q);
  expectPoint(q, 3, 4);
}

// A block of a workspace draws and prints as its visible elements do one by one, each with the
// pen of its own attributes, whichever runs of equal pens and other kinds its lines come in.
TEST(Drawing, ABlockDrawsAndPrintsAsItsElementsEachWithItsOwnPen) {
  // The attributes that choose an element's pen and visibility. Layer 2 is the hidden one in each
  // case's workspace.
  struct Piece {
    bool line;  // a line, or a circle between lines
    int color, lineType, lineWidth, layer;
  };
  struct Case {
    const char* name;
    std::vector<Piece> pieces;
  };
  const std::vector<Case> cases = {
      {"lines of one pen", {{true, kRed, 1, 1, 1}, {true, kRed, 1, 1, 1}, {true, kRed, 1, 1, 1}}},
      {"dashed lines of one pen", {{true, kBlue, 3, 2, 1}, {true, kBlue, 3, 2, 1}, {true, kBlue, 3, 2, 1}}},
      {"colours, types and widths changing from line to line",
       {{true, kRed, 1, 1, 1}, {true, kGreen, 1, 1, 1}, {true, kGreen, 2, 1, 1}, {true, kGreen, 2, 5, 1},
        {true, kRed, 1, 1, 1}}},
      {"a circle of another pen between lines of one",
       {{true, kMagenta, 1, 3, 1}, {false, kOrange, 4, 1, 1}, {true, kMagenta, 1, 3, 1}}},
      {"lines on a hidden layer and of a colour the table lacks",
       {{true, kRed, 1, 1, 1}, {true, kRed, 1, 1, 2}, {true, kRed, 1, 1, 1}, {true, 99, 1, 1, 1},
        {true, kRed, 1, 1, 1}}},
  };
  for (const Case& c : cases) {
    CGtWorkspace ws;
    ws.AddLayer(CGtLayer(2, "hidden", 0), 0);
    // Declared after the workspace, the block is destroyed before it and so never outlives the
    // workspace it points to.
    CGtBlock block;
    block.SetWorkspace(&ws);
    double y = 4;
    for (const Piece& piece : c.pieces) {
      CGtElement* e = piece.line ? static_cast<CGtElement*>(new CGtLine(CGtPoint(4, y), CGtPoint(90, y + 3)))
                                 : newCircle(50, y, 3);
      e->SetColor(piece.color);
      e->SetLineType(piece.lineType);
      e->SetLineWidth(piece.lineWidth);
      e->SetLayer(piece.layer);
      block.AddElement(e, 1);
      // A line rises by 3 and a circle reaches 3 to either side, so steps of 7 keep the pieces
      // apart. The fifth piece starts at y = 32 and ends at 35, within the canvas height of 40.
      y += 7;
    }
    // Both matrices are reset for each pass, so units are pixels and neither pass depends on what
    // the one before left selected.
    for (const bool print : {false, true}) {
      apMatrixMode(0);
      apLoadIdentity();
      apMatrixMode(1);
      apLoadIdentity();
      Canvas together(100, 40), alone(100, 40);
      if (print) {
        block.OnPrint(&together.dc, nullptr);
      } else {
        block.OnDraw(&together.dc, nullptr);
      }
      // GetElement moves p on to the next element; the loop has no other step and ends when p
      // becomes null.
      for (POSITION p = block.GetHeadPosition(); p;) {
        const CGtElement* e = block.GetElement(p);
        // ws.DrawElement and ws.PrintElement are called only for visible elements here, which is
        // the selection the block is expected to make by itself.
        if (!ws.IsVisible(*e)) continue;
        if (print) {
          ws.PrintElement(&alone.dc, *e);
        } else {
          ws.DrawElement(&alone.dc, *e);
        }
      }
      // Two blank canvases would compare equal, so the block must have left some ink for the
      // comparison to mean anything.
      EXPECT_GT(together.Inked(), 0) << c.name;
      EXPECT_TRUE(together.Image() == alone.Image()) << c.name << (print ? ", printed" : ", drawn");
    }
  }
}

TEST(Drawing, PrintsTheDrawingIntoAOnePagePdf) {
  CGtWorkspace ws;
  fill(ws);
  const std::string path = std::string(PELNA_TEST_BINARY_DIR) + "/gtmodel_drawing.pdf";
  CDC printer;
  ASSERT_TRUE(printer.CreateDC(nullptr, nullptr, path.c_str(), nullptr));
  const int dpi = printer.GetDeviceCaps(LOGPIXELSX);
  ASSERT_GT(printer.StartDoc("drawing"), 0);
  ASSERT_GT(printer.StartPage(), 0);
  // The 300 x 200 mm sheet at 0.7 across the top of the A4 page, y up.
  const double perMillimetre = 0.7 * dpi / 25.4;
  apMatrixMode(0);
  apLoadIdentity();
  // At 0.7 the sheet is 210 mm wide, the full width of A4, and 140 mm high. Moving down by the
  // scaled height puts y = 200 on the top edge of the page and y = 0 at 140 mm below it.
  apTranslate(0, 200 * perMillimetre);
  apScale(perMillimetre, -perMillimetre);
  ws.OnPrint(&printer);
  EXPECT_GT(printer.EndPage(), 0);
  EXPECT_GT(printer.EndDoc(), 0);
  // The file is read only after EndDoc, when the document has been finished.
  std::ifstream file(path, std::ios::binary);
  const std::string pdf((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // A reverse search limited to position 0 can match only at the start, so this tests the prefix
  // without scanning the file.
  EXPECT_EQ(pdf.rfind("%PDF", 0), 0u);
  EXPECT_NE(pdf.find("/Count 1"), std::string::npos);
}

TEST(Drawing, PrinterResolutionSetsLineWidthsAndCurveDensity) {
  CDC printer;
  ASSERT_TRUE(printer.CreateDC(nullptr, nullptr, (std::string(PELNA_TEST_BINARY_DIR) + "/gtmodel_unused.pdf").c_str(),
                               nullptr));
  ASSERT_EQ(printer.GetDeviceCaps(LOGPIXELSX), 600);
  // A width of 2 mm at 600 dots per inch is 2 * 600 / 25.4 = 47.2 dots, which gives 47.
  EXPECT_EQ(CGtLineWidth(9, 2.0).GetLineWidth(&printer), 47);
  // A circle's outline has a tenth of a device pixel of sagitta: finer on the printer.
  apMatrixMode(1);
  apLoadIdentity();
  CGtCircle c;
  c.SetRadius(10);
  // The pick square reaches only 0.01 from (10, 0), less than the 0.026 by which the screen
  // outline may run inside the circle. It has to sit on a vertex common to both outlines, or the
  // screen could miss it.
  CGtBorrowedBlock screenHits, printerHits;
  CDC screen;
  // Both outlines pass through the rightmost point of the circle.
  c.Selection(&screen, CGtRect(9.99, -0.01, 10.01, 0.01), screenHits);
  c.Selection(&printer, CGtRect(9.99, -0.01, 10.01, 0.01), printerHits);
  EXPECT_EQ(screenHits.GetCount(), 1);
  EXPECT_EQ(printerHits.GetCount(), 1);
  // Halfway along the first chord the screen outline lies further inside the circle than the printer's.
  const double screenStep = gtcurve::ChordStep(10, gtcurve::DeviceTolerance(&screen));
  const double printerStep = gtcurve::ChordStep(10, gtcurve::DeviceTolerance(&printer));
  // The middle of a chord lies at r * cos(step / 2) from the centre, so the difference from r is
  // the sagitta. A tenth of a dot is about 0.0265 mm at 96 dots per inch and 0.0042 mm at 600.
  EXPECT_NEAR(10 - 10 * std::cos(screenStep / 2), 0.1 * 25.4 / 96, 1e-9);
  EXPECT_NEAR(10 - 10 * std::cos(printerStep / 2), 0.1 * 25.4 / 600, 1e-9);
}

TEST(Drawing, DeviceCoordinatesBeyondTheDeviceRangeStayOnTheirSide) {
  const double limit = gtcurve::kDeviceLimit;
  // Values within the range lose their fraction towards zero on both sides, larger ones and
  // infinity stop at the limit with their sign kept, and a NaN becomes 0.
  struct Case {
    double value;
    LONG device;
  } cases[] = {
      {12.7, 12},
      {-12.7, -12},
      {1e12, static_cast<LONG>(limit)},
      {-1e300, -static_cast<LONG>(limit)},
      {std::numeric_limits<double>::infinity(), static_cast<LONG>(limit)},
      {std::numeric_limits<double>::quiet_NaN(), 0},
  };
  for (const auto& c : cases) EXPECT_EQ(gtcurve::DeviceInt(c.value), c.device) << c.value;
  // A line to a point far right of the picture runs to the right, not back to the left.
  for (int mode : {0, 1}) {
    // With both matrices at the identity, the line's coordinates are pixels of the canvas.
    apMatrixMode(mode);
    apLoadIdentity();
  }
  Canvas canvas(100, 20);
  const CGtLine far(CGtPoint(50, 10), CGtPoint(1e12, 10));
  far.OnDraw(&canvas.dc, nullptr);
  const QImage& image = canvas.Image();
  // The line starts at x = 50, so ink at 80 and none at 20 shows that the far end kept its
  // direction.
  EXPECT_NE(image.pixelColor(80, 10), QColor(Qt::white));
  EXPECT_EQ(image.pixelColor(20, 10), QColor(Qt::white));
}
