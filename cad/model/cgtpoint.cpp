/*
 * Swaps a crossing's two parameters in place, leaving its coordinates untouched.
 */
#include "cad/model/cgtpoint.h"

#include <utility>

void CGtUPoint::Swap() { std::swap(u1, u2); }
