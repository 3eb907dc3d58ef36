#pragma once
// The drawings the tests read: the tables every one shares and a file around any entities.

#include "dxfwriter.h"

#include <functional>
#include <string>

// Line types CONTINUOUS and DASHED (10, -5); layers 0, WALL (red, dashed), OFF (switched off),
// FROZEN; styles STANDARD (romans.shx), VERT (vertical) and MINCHO (msmincho.ttf). An R2000 file
// gives every entry a handle, an R12 file none.
inline void writeTables(DxfWriter& w, bool handles) {
  auto h = [&](const char* value) {
    if (handles) w.g(5, value);
  };
  w.section("TABLES").table("LTYPE");
  w.g(0, "LTYPE");
  h("14");
  w.g(2, "CONTINUOUS").g(70, 0).g(73, 0);
  w.g(0, "LTYPE");
  h("15");
  w.g(2, "DASHED").g(70, 0).g(73, 2).g(49, 10.0).g(49, -5.0);
  w.endTable().table("LAYER");
  struct Layer {
    const char* handle;
    const char* name;
    int color, flags;
    const char* lineType;
  };
  for (const Layer& l : {Layer{"10", "0", 7, 0, "CONTINUOUS"}, Layer{"11", "WALL", 1, 0, "DASHED"},
                         Layer{"12", "OFF", -3, 0, "CONTINUOUS"}, Layer{"13", "FROZEN", 5, 1, "CONTINUOUS"}}) {
    w.g(0, "LAYER");
    h(l.handle);
    w.g(2, l.name).g(70, l.flags).g(62, l.color).g(6, l.lineType);
  }
  w.endTable().table("STYLE");
  struct Style {
    const char* handle;
    const char* name;
    const char* file;
    int flags;
  };
  for (const Style& s : {Style{"16", "STANDARD", "romans.shx", 0}, Style{"17", "VERT", "romans.shx", 4},
                         Style{"18", "MINCHO", "msmincho.ttf", 0}}) {
    w.g(0, "STYLE");
    h(s.handle);
    w.g(2, s.name).g(70, s.flags).g(40, 0.0).g(3, s.file);
  }
  w.endTable().endSection();
}

// A whole drawing: header, tables, the blocks `blocks` writes and the entities `entities` writes.
inline std::string drawingFile(bool r2000, const std::function<void(DxfWriter&)>& entities,
                               const std::function<void(DxfWriter&)>& blocks = {}) {
  DxfWriter w;
  w.header(r2000 ? "AC1015" : "AC1009");
  writeTables(w, r2000);
  if (blocks) {
    w.section("BLOCKS");
    blocks(w);
    w.endSection();
  }
  w.section("ENTITIES");
  entities(w);
  return w.endSection().end().text();
}
