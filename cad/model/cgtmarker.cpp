/*
 * Draws and hit-tests a symbol from a small table of strokes, given in coordinates around the
 * origin. Printing and selection both fetch the shape, push a frame that places it at the stored
 * point, run the strokes through it and pop the frame again. Moving, turning or scaling the
 * element changes the point alone.
 */
#include "cad/model/cgtmarker.h"

#include "cad/model/apmatrix.h"
#include "cad/model/cgtblock.h"
#include "cad/model/cgtcircle.h"
#include "cad/model/cgthatchfill.h"
#include "cad/model/cgtline.h"
#include "cad/model/cgtlinetype.h"
#include "cad/model/cgtpolyline.h"
#include "cad/model/gtcurve.h"
#include "platform/mfc/cdc.h"

#include <cmath>
#include <vector>

namespace {

using gtcurve::kDegree;
using gtcurve::kRadian;

using Points = std::vector<CGtPoint>;

// The strokes or the outline of a shape in the symbol's own coordinates.
struct Shape {
  std::vector<Points> strokes;  // each drawn from its first point through the others
  bool filled = false;
  bool circle = false;
};

// A kind outside 1 to 7 gives an empty shape, which is neither drawn nor hit. Closed outlines
// repeat their first corner at the end.
Shape markerShape(int kind) {
  const double r2 = std::sqrt(2.0), s3 = std::sqrt(3.0);
  switch (kind) {
    case 1:
      return {{{{0, 2}, {0, -2}}, {{-2, 0}, {2, 0}}, {{-r2, r2}, {r2, -r2}}, {{r2, r2}, {-r2, -r2}}}};
    case 2:
      return {{}, false, true};
    case 3:
      return {{{{-1, -1}, {-1, 1}, {1, 1}, {1, -1}, {-1, -1}}}, true};
    case 4:
      return {{{{0, 2}, {0, -2}}, {{-2, 0}, {2, 0}}}};
    case 5:
      return {{{{-2, -2}, {-2, 2}, {2, 2}, {2, -2}, {-2, -2}}}};
    case 6:
      // The three heights add up to 0, so the triangle's centre lies on the origin and it turns
      // about the marker's point.
      return {{{{-2, -2 / s3}, {0, 4 / s3}, {2, -2 / s3}, {-2, -2 / s3}}}};
    case 7:
      return {{{{r2, r2}, {-r2, -r2}}, {{r2, -r2}, {-r2, r2}}}};
    default:
      return {};
  }
}

CGtPolyLine chain(const Points& points) {
  CGtPolyLine line;
  for (const CGtPoint& p : points) line.Add(p);
  return line;
}

}  // namespace

CGtMarker::CGtMarker() { SetType(GT_MARKER); }

CGtMarker::CGtMarker(const CGtElement* from) : CGtElement(from) { SetType(GT_MARKER); }

// The angle is held in radians because PushFrame hands it to apRotate as it is.
double CGtMarker::GetRotate() const { return rotate_ * kDegree; }
void CGtMarker::SetRotate(double degrees) { rotate_ = degrees * kRadian; }

int CGtMarker::GetRect(CGtRect& rect) const {
  CGtPoint p;
  apCalc3x1(position_, p);
  rect = CGtRect(p);
  return 1;
}

CGtElement* CGtMarker::Copy(double, double) const { return new CGtMarker(*this); }

// Measures how long a unit step along x becomes under the current matrix, and divides by it. Under
// a placement that enlarges 5 times, a scale of 1 gives k = 0.2, which cancels the enlargement.
// The measuring has to come before the frame's own transformations are added.
void CGtMarker::PushFrame() const {
  CGtPoint p0, p1;
  apCalc3x1(CGtPoint(0, 0), p0);
  apCalc3x1(CGtPoint(1, 0), p1);
  const double k = scale_ / std::hypot(p1.x - p0.x, p1.y - p0.y);
  apPushMatrix();
  apTranslate(position_.x, position_.y);
  apRotate(rotate_);
  apScale(k, k);
}

void CGtMarker::OnPrint(CDC* dc, const CGtLineType*) const {
  const Shape s = markerShape(kind_);
  if (s.strokes.empty() && !s.circle) return;
  apMatrixMode(1);
  PushFrame();
  if (s.circle) {
    CGtCircle circle;
    circle.SetRadius(2);
    const CGtLineType none;
    circle.OnPrint(dc, &none);
  }
  for (const Points& stroke : s.strokes) {
    std::vector<POINT> device;
    for (const CGtPoint& p : stroke) device.push_back(gtcurve::DevicePoint(p));
    if (s.filled) {
      // The polygon closes itself, so the repeated last corner is left out: the square's 5 points
      // are passed as 4.
      dc->Polygon(device.data(), static_cast<int>(device.size()) - 1);
      continue;
    }
    dc->MoveTo(device.front().x, device.front().y);
    for (size_t i = 1; i < device.size(); ++i) dc->LineTo(device[i].x, device[i].y);
  }
  apPopMatrix();
}

void CGtMarker::Selection(CDC* dc, CGtRect rect, CGtBlock& hits) const {
  const Shape s = markerShape(kind_);
  if (s.strokes.empty() && !s.circle) return;
  apMatrixMode(1);
  PushFrame();
  // Only asked whether it is empty: the circle and the chains tested against it are temporaries,
  // so the marker itself is reported.
  CGtBorrowedBlock shapeHits;
  if (s.circle) {
    CGtCircle circle;
    circle.SetRadius(2);
    circle.Selection(dc, rect, shapeHits);
  }
  // A filled shape is hit anywhere in its area, the others only on their strokes.
  bool filledHit = false;
  for (const Points& stroke : s.strokes) {
    if (s.filled) {
      filledHit = filledHit || CGtHatchFill::Reaches(dc, chain(stroke), rect);
    } else {
      chain(stroke).Selection(dc, rect, shapeHits);
    }
  }
  apPopMatrix();
  if (filledHit || !shapeHits.IsEmpty()) hits.AddElement(const_cast<CGtMarker*>(this), 0);
}

void CGtMarker::Translate(double dx, double dy) {
  CGtPointMapper mapper;
  apTranslate(dx, dy);
  mapper.Map(position_);
}

// The symbol's own angle stays: only its point travels around the origin.
void CGtMarker::Rotate(double angle) {
  CGtPointMapper mapper;
  apRotate(angle);
  mapper.Map(position_);
}

// The symbol's own scale stays as it was.
void CGtMarker::Scale(double sx, double sy) {
  CGtPointMapper mapper;
  apScale(sx, sy);
  mapper.Map(position_);
}

int CGtMarker::GetUPoint(double, CGtPoint& p) const {
  p = position_;
  return 1;
}

int CGtMarker::GetLPoint(double, CGtPoint& p) const {
  p = position_;
  return 1;
}
