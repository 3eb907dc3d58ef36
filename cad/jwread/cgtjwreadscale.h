#pragma once
// The coordinate factor of a drawing and the CAD core's scale numbers of its 16 layer groups,
// computed once per group for the life of the reader.

class CGtJwReadScale {
 public:
  CGtJwReadScale() {
    for (short& n : m_scaleNo) n = -1;
  }

  // The core's scale number of a group whose file scale is `value`.
  short ScaleNumber(int group, double value);
  // numerator:denominator of a file scale, rounded as the drawing's scale list is.
  static void Ratio(double value, double& numerator, double& denominator);

  double m_factor = 1.0;
  short m_scaleNo[16];
};
