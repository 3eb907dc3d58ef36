#include "cad/dxfio/gtreaddxf.h"

#include "cad/model/apmatrix.h"
#include "cad/model/cgtrect.h"
#include "cad/model/cgtworkspace.h"
#include "platform/mfc/cdc.h"
#include "platform/win/error.h"

#include <cmath>
#include <memory>
#include <string>

namespace {

// The scale that fits `size` pixels at `dpi` over `length` millimetres; none for an empty extent.
double fit(int size, int dpi, double length) {
  const double s = size * 25.4 / dpi / length;
  return std::isfinite(s) && s > 0 ? s : 0;
}

}  // namespace

extern "C" void* GtOpenDrawing(const char* path) {
  auto workspace = std::make_unique<CGtWorkspace>();
  apMatrixMode(1);
  apLoadIdentity();
  if (!GtReadDxf(path, workspace.get())) return nullptr;
  return workspace.release();
}

extern "C" void GtCloseDrawing(void* drawing) { delete static_cast<CGtWorkspace*>(drawing); }

extern "C" HBITMAP GtDrawDrawing(void* drawing, int cx, int cy) {
  auto* workspace = static_cast<CGtWorkspace*>(drawing);
  if (!workspace) return nullptr;
  // The screen here always has true colour, so no palette is selected.
  CClientDC screen(nullptr);
  CBitmap bitmap;
  CDC memory;
  if (cx <= 0 || cy <= 0 || !bitmap.CreateCompatibleBitmap(&screen, cx, cy) || !memory.CreateCompatibleDC(&screen)) {
    return nullptr;
  }
  CBitmap* previous = memory.SelectObject(&bitmap);
  const CGtRect rect = workspace->GetRect();
  const CGtPoint c = rect.CenterPoint();
  const int dpiX = screen.GetDeviceCaps(LOGPIXELSX), dpiY = screen.GetDeviceCaps(LOGPIXELSY);
  const double sx = fit(cx, dpiX, rect.Width()), sy = fit(cy, dpiY, rect.Height());
  // A drawing without width or height is fitted by its other side; a single point by neither.
  double s = sx == 0 ? sy : sy == 0 ? sx : std::min(sx, sy);
  if (s == 0) s = 1;
  s *= 0.95;
  apMatrixMode(1);
  apLoadIdentity();
  apMatrixMode(0);
  apPushMatrix();
  apLoadIdentity();
  apTranslate(cx * 0.5 - dpiX * c.x * s * 0.03937007874015748, s * dpiY * c.y * 0.03937007874015748 + cy * 0.5);
  apScale(dpiX * s * 0.03937007874015748, -(s * dpiY * 0.03937007874015748));
  apMatrixMode(1);
  workspace->SetBackColor(0, 1);
  workspace->OnDraw(&memory);
  apMatrixMode(0);
  apPopMatrix();
  apMatrixMode(1);
  memory.SelectObject(previous);
  return static_cast<HBITMAP>(bitmap.Detach());
}

extern "C" HBITMAP CreateFileToBitmap(const char* path, HPALETTE, int cx, int cy) {
  void* drawing = GtOpenDrawing(path);
  if (!drawing) return nullptr;
  // What the read left to say (a drawing read in part) outlasts the drawing.
  const DWORD reason = GetLastError();
  const std::string detail = pelna::lastErrorDetail();
  HBITMAP bitmap = GtDrawDrawing(drawing, cx, cy);
  GtCloseDrawing(drawing);
  pelna::setLastError(reason, detail);
  return bitmap;
}
