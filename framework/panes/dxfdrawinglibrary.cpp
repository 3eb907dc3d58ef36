#include "framework/panes/dxfdrawinglibrary.h"

#include <utility>

#include "platform/mfc/cgdiobject.h"
#include "platform/mfc/gdi.h"
#include "platform/win/error.h"

namespace veltro {

namespace {

using CreateFileToBitmapEntry = HBITMAP (*)(const char* path, HPALETTE palette, int cx, int cy);

}  // namespace

DxfDrawingLibrary::DxfDrawingLibrary(std::string file) : LateLibrary(std::move(file), "CreateFileToBitmap") {}

DxfDrawingLibrary& DxfDrawingLibrary::beside()
{
    static DxfDrawingLibrary library(besideThisLibrary("GtDxfIO.so", 1));
    return library;
}

QImage DxfDrawingLibrary::draw(const std::string& path, int width, int height)
{
    if (!load())
        return {};
    ::SetLastError(0);
    HBITMAP bitmap = reinterpret_cast<CreateFileToBitmapEntry>(entry())(path.c_str(), nullptr, width, height);
    if (!bitmap)
        return {};
    const DWORD reason = ::GetLastError();
    QImage image = bitmap->image.copy();
    ::DeleteObject(bitmap);
    ::SetLastError(reason);
    return image;
}

}  // namespace veltro
