#pragma once
// Small helpers of the drawing model's tests.

#include "cad/model/apmatrix.h"
#include "cad/model/cgtelement.h"
#include "cad/model/cgtline.h"

#include <gtest/gtest.h>

#include <numbers>

#include <vector>

inline void expectPoint(const CGtPoint& p, double x, double y, double tolerance = 1e-9) {
  EXPECT_NEAR(p.x, x, tolerance);
  EXPECT_NEAR(p.y, y, tolerance);
}

inline void expectRect(const CGtRect& r, double left, double bottom, double right, double top,
                       double tolerance = 1e-9) {
  EXPECT_NEAR(r.left, left, tolerance);
  EXPECT_NEAR(r.bottom, bottom, tolerance);
  EXPECT_NEAR(r.right, right, tolerance);
  EXPECT_NEAR(r.top, top, tolerance);
}

inline std::vector<CGtUPoint> points(const CGtUPointList& list) {
  std::vector<CGtUPoint> out;
  for (POSITION p = list.GetHeadPosition(); p;) out.push_back(list.GetNext(p));
  return out;
}

inline std::vector<CGtPoint> points(const CGtPointList& list) {
  std::vector<CGtPoint> out;
  for (POSITION p = list.GetHeadPosition(); p;) out.push_back(list.GetNext(p));
  return out;
}

// A new line, for a container that takes it.
inline CGtLine* line(double x0, double y0, double x1, double y1) {
  return new CGtLine(CGtPoint(x0, y0), CGtPoint(x1, y1));
}

// A small square around the point, as a pick.
inline CGtRect around(double x, double y, double half = 0.05) {
  return CGtRect(x - half, y - half, x + half, y + half);
}

// Both matrices at the identity, model mode selected.
class ModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int mode : {0, 1}) {
      apMatrixMode(mode);
      apLoadIdentity();
    }
  }
};
