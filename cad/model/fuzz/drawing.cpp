// A drawing built from fuzzed element parameters (drawingbuilder.h). The drawing is copied and
// undone, each model checked by its digest (drawingdigest.h), and the copy drawn, printed,
// measured, hit-tested and intersected; nothing may crash, hang or grow without bound.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include <QGuiApplication>

#include "cad/model/apmatrix.h"
#include "cad/model/fuzz/drawingbuilder.h"
#include "cad/model/fuzz/drawingdigest.h"
#include "fuzz/fuzzwarmup.h"
#include "platform/mfc/cdc.h"
#include "fuzz/fuzzreached.h"

namespace {

using drawingfuzz::Builder;
using drawingfuzz::DrawingDigest;
using drawingfuzz::Input;

// A memory device context with a bitmap selected.
struct Canvas {
  Canvas() {
    bitmap.CreateBitmap(48, 48, 1, 32, nullptr);
    dc.CreateCompatibleDC(nullptr);
    dc.SelectObject(&bitmap);
  }
  CBitmap bitmap;
  CDC dc;
};

// Everything a viewer and an editor ask of a drawing.
void Use(Input& in, CGtWorkspace& ws) {
  apMatrixMode(0);
  apLoadIdentity();
  const double dx = in.Value();
  apTranslate(dx, in.Value());
  const double scale = in.Value();
  apScale(scale, in.Flag() ? -scale : scale);
  apMatrixMode(1);
  apLoadIdentity();
  {
    Canvas canvas;
    ws.OnDraw(&canvas.dc);
    ws.OnPrint(&canvas.dc);
    CGtBorrowedBlock hits;
    CRect pixels;
    pixels.left = in.Pick(48);
    pixels.top = in.Pick(48);
    pixels.right = in.Pick(48);
    pixels.bottom = in.Pick(48);
    ws.Selection(&canvas.dc, pixels, hits);
    ws.Selection(&canvas.dc, in.Rect(), hits);
  }
  ws.GetRect();
  std::vector<CGtElement*> elements;
  for (POSITION p = ws.GetFirstElementPosition(); p && elements.size() < 12;) elements.push_back(ws.GetNextElement(p));
  // Only a chain cuts another element; every other kind hands back a whole copy of it, the same
  // whichever kind asks, so the first of them cuts for all (a hatch's copy holds its pattern).
  const CGtElement* whole = nullptr;
  for (const CGtElement* a : elements) {
    if (a->GetType() != GT_POLYLINE) {
      whole = a;
      break;
    }
  }
  for (CGtElement* a : elements) {
    ws.GetElementRect(a);
    CGtPoint p;
    a->GetUPoint(0.5, p);
    a->GetLPoint(1.0, p);
    a->GetLength();
    CGtPointList vertices;
    a->GetVertex(0.5, vertices);
    std::unique_ptr<CGtElement> piece(a->Copy(0.25, 0.75));
    for (CGtElement* b : elements) {
      CGtUPointList crossings;
      const int flags = in.Pick(4);
      a->Intersection(b, crossings, flags | (in.Pick(4) << 16));
      if (a->GetType() != GT_POLYLINE && a != whole) continue;
      CGtBlock cuts;
      a->Cut(b, cuts);
    }
  }
}

// A model that should equal another and does not: the copy or the undo is wrong.
void Differs(const char* what) {
  std::fprintf(stderr, "drawing fuzz: %s\n", what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzReaderRan();
  // The matrices are the process's: each input starts from the same ones, so that what it does
  // does not depend on the input before it and a finding replays alone.
  apMatrixMode(1);
  apLoadIdentity();
  apMatrixMode(0);
  apLoadIdentity();
  Input in(data, size);
  auto ws = std::make_unique<CGtWorkspace>();
  Builder(in, *ws).Run();
  const uint64_t built = DrawingDigest(*ws).Value();
  // The copy is an equal model: the readers run once, over it, and the digests stand for their
  // runs over the drawing and its undone state.
  auto copy = std::make_unique<CGtWorkspace>(*ws);
  if (DrawingDigest(*copy).Value() != built) Differs("the copy differs from its drawing");
  for (int i = 0; i < 8 && ws->GetTransactionCount() > 0; ++i) ws->Undo();
  // A step undone leaves the drawing as it was before the step: here the deletion of the last
  // element and the addition of a line.
  const uint64_t before = DrawingDigest(*ws).Value();
  CGtElement* last = nullptr;
  for (POSITION p = ws->GetFirstElementPosition(); p;) last = ws->GetNextElement(p);
  ws->PushNullTransaction();
  if (last) ws->DeleteElement(last, 1);
  ws->AddElement(new CGtLine(CGtPoint(0, 0), CGtPoint(1, 1)), 1);
  ws->Undo();
  if (DrawingDigest(*ws).Value() != before) Differs("an undone step left the drawing otherwise");
  ws.reset();
  // The copy must not need, or share anything with, the drawing it came from.
  if (DrawingDigest(*copy).Value() != built) Differs("the copy changed with its drawing's undo and deletion");
  Use(in, *copy);
  return 0;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Text is laid out with the fonts of the GUI layer; no display is needed.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  static int argc = 1;
  static char name[] = "drawing";
  static char* argv[] = {name, nullptr};
  // Kept for the whole run, as the importer's application is.
  static QGuiApplication* app = new QGuiApplication(argc, argv);
  (void)app;
  fuzzWarmUp(PELNA_FUZZ_CORPUS, LLVMFuzzerTestOneInput);
  return 0;
}
