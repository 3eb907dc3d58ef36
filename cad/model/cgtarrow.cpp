/*
 * Draws and hit-tests arrowheads from small fixed shapes, either a list of points or a list of
 * circles chosen by the kind. A caller first builds a CGtArrowPlacement, which puts the tip,
 * direction and size into the model matrix, then draws or tests while it lives, and its destructor
 * restores the matrix. Points pass through gtcurve::DevicePoint on their way to the device
 * context, while round kinds leave the drawing to CGtCircle.
 */
#include "cad/model/cgtarrow.h"

#include "cad/model/apmatrix.h"
#include "cad/model/cgtblock.h"
#include "cad/model/cgtcircle.h"
#include "cad/model/cgthatchfill.h"
#include "cad/model/cgtlinetype.h"
#include "cad/model/cgtpolyline.h"
#include "cad/model/gtcurve.h"
#include "platform/mfc/cdc.h"
#include "platform/mfc/cgdiobject.h"

#include <cmath>
#include <tuple>
#include <vector>

namespace {

const std::vector<CGtPoint> kTriangle = {{-7.5, 1.25}, {0, 0}, {-7.5, -1.25}};
const std::vector<CGtPoint> kSquare = {{-1.25, 1.25}, {1.25, 1.25}, {1.25, -1.25}, {-1.25, -1.25}};

std::vector<CGtPoint> tick() {
  // The ends lie sqrt(2.5), about 1.58, from the tip on either side.
  const double k = std::sqrt(1.25);
  return {{k, k}, {-k, -k}};
}

std::vector<CGtPoint> shape(int kind) {
  switch (kind) {
    case 1:
    case 6:
    case 9:
      return kTriangle;
    case 2:
    case 5:
      return kSquare;
    case 10:
      return tick();
    case 11:
      return {kTriangle[0], kTriangle[1], kTriangle[2], kTriangle[0]};
    default:
      // Round kinds get an empty list here as unknown ones do; callers then turn to circles(),
      // which is empty for the unknown.
      return {};
  }
}

// The circles of the round kinds: the disc or circle, or the two quarter arcs of the S stroke.
std::vector<CGtCircle> circles(int kind) {
  std::vector<CGtCircle> out;
  if (kind == 3 || kind == 4 || kind == 7) {
    CGtCircle c;
    c.SetRadius(1.25);
    // Kinds 3 and 7 are the same filled disc; OnPrint tells them apart by selecting the background
    // brush for 3.
    c.SetFill(kind == 4 ? 0 : 1);
    out.push_back(c);
  } else if (kind == 8) {
    // The centres lie at r and -r, about 1.77, so both arcs end at the tip: one runs there from
    // (r, r), the other from (-r, -r).
    const double r = 1.25 * std::sqrt(2.0);
    for (auto [x, s, e] : {std::tuple{r, 90.0, 180.0}, std::tuple{-r, 270.0, 360.0}}) {
      CGtCircle c;
      c.SetPoint(CGtPoint(x, 0));
      c.SetRadius(r);
      c.SetAngleS(s);
      c.SetAngleE(e);
      out.push_back(c);
    }
  }
  return out;
}

std::vector<POINT> devicePoints(const std::vector<CGtPoint>& points) {
  std::vector<POINT> out;
  for (const CGtPoint& p : points) out.push_back(gtcurve::DevicePoint(p));
  return out;
}

}  // namespace

void CGtArrow::OnDraw(CDC* dc, int kind) const { OnPrint(dc, kind); }

void CGtArrow::OnPrint(CDC* dc, int kind) const {
  const CGtLineType plain;
  const std::vector<CGtPoint> points = shape(kind);
  const std::vector<POINT> device = devicePoints(points);
  const int count = static_cast<int>(device.size());
  if (kind >= 1 && kind <= 3) {
    // Hollow heads hide what lies under them.
    CBrush background;
    if (!background.CreateSolidBrush(dc->GetBkColor())) return;
    HGDIOBJ previous = dc->SelectObject(background.m_hObject);
    if (kind == 3) {
      circles(kind).front().OnPrint(dc, &plain);
    } else {
      dc->Polygon(device.data(), count);
    }
    // The brush has to leave the context before `background` is destroyed at the end of this
    // block, as GDI does not delete a selected object.
    dc->SelectObject(previous ? previous : GetStockObject(WHITE_BRUSH));
    return;
  }
  if (kind == 5 || kind == 6) {
    dc->Polygon(device.data(), count);
  } else if (kind == 9 || kind == 11) {
    // Polyline does not close the figure: kind 9 stays an open V, and kind 11 closes because its
    // first point is repeated.
    dc->Polyline(device.data(), count);
  } else if (kind == 10) {
    dc->MoveTo(device[0].x, device[0].y);
    dc->LineTo(device[1].x, device[1].y);
  } else {
    for (const CGtCircle& c : circles(kind)) c.OnPrint(dc, &plain);
  }
}

void CGtArrow::Selection(CDC* dc, int kind, CGtRect rect, CGtBlock& hits) const {
  std::vector<CGtPoint> points = shape(kind);
  if (kind == 1 || kind == 2 || kind == 5 || kind == 6) {
    CGtPolyLine outline;
    // Closes the loop for the test: the triangle's 3 points become 4.
    points.push_back(points.front());
    for (const CGtPoint& p : points) outline.Add(p);
    if (CGtHatchFill::Reaches(dc, outline, rect)) hits.AddElement(nullptr, 0);
    return;
  }
  if (!points.empty()) {
    CGtPolyLine line;
    for (const CGtPoint& p : points) line.Add(p);
    CGtBorrowedBlock found;
    line.Selection(dc, rect, found);
    // The hit is passed on as null, because `line` ends with this call and a pointer to it would
    // dangle.
    if (!found.IsEmpty()) hits.AddElement(nullptr, 0);
    return;
  }
  for (const CGtCircle& c : circles(kind)) {
    CGtBorrowedBlock found;
    c.Selection(dc, rect, found);
    if (!found.IsEmpty()) {
      hits.AddElement(nullptr, 0);
      return;
    }
  }
}

CGtArrowPlacement::CGtArrowPlacement(const CGtPoint& tip, double direction, double size) {
  apMatrixMode(1);
  CGtPoint origin, unit;
  apCalc3x1(CGtPoint(0, 0), origin);
  apCalc3x1(CGtPoint(1, 0), unit);
  // Measured before the tip is composed in. If the model matrix doubles lengths, scale is 2 and a
  // size of 1 is applied as 0.5, which comes out as 1. The matrix must be loaded beforehand, since
  // scale is a divisor.
  const double scale = std::hypot(unit.x - origin.x, unit.y - origin.y);
  apPushMatrix();
  apTranslate(tip.x, tip.y);
  apRotate(direction);
  apScale(size / scale, size / scale);
}

CGtArrowPlacement::~CGtArrowPlacement() {
  // Drawing in between may have selected the other mode, and the pop must take from the stack that
  // was pushed.
  apMatrixMode(1);
  apPopMatrix();
}
