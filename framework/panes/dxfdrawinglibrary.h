#pragma once
#include <string>

#include <QImage>

#include "framework/panes/latelibrary.h"

namespace veltro {

// The DXF reader of the drawing model (GtDxfIO.so, in the program's folder
// above EXTENSION), which draws a drawing fitted into a picture of a given
// size, as it does for the thumbnails.
class DxfDrawingLibrary : public LateLibrary {
public:
    explicit DxfDrawingLibrary(std::string file);

    static DxfDrawingLibrary& beside();

    // The drawing of `path` fitted into width x height on black; a null
    // image when the file cannot be read as a drawing (the thread's last
    // error then tells why: ERROR_NOT_SUPPORTED for a DWG or binary DXF file)
    // or the library cannot be loaded.
    QImage draw(const std::string& path, int width, int height);
};

}  // namespace veltro
