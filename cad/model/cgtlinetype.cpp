/*
 * Builds a line type from its identity and pitch table, and clones it by plain copy construction.
 */
#include "cad/model/cgtlinetype.h"

CGtLineType::CGtLineType(long id, const char* name, int segment, const double* pitches)
    : id_(id), name_(name), segment_(segment) {
  SetType(GT_LINETYPE);
  for (int i = 0; i < kPitches; ++i) pitch_[i] = pitches ? pitches[i] : 0.0;
}

CGtObject* CGtLineType::CreateObject() const { return new CGtLineType(*this); }
