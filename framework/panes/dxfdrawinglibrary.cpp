/*
 * Binds the C entry points of the DXF reader library to C++ objects: read() opens a drawing, and
 * the returned Drawing passes its handle back for rendering and closes it when destroyed. A
 * Drawing refers to its library, so the library must outlive it.
 */
#include "framework/panes/dxfdrawinglibrary.h"

#include <utility>

#include "platform/mfc/cgdiobject.h"
#include "platform/mfc/gdi.h"
#include "platform/win/error.h"

namespace veltro {

namespace {

using OpenDrawingEntry = void* (*)(const char* path);
using DrawDrawingEntry = HBITMAP (*)(void* drawing, int cx, int cy);
using CloseDrawingEntry = void (*)(void* drawing);
// The values index the entry names given to the constructor, so both must keep the same order.
enum DxfEntry : std::size_t { DXF_OPEN, DXF_DRAW, DXF_CLOSE };

}  // namespace

DxfDrawingLibrary::DxfDrawingLibrary(std::string file)
    : LateLibrary(std::move(file), {"GtOpenDrawing", "GtDrawDrawing", "GtCloseDrawing"})
{
}

DxfDrawingLibrary& DxfDrawingLibrary::beside()
{
    static DxfDrawingLibrary library(besideThisLibrary("GtDxfIO.so", 1));
    return library;
}

std::unique_ptr<DxfDrawingLibrary::Drawing> DxfDrawingLibrary::read(const std::string& path)
{
    if (!load())
        return nullptr;
    ::SetLastError(0);
    // With the last error cleared just before, a code found after a null handle stems from this
    // attempt.
    void* handle = reinterpret_cast<OpenDrawingEntry>(entry(DXF_OPEN))(path.c_str());
    if (!handle)
        return nullptr;
    return std::unique_ptr<Drawing>(new Drawing(*this, handle));
}

DxfDrawingLibrary::Drawing::Drawing(const DxfDrawingLibrary& library, void* handle)
    : m_library(library), m_handle(handle)
{
}

DxfDrawingLibrary::Drawing::~Drawing()
{
    reinterpret_cast<CloseDrawingEntry>(m_library.entry(DXF_CLOSE))(m_handle);
}

QImage DxfDrawingLibrary::Drawing::draw(int width, int height) const
{
    HBITMAP bitmap = reinterpret_cast<DrawDrawingEntry>(m_library.entry(DXF_DRAW))(m_handle, width, height);
    if (!bitmap)
        return {};
    // The copy owns its pixels and so survives the deletion of the bitmap.
    QImage image = bitmap->image.copy();
    ::DeleteObject(bitmap);
    return image;
}

}  // namespace veltro
