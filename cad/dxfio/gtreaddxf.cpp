/*
 * Fills a workspace from a DXF drawing by parsing the file and then converting its tables and
 * entities. GtReadDxf empties the workspace, opens the drawing and hands it to GtImportDrawing,
 * which equally takes a drawing parsed from memory. There the line types, layers, colours and
 * fonts go in before the converter walks the entities, because entities refer to table entries by
 * handle. Table names pass through the drawing's ToUtf8 on the way.
 */
#include "cad/dxfio/gtreaddxf.h"

#include "cad/dxfio/cgtdxfconverter.h"
#include "cad/dxfio/cgtdxfimport.h"
#include "cad/dxfio/dxfdrawing.h"
#include "cad/model/cgtblock.h"
#include "cad/model/cgtcolor.h"
#include "cad/model/cgtfont.h"
#include "cad/model/cgtlayer.h"
#include "cad/model/cgtline.h"
#include "cad/model/cgtlinetype.h"
#include "cad/model/cgtpolyline.h"
#include "cad/model/cgtworkspace.h"
#include "platform/win/error.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace {

// Indexes 1 to 7 are the primaries, 10 to 249 are 24 hues of ten shades, and 250 to 255 are greys
// from 36 to 218. Indexes 0, 8 and 9 get no entry.
void addColors(CGtWorkspace& ws) {
  static const int primaries[7][3] = {{255, 0, 0},   {255, 255, 0}, {0, 255, 0},    {0, 255, 255},
                                      {0, 0, 255},   {255, 0, 255}, {255, 255, 255}};
  for (int i = 0; i < 7; ++i) ws.AddColor(CGtColor(i + 1, "", primaries[i][0], primaries[i][1], primaries[i][2]), 0);
  static const int hues[24][3] = {{255, 0, 0},   {255, 63, 0},  {255, 127, 0}, {255, 191, 0}, {255, 255, 0},
                                  {191, 255, 0}, {127, 255, 0}, {63, 255, 0},  {0, 255, 0},   {0, 255, 63},
                                  {0, 255, 127}, {0, 255, 191}, {0, 255, 255}, {0, 191, 255}, {0, 127, 255},
                                  {0, 63, 255},  {0, 0, 255},   {63, 0, 255},  {127, 0, 255}, {191, 0, 255},
                                  {255, 0, 255}, {255, 0, 191}, {255, 0, 127}, {255, 0, 63}};
  for (int h = 0; h < 24; ++h) {
    for (int s = 0; s < 10; ++s) {
      int c[3];
      // Shade s mixes s tenths of white into the hue. The two terms are truncated separately, so
      // index 11 gets 25 + 229 = 254 in red and 25 in green and blue.
      for (int k = 0; k < 3; ++k) c[k] = 255 * s / 10 + hues[h][k] * (10 - s) / 10;
      ws.AddColor(CGtColor(10 + 10 * h + s, "", c[0], c[1], c[2]), 0);
    }
  }
  for (int i = 0; i < 6; ++i) {
    const int grey = i % 2 == 0 ? 36 + 73 * (i / 2) : 72 + 73 * (i / 2);
    ws.AddColor(CGtColor(250 + i, "", grey, grey, grey), 0);
  }
}

// A TrueType file gives its name up to the last dot, so msmincho.ttf becomes msmincho. Other files
// get a Gothic face, with the @ of vertical writing for flags 3 or 4.
std::string faceName(const std::string& file, int flags) {
  if (file.find(".ttf") != std::string::npos || file.find(".TTF") != std::string::npos) {
    return file.substr(0, file.rfind('.'));
  }
  return flags == 3 || flags == 4 ? "@ＭＳ ゴシック" : "ＭＳ ゴシック";
}

}  // namespace

void GtImportDrawing(const gtdxf::Drawing& drawing, CGtWorkspace& ws) {
  auto* byLayer = new CGtBlock;
  byLayer->SetName("ByLayer");
  ws.AddBlock(byLayer, 1);
  for (const gtdxf::TableEntry& e : drawing.LineTypes()) {
    CGtLineType entry(-1, nullptr, 0, nullptr);
    entry.SetID(e.handle);
    entry.SetName(drawing.ToUtf8(e.record.Text(2)).c_str());
    std::vector<double> dashes;
    for (const gtdxf::Group& g : e.record.groups) {
      if (g.code == 49) dashes.push_back(gtdxf::Record::ToReal(g.value, 0));
    }
    // The stated count is held to the dashes present and to kPitches: 73 = 1000 with two 49 groups
    // gives 2, and a negative count gives 0.
    const int segments = std::clamp(e.record.Int(73, static_cast<int>(dashes.size())), 0,
                                    std::min<int>(CGtLineType::kPitches, static_cast<int>(dashes.size())));
    entry.SetSegment(segments);
    // Gaps are negative lengths in DXF; only the length is kept, so 10, -5 becomes 10, 5.
    for (int i = 0; i < segments; ++i) entry.SetPitch(i, std::fabs(dashes[static_cast<size_t>(i)]));
    ws.AddLineType(entry, 0);
  }
  for (const gtdxf::TableEntry& e : drawing.Layers()) {
    CGtLayer layer(-1, nullptr, 1);
    layer.SetID(e.handle);
    layer.SetName(drawing.ToUtf8(e.record.Text(2)).c_str());
    const int color = e.record.Int(62, 7);
    // A negative colour means the layer is switched off, and bit 1 of group 70 that it is frozen;
    // either one hides it.
    layer.SetVisible(color >= 0 && !(e.record.Int(70) & 1));
    ws.AddLayer(layer, 0);
    // The lookup line of the layer's colour and line type.
    auto* line = new CGtLine;
    line->SetLayer(e.handle);
    line->SetLineType(drawing.LineTypeHandle(e.record.Text(6, "CONTINUOUS")));
    line->SetColor(color);
    byLayer->AddElement(line, 1);
  }
  addColors(ws);
  for (const gtdxf::TableEntry& e : drawing.Styles()) {
    CGtFont font(-1, nullptr);
    font.SetID(e.handle);
    font.SetName(faceName(drawing.ToUtf8(e.record.Text(3)), e.record.Int(70)).c_str());
    ws.AddFont(font, 0);
  }
  CGtDxfConverter converter(drawing, ws);
  CGtDxfConverter::State state;
  const auto add = [&ws](CGtElement* element) { ws.AddElement(element, 0); };
  converter.Walk(drawing.ModelSpace(), state, add, false);
  if (drawing.HasPaperSpace()) converter.Walk(drawing.PaperSpace(), state, add, false);
  // Whatever the walks leave in the state belongs to this function, and deleting a null pointer
  // does nothing.
  delete state.block;
  delete state.polyline;
}

extern "C" int GtReadDxf(const char* path, CGtWorkspace* workspace) {
  // Emptied before the file is opened, so a failed read leaves an empty workspace too.
  workspace->DeleteAllElements();
  workspace->CleanTransaction();
  const std::string file = std::string(path ? path : "").substr(0, 259);
  gtdxf::Drawing::Status status;
  std::string message;
  const auto drawing = gtdxf::Drawing::Open(file, status, message);
  if (!drawing) {
    // The callers show the user why: the file lists name such drawings with what to do.
    if (status == gtdxf::Drawing::Status::dwg || status == gtdxf::Drawing::Status::binary) {
      std::fprintf(stderr, "GtReadDxf: %s: %s\n", file.c_str(), message.c_str());
      SetLastError(ERROR_NOT_SUPPORTED);
    }
    return 0;
  }
  GtImportDrawing(*drawing, *workspace);
  return 1;
}
