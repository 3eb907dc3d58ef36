// Clipping a family of 400 lines to a star loop of 60, 400 and 2,000 edges, to either side: each
// line is crossed with the edges near it and each piece side-tested against the edges near its
// ray. The floor is copying the same lines into a block, which every clipping does for the pieces
// it keeps.

#include <benchmark/benchmark.h>

#include "cad/model/cgtboundary.h"
#include "cad/model/cgtline.h"
#include "cad/model/cgtpolyline.h"

#include <cmath>
#include <memory>

namespace {

constexpr int kLines = 400;

std::unique_ptr<CGtBoundary> starLoop(int edges) {
  auto loop = std::make_unique<CGtBoundary>();
  auto* chain = new CGtPolyLine;
  for (int i = 0; i <= edges; ++i) {
    const double a = 2 * M_PI * i / edges, r = i % 2 ? 40 : 50;
    chain->Add(CGtPoint(r * std::cos(a), r * std::sin(a)));
  }
  loop->AddElement(chain);
  return loop;
}

void family(CGtBlock& block) {
  for (int i = 0; i < kLines; ++i) {
    const double y = -55 + 110.0 * i / kLines;
    block.AddElement(new CGtLine(CGtPoint(-60, y), CGtPoint(60, y + 3)), 1);
  }
}

void BM_ClipLinesToALoop(benchmark::State& state) {
  const std::unique_ptr<CGtBoundary> loop = starLoop(static_cast<int>(state.range(0)));
  long long pieces = 0;
  for (auto _ : state) {
    state.PauseTiming();
    CGtBlock block;
    family(block);
    state.ResumeTiming();
    loop->CutPattern(block, state.iterations() % 2 ? 1 : -1);
    pieces += block.GetCount();
    state.PauseTiming();
    block.DeleteAllElements();
    state.ResumeTiming();
  }
  benchmark::DoNotOptimize(pieces);
  state.SetItemsProcessed(state.iterations() * kLines);
}

void BM_FloorCopyLines(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    CGtBlock block;
    family(block);
    state.ResumeTiming();
    CGtBlock copies;
    for (POSITION p = block.GetHeadPosition(); p;) copies.AddElement(block.GetElement(p)->Copy(0.0, 1.0), 1);
    benchmark::DoNotOptimize(copies.GetCount());
    state.PauseTiming();
    copies.DeleteAllElements();
    block.DeleteAllElements();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kLines);
}

}  // namespace

BENCHMARK(BM_ClipLinesToALoop)->Arg(60)->Arg(400)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FloorCopyLines)->Unit(benchmark::kMillisecond);
