#pragma once
// Fills a workspace from a DXF drawing already read: the lookup block of the layers, the line
// types, layers, colours and fonts, then the elements of model space and paper space.

#include "cad/dxfio/dxfdrawing.h"

class CGtWorkspace;

// False when the drawing was cut: its inserts show more than one import converts.
bool GtImportDrawing(const gtdxf::Drawing& drawing, CGtWorkspace& workspace);
