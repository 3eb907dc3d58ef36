/*
 * Keeps two current matrices per thread, with a stack for each, and maps points and boxes through
 * them. The selected mode decides which matrix and stack a call touches, so callers set the mode
 * before they compose, push or pop. The composing calls build a small matrix and multiply it in on
 * the right, and the mapping calls read the result. A pop has to run in the mode of its push, or
 * it restores the other matrix.
 */
#include "cad/model/apmatrix.h"

#include <array>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

using Matrix = std::array<double, 9>;

struct MatrixState {
  int mode = 0;
  Matrix matrix[2] = {};
  std::vector<Matrix> stack[2];
};

// Each thread draws with its own: the thumbnail loaders and the drawing preview draw at once.
MatrixState& state() {
  thread_local MatrixState s;
  return s;
}

// The reference belongs to the mode at the time of the call; a later apMatrixMode does not
// redirect it.
Matrix& current() { return state().matrix[state().mode]; }

// The product is written into the current matrix, so the left factor has to be a copy. Translate
// by (10, 0) and then scale by 2: the point (1, 0) is doubled first and lands on (12, 0).
void multiplyRight(const Matrix& t) {
  Matrix copy = current();
  apCalc3x3(copy.data(), t.data(), current().data());
}

Matrix identity() { return Matrix{1, 0, 0, 0, 1, 0, 0, 0, 1}; }

}  // namespace

void apMatrixMode(int mode) { state().mode = mode; }

void apLoadIdentity() { current() = identity(); }

void apTranslate(double tx, double ty) {
  Matrix t = identity();
  t[6] = tx;
  t[7] = ty;
  multiplyRight(t);
}

void apRotate(double angle) {
  Matrix t = identity();
  t[0] = std::cos(angle);
  t[1] = std::sin(angle);
  t[3] = -std::sin(angle);
  t[4] = std::cos(angle);
  multiplyRight(t);
}

void apScale(double sx, double sy) {
  Matrix t = identity();
  t[0] = sx;
  t[4] = sy;
  multiplyRight(t);
}

void apGetMatrix(double* out) { std::memcpy(out, current().data(), sizeof(Matrix)); }

void apSetMatrix(double* in) { std::memcpy(current().data(), in, sizeof(Matrix)); }

void apSetMatrixGL(double* gl) {
  // Drops the z row and z column of the 4 x 4: 0, 1, 3 and 4, 5, 7 are the x and y columns, and
  // 12, 13, 15 the translation.
  static const int taken[9] = {0, 1, 3, 4, 5, 7, 12, 13, 15};
  for (int i = 0; i < 9; ++i) current()[static_cast<size_t>(i)] = gl[taken[i]];
}

void apReverse() { apReverse(3, current().data()); }

void apReverse(int n, double* m) {
  // The matrix beside an identity, n rows of 2n values.
  const int width = 2 * n;
  std::vector<double> work(static_cast<size_t>(n * width), 0.0);
  auto at = [&](int row, int column) -> double& { return work[static_cast<size_t>(row * width + column)]; };
  // Column-major storage: m[column * n + row].
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) at(r, c) = m[c * n + r];
    at(r, n + r) = 1.0;
  }
  for (int k = 0; k < n; ++k) {
    // Looks for a usable pivot from row k downward, since the rows above are already reduced. The
    // first swap makes the pivot large enough and so ends the loop.
    for (int r = k; std::fabs(at(k, k)) < 1e-10 && r < n; ++r) {
      if (std::fabs(at(r, k)) > 1e-10) {
        for (int c = 0; c < width; ++c) std::swap(at(k, c), at(r, c));
      }
    }
    // Copied first, because the loop turns at(k, k) itself into 1; `factor` below is copied for
    // the same reason.
    const double pivot = at(k, k);
    for (int c = 0; c < width; ++c) at(k, c) /= pivot;
    for (int r = 0; r < n; ++r) {
      if (r == k) continue;
      const double factor = at(r, k);
      for (int c = 0; c < width; ++c) at(r, c) -= factor * at(k, c);
    }
  }
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) m[c * n + r] = at(r, n + c);
  }
}

// Writes a times b, so b acts first on a point. `out` must not overlap a or b, which are still
// read after the first value is stored.
void apCalc3x3(const double* a, const double* b, double* out) {
  for (int c = 0; c < 3; ++c) {
    for (int r = 0; r < 3; ++r) {
      double sum = 0;
      for (int k = 0; k < 3; ++k) sum += a[3 * k + r] * b[3 * c + k];
      out[3 * c + r] = sum;
    }
  }
}

void apCalc3x1(const double* in, double* out) {
  const Matrix& m = current();
  out[0] = m[0] * in[0] + m[3] * in[1] + m[6];
  out[1] = m[1] * in[0] + m[4] * in[1] + m[7];
}

void apCalc3x1(const CGtPoint& in, CGtPoint& out) {
  const Matrix& m = current();
  out.x = m[0] * in.x + m[3] * in.y + m[6];
  out.y = m[1] * in.x + m[4] * in.y + m[7];
}

void apCalcToDevice(const CGtPoint& in, CGtPoint& out) {
  MatrixState& s = state();
  s.mode = 1;
  const Matrix& m = s.matrix[1];
  const Matrix& v = s.matrix[0];
  // The point between the two matrices is held apart, so `in` and `out` may be the same point
  // here.
  const CGtPoint model(m[0] * in.x + m[3] * in.y + m[6], m[1] * in.x + m[4] * in.y + m[7]);
  out.x = v[0] * model.x + v[3] * model.y + v[6];
  out.y = v[1] * model.x + v[4] * model.y + v[7];
}

void apCalc3x1(const CGtRect& in, CGtRect& out) {
  // A turned box needs all four corners: two opposite ones of a square turned by 45 degrees can
  // fall on one vertical line and give no width.
  const CGtPoint corners[4] = {{in.left, in.bottom}, {in.left, in.top}, {in.right, in.top}, {in.right, in.bottom}};
  for (int i = 0; i < 4; ++i) {
    CGtPoint mapped;
    apCalc3x1(corners[i], mapped);
    if (i == 0) {
      out = CGtRect(mapped);
    } else {
      out.Widen(mapped);
    }
  }
}

void apPushMatrix() { state().stack[state().mode].push_back(current()); }

void apPopMatrix() {
  auto& stack = state().stack[state().mode];
  // An unbalanced pop keeps the current matrix rather than read past the stack.
  if (stack.empty()) return;
  current() = stack.back();
  stack.pop_back();
}

void CGtPointMapper::Map(CGtPoint& p) const {
  // Without the copy, y would be computed from the x already overwritten.
  const CGtPoint in(p);
  apCalc3x1(in, p);
}
