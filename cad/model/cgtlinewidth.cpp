/*
 * Stores a millimetre width and converts it to device pixels.
 */
#include "cad/model/cgtlinewidth.h"

#include "cad/model/gtcurve.h"
#include "platform/mfc/cdc.h"

CGtLineWidth::CGtLineWidth(long id, double width) : id_(id), width_(width) { SetType(GT_LINEWIDTH); }

CGtObject* CGtLineWidth::CreateObject() const { return new CGtLineWidth(*this); }

int CGtLineWidth::GetLineWidth(CDC* dc) const {
  // At 96 pixels per inch, a width of 1.0 gives 3.78, so 3.
  return gtcurve::DeviceInt(width_ * dc->GetDeviceCaps(LOGPIXELSX) * 0.03937007874015748);
}
