#pragma once
// A square hatch loop of four lines given head to tail, for the hatch tests.

#include "cad/model/cgtboundary.h"
#include "cad/model/cgtline.h"

inline CGtBoundary* squareLoop(double x0, double y0, double x1, double y1) {
  auto* b = new CGtBoundary;
  b->AddElement(new CGtLine(CGtPoint(x0, y0), CGtPoint(x1, y0)));
  b->AddElement(new CGtLine(CGtPoint(x1, y0), CGtPoint(x1, y1)));
  b->AddElement(new CGtLine(CGtPoint(x1, y1), CGtPoint(x0, y1)));
  b->AddElement(new CGtLine(CGtPoint(x0, y1), CGtPoint(x0, y0)));
  return b;
}
