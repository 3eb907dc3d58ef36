#pragma once
// Fills a workspace from a DXF drawing already read: the lookup block of the layers, the line
// types, layers, colours and fonts, then the elements of model space and paper space.

#include "cad/dxfio/dxfdrawing.h"

class CGtWorkspace;

void GtImportDrawing(const gtdxf::Drawing& drawing, CGtWorkspace& workspace);
