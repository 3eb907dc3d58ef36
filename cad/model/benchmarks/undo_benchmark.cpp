// Undoing one group of 5,000, 10,000 and 20,000 logged additions, deletions and changes of the
// elements of a drawing: each record finds its element at once, so the time grows with the group,
// not with its square. The floor is deleting the same elements without a log.

#include <benchmark/benchmark.h>

#include "cad/model/cgtline.h"
#include "cad/model/cgtworkspace.h"

#include <memory>

namespace {

CGtLine* line(int i) { return new CGtLine(CGtPoint(i, 0), CGtPoint(i, 10)); }

// Times one undo of a group of `count` records that `prepare` logs into a new drawing.
template <typename Prepare>
void timeUndo(benchmark::State& state, Prepare prepare) {
  const int count = static_cast<int>(state.range(0));
  std::unique_ptr<CGtWorkspace> ws;
  for (auto _ : state) {
    state.PauseTiming();
    ws = std::make_unique<CGtWorkspace>();
    prepare(*ws, count);
    state.ResumeTiming();
    ws->Undo();
    benchmark::DoNotOptimize(ws->GetFirstElementPosition());
  }
  state.SetItemsProcessed(state.iterations() * count);
}

void BM_UndoOfAddedElements(benchmark::State& state) {
  timeUndo(state, [](CGtWorkspace& ws, int count) {
    ws.PushNullTransaction();
    for (int i = 0; i < count; ++i) ws.AddElement(line(i), 1);
  });
}

void BM_UndoOfDeletedElements(benchmark::State& state) {
  timeUndo(state, [](CGtWorkspace& ws, int count) {
    for (int i = 0; i < count; ++i) ws.AddElement(line(i), 0);
    ws.PushNullTransaction();
    for (long id = 1; id <= count; ++id) ws.DeleteElement(id, 1);
  });
}

// Changed records put each element's old state last: the elements are found all over the list.
void BM_UndoOfChangedElements(benchmark::State& state) {
  timeUndo(state, [](CGtWorkspace& ws, int count) {
    for (int i = 0; i < count; ++i) ws.AddElement(line(i), 0);
    ws.PushNullTransaction();
    for (POSITION p = ws.GetFirstElementPosition(); p;) {
      CGtElement* e = ws.GetNextElement(p);
      ws.PushTransaction(CGtTransaction::Changed, e, static_cast<int>(e->GetID()));
    }
  });
}

void BM_FloorDeleteAllElements(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  std::unique_ptr<CGtWorkspace> ws;
  for (auto _ : state) {
    state.PauseTiming();
    ws = std::make_unique<CGtWorkspace>();
    for (int i = 0; i < count; ++i) ws->AddElement(line(i), 0);
    state.ResumeTiming();
    ws->DeleteAllElements();
    benchmark::DoNotOptimize(ws->GetFirstElementPosition());
  }
  state.SetItemsProcessed(state.iterations() * count);
}

BENCHMARK(BM_UndoOfAddedElements)->Arg(5000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UndoOfDeletedElements)->Arg(5000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UndoOfChangedElements)->Arg(5000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FloorDeleteAllElements)->Arg(5000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace
