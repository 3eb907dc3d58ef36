#pragma once
// The exports of the DXF import library: reading a drawing file into a workspace and rendering
// one as a thumbnail for the file lists.

#include "platform/mfc/gdi.h"

class CGtWorkspace;

extern "C" {
// Fills `workspace` from the DXF file `path`, discarding what it held; 1 when the file was read,
// 0 when it could not be opened or is no drawing this library reads (a DWG or binary DXF file:
// the reason goes to standard error). A drawing whose inserts show more than one import converts
// is read as far as it fits, with ERROR_MORE_DATA and the reason as the last error.
int GtReadDxf(const char* path, CGtWorkspace* workspace);
// A cx x cy bitmap of the drawing in `path` on black, owned by the caller; null when the file
// cannot be read or the bitmap cannot be made.
HBITMAP CreateFileToBitmap(const char* path, HPALETTE palette, int cx, int cy);
}
