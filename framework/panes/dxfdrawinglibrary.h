#pragma once
#include <memory>
#include <string>

#include <QImage>

#include "framework/panes/latelibrary.h"

namespace veltro {

// The DXF reader of the drawing model (GtDxfIO.so, in the program's folder above EXTENSION),
// which reads a drawing once and draws it fitted into a picture of any size, as it draws the
// thumbnails.
class DxfDrawingLibrary : public LateLibrary {
public:
    // A drawing read from its file, released when it goes.
    class Drawing {
    public:
        ~Drawing();
        Drawing(const Drawing&) = delete;
        Drawing& operator=(const Drawing&) = delete;

        // The drawing fitted into width x height on black; null when the picture cannot be made.
        QImage draw(int width, int height) const;

    private:
        friend class DxfDrawingLibrary;
        Drawing(const DxfDrawingLibrary& library, void* handle);

        const DxfDrawingLibrary& m_library;
        void* m_handle;
    };

    explicit DxfDrawingLibrary(std::string file);

    static DxfDrawingLibrary& beside();

    // The drawing of `path`; null when the file cannot be read as a drawing (the thread's last
    // error then tells why: ERROR_NOT_SUPPORTED for a DWG or binary DXF file) or the library
    // cannot be loaded.
    std::unique_ptr<Drawing> read(const std::string& path);
};

}  // namespace veltro
