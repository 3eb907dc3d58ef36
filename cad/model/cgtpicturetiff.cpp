#include "cad/model/cgtpicturetiff.h"

// The extent comes with a loaded image, and none is ever loaded.
int CGtPictureTiff::GetRect(CGtRect&) const { return 0; }

CGtElement* CGtPictureTiff::Copy(double, double) const { return new CGtPictureTiff(*this); }

void CGtPictureTiff::OnPrint(CDC*, const CGtLineType*) const {}

int CGtPictureTiff::LoadPicture() { return 1; }
