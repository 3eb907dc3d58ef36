/*
 * Checks the matrix state behind the ap functions, and the rectangle and point list types. A
 * matrix test selects a mode, loads or composes that mode's matrix and reads the effect back by
 * mapping points, since a mapping goes through whichever mode is selected. The state belongs to a
 * thread and outlives a test, so the fixture resets both matrices first and the test of the
 * starting state runs in a process of its own. The list tests fill a list in a known order, sort
 * or thin it in place and compare the points left.
 */
#include "cad/model/apmatrix.h"
#include "cad/model/cgtupointlist.h"
#include "cad/model/tests/geometry.h"

#include <gtest/gtest.h>

#include <numbers>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <future>
#include <thread>
#include <vector>

namespace {

// The answer depends on the mode selected last, so callers pick the mode before calling this.
CGtPoint mapped(double x, double y) {
  CGtPoint out;
  apCalc3x1(CGtPoint(x, y), out);
  return out;
}

// Every test leaves both modes at the identity with empty stacks.
class MatrixStack : public ::testing::Test {
 protected:
  void SetUp() override {
    // Mode 0 comes last, so a test that selects no mode works on the mode 0 matrix.
    for (int mode : {1, 0}) {
      apMatrixMode(mode);
      apLoadIdentity();
    }
  }
};

}  // namespace

TEST(MatrixState, StartsAllZeroSoEveryPointMapsToTheOrigin) {
  // Look at the state in a freshly started copy of this program, whatever the
  // tests before this one left.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The check runs in a child process, whose only way to report is its exit code: 0 when
  // everything was zero, 1 otherwise.
  EXPECT_EXIT(
      {
        bool zero = true;
        double m[9];
        for (int mode : {0, 1}) {
          apMatrixMode(mode);
          apGetMatrix(m);
          for (double v : m) zero = zero && v == 0.0;
          // A zero matrix must give exactly 0. Dividing by a zero bottom row would give
          // no-numbers, which fail the comparison.
          const CGtPoint p = mapped(3, 4);
          zero = zero && p.x == 0.0 && p.y == 0.0;
        }
        std::exit(zero ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

// Two threads drawing at once (a thumbnail loader and the drawing preview) each keep their own
// matrices and stacks: what one loads, pushes and pops leaves the other's as it set them.
TEST_F(MatrixStack, EachThreadKeepsItsOwnMatricesAndStacks) {
  apMatrixMode(0);
  apTranslate(10, 20);
  apPushMatrix();
  apScale(2, 2);
  // The two promises make both threads' states exist at once: `set` tells that the other thread
  // has loaded and pushed, and `checked` holds back its pops until this thread has looked at its
  // own.
  std::promise<void> set;
  std::promise<void> checked;
  std::vector<CGtPoint> other;
  std::thread drawing([&] {
    // A new thread starts from zero matrices, as the process did.
    apMatrixMode(0);
    // Taken before the identity is loaded: the zero matrix sends (3, 4) to (0, 0).
    other.push_back(mapped(3, 4));
    apLoadIdentity();
    apTranslate(-5, -5);
    apPushMatrix();
    apPushMatrix();
    set.set_value();
    checked.get_future().wait();
    apPopMatrix();
    apPopMatrix();
    other.push_back(mapped(1, 1));
  });
  set.get_future().wait();
  // This thread's view matrix and stack are as it left them.
  expectPoint(mapped(1, 1), 12, 22);
  // The other thread has pushed twice by now. On a shared stack this pop would bring back its
  // translation by (-5, -5) instead of (10, 20).
  apPopMatrix();
  expectPoint(mapped(1, 1), 11, 21);
  // Its stack held one matrix only.
  apPopMatrix();
  expectPoint(mapped(1, 1), 11, 21);
  checked.set_value();
  // Join before the ASSERT below, which can return from the test: destroying a thread that is
  // still joinable ends the process. The join also makes `other` readable without a lock.
  drawing.join();
  ASSERT_EQ(other.size(), 2u);
  expectPoint(other[0], 0, 0);
  expectPoint(other[1], -4, -4);
  apLoadIdentity();
}

// Each call multiplies its matrix on the right, so the call made last acts on the point first.
// Translate then scale takes (1, 1) to (2, 2) and then (7, 2); the reverse order gives (6, 1) and
// then (12, 2). The turn about (10, 5) goes (1, 1), (-9, -4), (4, -9), (14, -4).
TEST_F(MatrixStack, TransformsComposeOnTheRight) {
  struct Case {
    const char* name;
    void (*compose)();
    double x, y;
  } cases[] = {
      {"translate then scale", [] { apTranslate(5, 0); apScale(2, 2); }, 7, 2},
      {"scale then translate", [] { apScale(2, 2); apTranslate(5, 0); }, 12, 2},
      {"quarter turn", [] { apRotate(std::numbers::pi / 2); }, -1, 1},
      {"turn about (10, 5)", [] { apTranslate(10, 5); apRotate(std::numbers::pi / 2); apTranslate(-10, -5); }, 14, -4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this each case would compose onto the matrix of the case before.
    apLoadIdentity();
    c.compose();
    expectPoint(mapped(1, 1), c.x, c.y);
  }
}

TEST_F(MatrixStack, PushAndPopRestoreEachModeOnItsOwnStack) {
  apMatrixMode(1);
  apTranslate(1, 2);
  apPushMatrix();
  apScale(10, 10);
  apMatrixMode(0);
  apTranslate(100, 0);
  apPushMatrix();
  apLoadIdentity();
  // Mode 0 pushed last, yet the pop under mode 1 must return mode 1's own matrix. A single shared
  // stack would hand back the translation by (100, 0) and map (1, 1) to (101, 1).
  apMatrixMode(1);
  expectPoint(mapped(1, 1), 11, 12);
  apPopMatrix();
  expectPoint(mapped(1, 1), 2, 3);
  apMatrixMode(0);
  expectPoint(mapped(0, 0), 0, 0);
  apPopMatrix();
  expectPoint(mapped(0, 0), 100, 0);
}

TEST_F(MatrixStack, ViewWithYFlippedAfterTheModelPlacement) {
  // A thumbnail of 200 x 100 pixels showing the model box (0, 0)-(20, 10), y up in the model.
  apMatrixMode(0);
  apLoadIdentity();
  // Together these give (x, y) -> (10x, 100 - 10y), so the model's y = 0 lands on the bottom pixel
  // row edge, 100.
  apTranslate(0, 100);
  apScale(10, -10);
  apMatrixMode(1);
  apLoadIdentity();
  apTranslate(5, 0);
  CGtPoint model, device;
  apCalc3x1(CGtPoint(1, 2), model);
  // A mapping applies one matrix only, so the mode has to change between the two steps: (1, 2)
  // moves to (6, 2) in the model and then to (60, 80) on the device.
  apMatrixMode(0);
  apCalc3x1(model, device);
  expectPoint(model, 6, 2);
  expectPoint(device, 60, 80);
  // Mode 0 is still selected, so these corners are taken as already placed in the model.
  expectPoint(mapped(0, 0), 0, 100);
  expectPoint(mapped(20, 10), 200, 0);
}

TEST_F(MatrixStack, ReverseInvertsEvenWithAZeroFirstPivot) {
  // The first pivot here is cos(pi / 2), about 6e-17 in doubles; the next test loads an exact 0.
  // Dividing by either without exchanging rows would ruin the inverse.
  apRotate(std::numbers::pi / 2);
  apTranslate(3, 4);
  expectPoint(mapped(1, 1), -5, 4);
  apReverse();
  expectPoint(mapped(-5, 4), 1, 1);
}

TEST_F(MatrixStack, ReverseOfARotationTurnsBack) {
  double m[9] = {0, 1, 0, -1, 0, 0, 0, 0, 1};  // quarter turn: first pivot 0
  apSetMatrix(m);
  apReverse();
  expectPoint(mapped(0, 1), 1, 0);
  // The rows are (0, 1) and (2, 0), whose inverse has rows (0, 0.5) and (1, 0). Stored by columns
  // that is 0, 1, 0.5, 0, written over the input.
  double n[4] = {0, 2, 1, 0};  // 2 x 2, column-major
  apReverse(2, n);
  EXPECT_DOUBLE_EQ(n[0], 0);
  EXPECT_DOUBLE_EQ(n[1], 1);
  EXPECT_DOUBLE_EQ(n[2], 0.5);
  EXPECT_DOUBLE_EQ(n[3], 0);
}

TEST_F(MatrixStack, SetMatrixGLDropsTheZRowAndColumn) {
  double gl[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  apSetMatrixGL(gl);
  double m[9];
  apGetMatrix(m);
  const double identity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(m[i], identity[i]) << i;
  // Column-major, so the translation (7, 8) sits at indices 12 and 13. The point (1, 1) scales to
  // (2, 3) and moves to (9, 11).
  double placed[16] = {2, 0, 0, 0, 0, 3, 0, 0, 0, 0, 1, 0, 7, 8, 0, 1};
  apSetMatrixGL(placed);
  expectPoint(mapped(1, 1), 9, 11);
}

TEST_F(MatrixStack, Calc3x3MultipliesColumnMajor) {
  const double a[9] = {1, 0, 0, 0, 1, 0, 5, 0, 1};  // translate (5, 0)
  const double b[9] = {2, 0, 0, 0, 2, 0, 0, 0, 1};  // scale 2
  double out[9];
  // The product is a times b, so b acts first: (1, 1) doubles to (2, 2) and moves to (7, 2). The
  // other order would give (12, 2).
  apCalc3x3(a, b, out);
  apSetMatrix(out);
  expectPoint(mapped(1, 1), 7, 2);
}

TEST_F(MatrixStack, RectangleMapsToTheBoxOfItsTurnedCorners) {
  apRotate(std::numbers::pi / 4);
  CGtRect box;
  // All four corners count. The turned square's opposite corners (0, 0) and (0, 2√2) alone would
  // span a box of no width; the other two reach out to -√2 and √2.
  apCalc3x1(CGtRect(0, 0, 2, 2), box);
  EXPECT_NEAR(box.left, -std::sqrt(2.0), 1e-9);
  EXPECT_NEAR(box.right, std::sqrt(2.0), 1e-9);
  EXPECT_NEAR(box.bottom, 0, 1e-9);
  EXPECT_NEAR(box.top, 2 * std::sqrt(2.0), 1e-9);
}

TEST(Rectangle, MeasuresAndHoldsItsEdges) {
  CGtRect r(0, 0, 10, 5);
  EXPECT_EQ(r.Width(), 10);
  EXPECT_EQ(r.Height(), 5);
  expectPoint(r.CenterPoint(), 5, 2.5);
  // Edges belong to the rectangle, so its own corner is inside while a point 0.001 beyond is not.
  CGtPoint corner(10, 5), outside(10.001, 5);
  EXPECT_EQ(r.PtInRect(corner), 1);
  EXPECT_EQ(r.PtInRect(outside), 0);
  r += CGtPoint(1, -1);
  EXPECT_EQ(r.left, 1);
  EXPECT_EQ(r.right, 11);
  EXPECT_EQ(r.bottom, -1);
  EXPECT_EQ(r.top, 4);
}

// The overlap takes the larger of the low edges and the smaller of the high ones, and is stored
// even when the result is 0. Rectangles that only touch leave one of no width; separate ones leave
// it inside out, with left 5 and right 1, so callers must look at the result first.
TEST(Rectangle, IntersectStoresTheOverlapAndTellsWhetherItHasAnInside) {
  struct Case {
    CGtRect a, b;
    int result;
    CGtRect overlap;
  } cases[] = {
      {{0, 0, 10, 10}, {5, 5, 20, 20}, 1, {5, 5, 10, 10}},
      {{0, 0, 10, 10}, {10, 0, 20, 10}, 0, {10, 0, 10, 10}},
      {{0, 0, 1, 1}, {5, 5, 6, 6}, 0, {5, 5, 1, 1}},
  };
  for (auto& c : cases) {
    CGtRect r;
    EXPECT_EQ(r.IntersectRect(c.a, c.b), c.result);
    EXPECT_EQ(r.left, c.overlap.left);
    EXPECT_EQ(r.bottom, c.overlap.bottom);
    EXPECT_EQ(r.right, c.overlap.right);
    EXPECT_EQ(r.top, c.overlap.top);
  }
}

// A no-number compares false with everything, so a plain less-than gives no consistent order once
// one is in the list. The expected order puts them after every number.
TEST(PointList, SortKeepsEveryPointAndPutsNoNumbersLast) {
  const double nan = std::nan("");
  struct Case {
    std::vector<double> keys;
    std::vector<double> sorted;
  };
  for (const Case& c : {Case{{0.5, nan, 0.2}, {0.2, 0.5, nan}}, Case{{nan, 0.9, nan, 0.1}, {0.1, 0.9, nan, nan}},
                        Case{{0.3, 0.3, 0.1, 0.2, 0.1}, {0.1, 0.1, 0.2, 0.3, 0.3}}}) {
    CGtUPointList list;
    for (double k : c.keys) list.AddTail(CGtUPoint(0, 0, 0, k));
    list.Sort(2);
    const auto got = points(list);
    ASSERT_EQ(got.size(), c.sorted.size());
    for (size_t i = 0; i < got.size(); ++i) {
      // A no-number is unequal even to itself, so it needs its own check.
      if (std::isnan(c.sorted[i])) {
        EXPECT_TRUE(std::isnan(got[i].u2)) << i;
      } else {
        EXPECT_EQ(got[i].u2, c.sorted[i]) << i;
      }
    }
  }
}

TEST(PointList, SortIsStableByTheChosenParameter) {
  CGtUPointList list;
  list.AddTail(CGtUPoint(1, 0, 0.7, 0.1));
  list.AddTail(CGtUPoint(2, 0, 0.2, 0.9));
  list.AddTail(CGtUPoint(3, 0, 0.2, 0.3));
  // Copied before the first sort, which reorders in place, so the second sort starts from the
  // order of adding.
  CGtUPointList bySecond(list);
  list.Sort(1);
  auto first = points(list);
  ASSERT_EQ(first.size(), 3u);
  // Sort(1) goes by u1. Points 2 and 3 tie at 0.2, and the one added later is expected first.
  EXPECT_EQ(first[0].x, 3);
  EXPECT_EQ(first[1].x, 2);
  EXPECT_EQ(first[2].x, 1);
  bySecond.Sort(2);
  auto second = points(bySecond);
  EXPECT_EQ(second[0].x, 1);
  EXPECT_EQ(second[1].x, 3);
  EXPECT_EQ(second[2].x, 2);
}

// Each flag bit picks a component to compare: 1 for x, 2 for y, 4 for u1. With flags 3 the second
// point, 5e-7 from the first, and the repeated origin go. With flags 0 nothing is compared, so
// every point matches the first and one remains.
TEST(PointList, AdjustRemovesLaterDuplicatesOnTheChosenComponents) {
  struct Case {
    unsigned long flags;
    std::vector<double> xs;
  } cases[] = {
      {3, {0, 1}},
      {1, {0, 1}},
      {4, {0}},
      {0, {0}},
  };
  for (const auto& c : cases) {
    CGtUPointList list;
    list.AddTail(CGtUPoint(0, 0));
    list.AddTail(CGtUPoint(0.0000005, 0));
    list.AddTail(CGtUPoint(1, 1));
    list.AddTail(CGtUPoint(0, 0));
    list.Adjust(c.flags);
    std::vector<double> xs;
    for (const auto& p : points(list)) xs.push_back(p.x);
    EXPECT_EQ(xs, c.xs) << "flags " << c.flags;
  }
}

// Long crossing lists (a ray over a loop of many edges) keep exactly the points that comparing each
// kept point with every later one keeps, whatever the spacing: chains of points each within the
// tolerance of the next, equal values on one component and not the other, no-numbers and infinities.
TEST(PointList, AdjustOfALongListKeepsWhatThePairwiseWalkKeeps) {
  // A point is compared with kept points only, not with dropped ones. In a chain 0, 0.9e-6, 1.8e-6
  // the second is dropped, but the third stays, as it is 1.8e-6 from the nearest kept point.
  const auto pairwise = [](std::vector<CGtUPoint> in, unsigned long flags) {
    const auto same = [](double a, double b) { return std::fabs(a - b) <= 1e-6; };
    std::vector<CGtUPoint> out;
    for (const CGtUPoint& p : in) {
      bool dropped = false;
      for (const CGtUPoint& k : out)
        dropped = dropped || ((!(flags & 1) || same(p.x, k.x)) && (!(flags & 2) || same(p.y, k.y)) &&
                              (!(flags & 4) || same(p.u1, k.u1)) && (!(flags & 8) || same(p.u2, k.u2)));
      if (!dropped) out.push_back(p);
    }
    return out;
  };
  // Infinity minus itself is no number, so an infinity matches nothing on a compared component,
  // not even its equal. Near 1e12 doubles lie about 1.2e-4 apart, so the fourth and fifth values
  // are neighbours yet outside the tolerance.
  const double odd[] = {NAN, HUGE_VAL, -HUGE_VAL, 1e12, 1e12 + 1e-4, 0.9999995e-6, -0.5e-6};
  unsigned seed = 12345;
  // A fixed seed and wrapping unsigned arithmetic repeat the same sequence each run. The lowest 8
  // bits are shifted out because they repeat with short periods.
  const auto next = [&seed] { return seed = seed * 1103515245u + 12345u, (seed >> 8) & 0xffff; };
  for (size_t length : {17u, 40u, 300u}) {
    for (int shape = 0; shape < 4; ++shape) {
      std::vector<CGtUPoint> in;
      for (size_t i = 0; i < length; ++i) {
        // 0: chains 0.9e-6 apart; 1: one x, y in clusters; 2: a small grid; 3: odd values mixed in.
        const double chain = static_cast<double>(next() % 40) * 0.9e-6;
        // The two calls may run in either order, so compilers may build different inputs. That
        // does no harm, as the list and the reference walk get the same points.
        const double cluster = static_cast<double>(next() % 5) + static_cast<double>(next() % 3) * 0.6e-6;
        const double x = shape == 0 ? chain : shape == 1 ? 2.5 : shape == 2 ? cluster : odd[next() % 7];
        const double y = shape == 1 ? cluster : shape == 3 && next() % 2 ? odd[next() % 7] : cluster;
        in.emplace_back(x, y, cluster, chain);
      }
      for (unsigned long flags = 0; flags < 16; ++flags) {
        // Adjust changes the list, so each set of flags starts from a fresh one.
        CGtUPointList list;
        for (const CGtUPoint& p : in) list.AddTail(p);
        list.Adjust(flags);
        const std::vector<CGtUPoint> want = pairwise(in, flags);
        const auto got = points(list);
        ASSERT_EQ(got.size(), want.size()) << "length " << length << " shape " << shape << " flags " << flags;
        for (size_t i = 0; i < want.size(); ++i) {
          // Comparing all four components in sequence also proves that the first point of each
          // group is kept, in its original order.
          const auto bits = [](const CGtUPoint& p) {
            return std::vector<double>{p.x, p.y, p.u1, p.u2};
          };
          const auto a = bits(got[i]), b = bits(want[i]);
          for (size_t c = 0; c < 4; ++c)
            EXPECT_TRUE(a[c] == b[c] || (std::isnan(a[c]) && std::isnan(b[c])))
                << "length " << length << " shape " << shape << " flags " << flags << " point " << i;
        }
      }
    }
  }
}

TEST(PointList, CopiesAreIndependentAndSwapExchangesParameters) {
  CGtUPointList a;
  a.AddTail(CGtUPoint(1, 2, 0.25, 0.75));
  CGtUPointList b;
  b.AddTail(CGtUPoint(9, 9));
  b = a;
  // GetHead gives access to the stored point itself, so the swap changes `a`. The copy must still
  // hold 0.25, and its former point (9, 9) must be gone.
  a.GetHead().Swap();
  EXPECT_EQ(b.GetCount(), 1);
  EXPECT_EQ(b.GetHead().u1, 0.25);
  EXPECT_EQ(a.GetHead().u1, 0.75);
  EXPECT_EQ(a.GetHead().u2, 0.25);
  EXPECT_EQ(a.GetHead().x, 1);
}

TEST_F(MatrixStack, PoppingAnEmptyStackKeepsTheMatrix) {
  for (int mode : {0, 1}) {
    apMatrixMode(mode);
    // Whatever earlier callers left, the stack is empty after this many pops.
    for (int i = 0; i < 1000; ++i) apPopMatrix();
    apLoadIdentity();
    // A translation, unlike the identity, shows whether the pop on the empty stack reset the
    // matrix: that would map the origin to (0, 0).
    apTranslate(3, 4);
    apPopMatrix();
    expectPoint(mapped(0, 0), 3, 4);
  }
  apMatrixMode(1);
}

TEST_F(MatrixStack, ToDeviceMapsAsTheModelAndThenTheViewMatrixToTheBit) {
  struct Case {
    const char* name;
    double view[4];   // rotate, scale x, scale y, translate x (then y 0.1 x)
    double model[4];
    CGtPoint point;
  };
  const Case cases[] = {
      {"identities", {0, 1, 1, 0}, {0, 1, 1, 0}, {1.5, -2.25}},
      {"thumbnail with y flipped", {0, 10, -10, 100}, {0, 1, 1, 5}, {1, 2}},
      {"turned both ways, thirds", {0.3, 1.0 / 3, 3, 7.1}, {-1.2, 0.7, 1.0 / 7, -3.3}, {1e6 / 3, -2.0 / 3}},
      {"far and huge", {2.0, 1e12, 1e-12, 1e15}, {0.5, 1e-8, 1e8, -1e9}, {1e17, -1e-17}},
  };
  // The point is scaled first, then turned, then moved, as each call composes on the right.
  const auto load = [](int mode, const double* t) {
    apMatrixMode(mode);
    apLoadIdentity();
    apTranslate(t[3], 0.1 * t[3]);
    apRotate(t[0]);
    apScale(t[1], t[2]);
  };
  for (const Case& c : cases) {
    load(0, c.view);
    // The model matrix is loaded second so that mode 1 is selected for the first mapping below.
    load(1, c.model);
    CGtPoint model, expected;
    apCalc3x1(c.point, model);
    apMatrixMode(0);
    apCalc3x1(model, expected);
    CGtPoint device;
    // Mode 0 is selected here, so the call has to go through the model matrix by itself.
    // Multiplying the two matrices together first could round differently from the two steps.
    apCalcToDevice(c.point, device);
    // Comparing bytes allows no tolerance and tells -0.0 from 0.0, which == would not.
    EXPECT_EQ(std::memcmp(&device.x, &expected.x, sizeof device.x), 0) << c.name << " x " << device.x;
    EXPECT_EQ(std::memcmp(&device.y, &expected.y, sizeof device.y), 0) << c.name << " y " << device.y;
    // Mode 1 is selected again: a mapping maps through the model matrix.
    CGtPoint again;
    apCalc3x1(c.point, again);
    EXPECT_EQ(std::memcmp(&again.x, &model.x, sizeof again.x), 0) << c.name;
  }
}
