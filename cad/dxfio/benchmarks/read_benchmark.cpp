// Reading a DXF drawing of 100,000 entities (lines, arcs, circles, light polylines with bulges and
// texts) into a workspace, against the floor of dxflib's own parse of the same file with callbacks
// that do nothing. Goal: the import within 2 x the floor.

#include <benchmark/benchmark.h>

#include "cad/dxfio/gtreaddxf.h"
#include "cad/model/cgtworkspace.h"

#include <dxflib/dl_creationadapter.h>
#include <dxflib/dl_dxf.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace {

// A DXF group is two lines, the code and then the value. The stream's default format writes a
// whole double without a decimal point, so the flags and counts passed as doubles below, such as
// 3.0, reach the file as integers ("3").
void g(std::ofstream& out, int code, const std::string& value) { out << code << '\n' << value << '\n'; }
void g(std::ofstream& out, int code, double value) { out << code << '\n' << value << '\n'; }

// The drawing's file, removed when the benchmark ends.
struct DrawingFile {
  std::string path;
  ~DrawingFile() { std::filesystem::remove(path); }
};

// The file is written on the first call and both benchmarks then read the same one. The static
// object's destructor removes it at exit.
const std::string& drawing() {
  static const DrawingFile file{[] {
    const std::string name =
        (std::filesystem::temp_directory_path() / ("gtdxfio-bench-" + std::to_string(::getpid()) + ".dxf")).string();
    std::ofstream out(name, std::ios::binary);
    g(out, 0, "SECTION");
    g(out, 2, "TABLES");
    g(out, 0, "TABLE");
    g(out, 2, "LAYER");
    // Ten layers, L0 to L9, with the colours 1 to 10; the entities below are spread over them by i
    // % 10.
    for (int i = 0; i < 10; ++i) {
      g(out, 0, "LAYER");
      g(out, 5, std::to_string(16 + i));
      g(out, 2, "L" + std::to_string(i));
      g(out, 62, double(i + 1));
      g(out, 70, 0.0);
    }
    g(out, 0, "ENDTAB");
    g(out, 0, "ENDSEC");
    g(out, 0, "SECTION");
    g(out, 2, "ENTITIES");
    for (int i = 0; i < 100000; ++i) {
      // The entities lie on a grid 1000 wide and 100 high; y uses integer division. Entity 12345
      // lies at (345, 12) on layer L5 and is a line.
      const double x = i % 1000, y = i / 1000;
      const std::string layer = "L" + std::to_string(i % 10);
      // The mix is 40,000 lines, 10,000 arcs, 10,000 circles, 20,000 light polylines and 20,000
      // texts. Of the entities with i % 5 == 2, those ending in 2 are arcs and those ending in 7
      // circles.
      switch (i % 5) {
        case 0:
        case 1:
          g(out, 0, "LINE");
          g(out, 8, layer);
          g(out, 10, x);
          g(out, 20, y);
          g(out, 11, x + 0.8);
          g(out, 21, y + 0.5);
          break;
        case 2:
          g(out, 0, i % 10 == 2 ? "ARC" : "CIRCLE");
          g(out, 8, layer);
          g(out, 10, x);
          g(out, 20, y);
          g(out, 40, 0.4);
          if (i % 10 == 2) {
            g(out, 50, 30.0);
            g(out, 51, 200.0);
          }
          break;
        case 3:
          g(out, 0, "LWPOLYLINE");
          g(out, 8, layer);
          g(out, 90, 3.0);
          g(out, 70, 0.0);
          g(out, 10, x);
          g(out, 20, y);
          // The bulge belongs to the vertex just written, so the first segment is an arc of about
          // 106 degrees (4 * atan 0.5) and the second a straight line.
          g(out, 42, 0.5);
          g(out, 10, x + 0.5);
          g(out, 20, y);
          g(out, 10, x + 0.5);
          g(out, 20, y + 0.5);
          break;
        default:
          g(out, 0, "TEXT");
          g(out, 8, layer);
          g(out, 10, x);
          g(out, 20, y);
          g(out, 40, 0.3);
          g(out, 1, "P" + std::to_string(i));
          break;
      }
    }
    g(out, 0, "ENDSEC");
    g(out, 0, "EOF");
    // Returning destroys the stream, which flushes and closes the file before anyone reads it.
    return name;
  }()};
  return file.path;
}

// The adapter's callbacks are empty, so the time is that of reading and splitting the file alone,
// the floor the import is held against.
void BM_DxflibParseWithoutCallbacks(benchmark::State& state) {
  for (auto _ : state) {
    DL_CreationAdapter adapter;
    DL_Dxf dxf;
    benchmark::DoNotOptimize(dxf.in(drawing(), &adapter));
  }
  state.SetItemsProcessed(state.iterations() * 100000);
}

// Each pass fills a new workspace, so making and destroying it and its elements is part of the
// time measured.
void BM_GtReadDxf(benchmark::State& state) {
  for (auto _ : state) {
    CGtWorkspace ws;
    benchmark::DoNotOptimize(GtReadDxf(drawing().c_str(), &ws));
  }
  state.SetItemsProcessed(state.iterations() * 100000);
}

}  // namespace

BENCHMARK(BM_DxflibParseWithoutCallbacks)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GtReadDxf)->Unit(benchmark::kMillisecond);
