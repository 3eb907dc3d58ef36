/*
 * Fills the region by flattening the outer loop and then the holes into device points for a single
 * PolyPolygon call, and draws the loops' outlines over it. Drawing and printing share Fill and
 * differ only in the flag it passes on to DrawLoops. Reaches reuses the hatch hit test by wrapping
 * a bare outline in a temporary fill.
 */
#include "cad/model/cgthatchfill.h"

#include "cad/model/gtcurve.h"
#include "platform/mfc/cdc.h"

#include <cmath>

CGtHatchFill::CGtHatchFill() { SetType(GT_HATCHFILL); }

CGtHatchFill::CGtHatchFill(const CGtElement* from) : CGtHatch(from) { SetType(GT_HATCHFILL); }

unsigned char* CGtHatchFill::GetBitmap() const {
  return bits_.empty() ? nullptr : const_cast<unsigned char*>(bits_.data());
}

bool CGtHatchFill::Reaches(CDC* dc, const CGtPolyLine& outline, const CGtRect& rect) {
  apMatrixMode(1);
  auto* placed = new CGtPolyLine;
  for (int i = 0; i < outline.GetCount(); ++i) {
    CGtPoint p;
    apCalc3x1(outline.GetPoint(i), p);
    placed->Add(p);
  }
  CGtBoundary boundary;
  boundary.AddElement(placed);
  CGtHatchFill fill;
  fill.SetOutBoundary(&boundary);
  CGtBorrowedBlock found;
  fill.Selection(dc, rect, found);
  return !found.IsEmpty();
}

CGtElement* CGtHatchFill::Copy(double, double) const { return new CGtHatchFill(*this); }

void CGtHatchFill::OnDraw(CDC* dc, const CGtLineType* lineType) const { Fill(dc, lineType, false); }

void CGtHatchFill::OnPrint(CDC* dc, const CGtLineType* lineType) const { Fill(dc, lineType, true); }

void CGtHatchFill::Fill(CDC* dc, const CGtLineType* lineType, bool print) const {
  if (!HasLoops()) return;
  // Curves are divided as finely as the view magnifies them: millimetres of the device per unit.
  apMatrixMode(0);
  // The distance between the images of (0, 0) and (1, 0) is the device length of one model unit;
  // subtracting the origin's image cancels any translation. At 96 pixels per inch, a unit that
  // maps to 96 pixels gives a factor of 25.4.
  CGtPoint origin, unit;
  apCalc3x1(CGtPoint(0, 0), origin);
  apCalc3x1(CGtPoint(1, 0), unit);
  const double factor = std::hypot(unit.x - origin.x, unit.y - origin.y) * 25.4 / dc->GetDeviceCaps(LOGPIXELSY);
  apMatrixMode(1);

  std::vector<const CGtBoundary*> rings{GetOutBoundary()};
  for (int i = 0; i < GetCount(); ++i) rings.push_back(GetInBoundary(i));
  std::vector<POINT> points;
  std::vector<int> counts;
  for (const CGtBoundary* ring : rings) {
    // Points and counts must grow in the same ring order, because PolyPolygon splits the flat
    // point array by the counts: a square with a triangular hole gives counts 4 and 3 over 7
    // points.
    const std::vector<CGtPoint>& polygon = ring->GetPolygon(factor);
    counts.push_back(static_cast<int>(polygon.size()));
    for (const CGtPoint& point : polygon) points.push_back(gtcurve::DevicePoint(point));
  }
  dc->PolyPolygon(points.data(), counts.data(), static_cast<int>(counts.size()));
  DrawLoops(dc, lineType, print);
}
