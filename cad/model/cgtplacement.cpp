/*
 * Puts a block's placement on the model matrix at construction and takes it off at destruction.
 */
#include "cad/model/cgtplacement.h"

#include "cad/model/apmatrix.h"

CGtPlacement::CGtPlacement(const CGtPoint& point, double rotate, double scaleX, double scaleY) {
  apMatrixMode(1);
  apPushMatrix();
  apTranslate(point.x, point.y);
  apRotate(rotate);
  apScale(scaleX, scaleY);
}

CGtPlacement::~CGtPlacement() {
  apMatrixMode(1);
  apPopMatrix();
}
