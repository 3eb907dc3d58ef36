// A DXF file of any bytes, read and converted into a workspace as an import does, then measured,
// drawn and copied; nothing may crash, hang or grow without bound.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <QGuiApplication>

#include "cad/dxfio/cgtdxfimport.h"
#include "cad/dxfio/dxfdrawing.h"
#include "cad/model/apmatrix.h"
#include "cad/model/cgtworkspace.h"
#include "fuzz/fuzzwarmup.h"
#include "platform/mfc/cdc.h"
#include "fuzz/fuzzreached.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzReaderRan();
  gtdxf::Drawing::Status status;
  std::string message;
  const auto drawing =
      gtdxf::Drawing::Parse(std::string_view(reinterpret_cast<const char*>(data), size), status, message);
  if (!drawing) return 0;
  CGtWorkspace ws;
  GtImportDrawing(*drawing, ws);
  for (int mode : {0, 1}) {
    apMatrixMode(mode);
    apLoadIdentity();
  }
  const CGtRect extent = ws.GetRect();
  const double w = extent.Width(), h = extent.Height();
  apMatrixMode(0);
  const double s = w > 0 && h > 0 ? 40.0 / std::max(w, h) : 1.0;
  apTranslate(4, 44);
  apScale(s, -s);
  apTranslate(-extent.left, -extent.bottom);
  apMatrixMode(1);
  CBitmap bitmap;
  bitmap.CreateBitmap(48, 48, 1, 32, nullptr);
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  dc.SelectObject(&bitmap);
  ws.OnDraw(&dc);
  CGtWorkspace copy(ws);
  copy.Undo();
  return 0;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  static int argc = 1;
  static char name[] = "dxf";
  static char* argv[] = {name, nullptr};
  // Kept for the whole run, as the importer's application is.
  static QGuiApplication* app = new QGuiApplication(argc, argv);
  (void)app;
  fuzzWarmUp(PELNA_FUZZ_CORPUS, LLVMFuzzerTestOneInput);
  return 0;
}
