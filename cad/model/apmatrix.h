#pragma once
// The thread's pair of 3 x 3 matrices through which elements place and show their points:
// mode 0 the view (model millimetres to device pixels), mode 1 the model (object placement), each
// with its own stack. Matrices are column-major: x' = m[0]x + m[3]y + m[6], y' = m[1]x + m[4]y + m[7].
// Both start all zero in each thread; a caller loads a matrix before the first transform.

#include "cad/model/cgtrect.h"

void apMatrixMode(int mode);
void apLoadIdentity();
// Each multiplies the current matrix on the right: the transform given last acts first.
void apTranslate(double tx, double ty);
void apRotate(double angle);  // radians, counter-clockwise
void apScale(double sx, double sy);
void apGetMatrix(double* out);
void apSetMatrix(double* in);
// Takes the x/y part of a 4 x 4 matrix in OpenGL order.
void apSetMatrixGL(double* gl);
void apReverse();
// Inverts the n x n matrix `m` in place (Gauss-Jordan; a singular matrix gives unusable values).
void apReverse(int n, double* m);
void apCalc3x3(const double* a, const double* b, double* out);
// Maps through the current matrix; input and output are distinct.
void apCalc3x1(const double* in, double* out);
void apCalc3x1(const CGtPoint& in, CGtPoint& out);
// The bounding box of the four mapped corners.
void apCalc3x1(const CGtRect& in, CGtRect& out);
// Maps through the model matrix and then the view matrix, as apCalc3x1 in mode 1 and then in
// mode 0 does, and leaves mode 1 selected.
void apCalcToDevice(const CGtPoint& in, CGtPoint& out);
void apPushMatrix();
// On an empty stack the current matrix stays.
void apPopMatrix();

// Saves the current matrix of the current mode and puts it back when it goes.
class CGtMatrixGuard {
 public:
  CGtMatrixGuard() { apPushMatrix(); }
  ~CGtMatrixGuard() { apPopMatrix(); }
  CGtMatrixGuard(const CGtMatrixGuard&) = delete;
  CGtMatrixGuard& operator=(const CGtMatrixGuard&) = delete;
};

// A transform of points in place: the current matrix is saved and set to the identity, the caller
// composes the transform with the ap functions, and Map applies it; the matrix comes back at the end.
class CGtPointMapper {
 public:
  CGtPointMapper() { apLoadIdentity(); }
  void Map(CGtPoint& p) const;

 private:
  CGtMatrixGuard guard_;
};
