#pragma once
// The exports of the DXF import library: reading a drawing file into a workspace, rendering one
// as a thumbnail for the file lists, and a drawing read once and drawn at any size for a view.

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
// The drawing of `path` read once, to be drawn at any size with GtDrawDrawing and released with
// GtCloseDrawing; null when the file cannot be read, the last error as GtReadDxf leaves it (a
// drawing read only in part is given, with ERROR_MORE_DATA).
void* GtOpenDrawing(const char* path);
// A cx x cy bitmap of the opened drawing fitted on black, as CreateFileToBitmap draws it, owned by
// the caller; null when the bitmap cannot be made.
HBITMAP GtDrawDrawing(void* drawing, int cx, int cy);
void GtCloseDrawing(void* drawing);
}
