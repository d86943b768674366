// Undo and redo: the memory the history keeps for 10,000 drag steps on the 10,000-object
// figure, the time to take back and do again one drag of the 1,000-object figure (with the
// figure drawn afresh each time, as the program does) beside one drag step of the same
// figure, and the time to take back "Entire Screen" of 10,000 objects.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include "bench_figure.h"
#include "objects/figure_history.h"
#include "shell/figure_afresh.h"

namespace gyro {
namespace {

// The menus begin at column 464; the message box is left alone by starting below the disk's
// top.
constexpr int kRightOfDisk = 463;

struct HistoryFigure : Figure {
  void DrawAfresh() { DrawFigureAfresh(display, context, objects, 0, kRightOfDisk); }
  const ConstructionObject* remembered = nullptr;
  FigureHistory history{context, objects, names, remembered};
};

std::size_t HeapInUse() { return mallinfo2().uordblks; }

// Each drag is what the object check records from press to release. The drag's drawing is
// left out: the history keeps the same record however the point was drawn on the way.
void BM_MemoryOfDragSteps(benchmark::State& state) {
  const int steps = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    auto figure = std::make_unique<HistoryFigure>();
    PointObject* dragged = figure->BuildMixed(10000);
    figure->history.Seal();
    figure->history.Clear();
    const ExtComplex here = dragged->StoredPosition();
    const std::size_t before = HeapInUse();
    state.ResumeTiming();
    for (int i = 0; i < steps; ++i) {
      figure->history.BeginMove(dragged);
      const Real shift = Real(0.00001) * Real(i % 100 + 1);
      RestoreStoredGeometry(dragged, {CAdd(here, MakeComplex(shift, shift)), Real(0)});
      figure->history.EndMove();
    }
    state.PauseTiming();
    const std::size_t kept = HeapInUse() - before;
    state.counters["steps"] = static_cast<double>(figure->history.DoneCount());
    state.counters["MB"] = static_cast<double>(kept) / 1e6;
    state.counters["bytes/step"] = static_cast<double>(kept) / steps;
    figure.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_MemoryOfDragSteps)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond);

// One drag of a few positions, then undo and redo alternately, each drawing the figure
// afresh.
void BM_UndoRedoOfOneDrag(benchmark::State& state) {
  HistoryFigure figure;
  PointObject* dragged = figure.BuildMixed(static_cast<int>(state.range(0)));
  figure.history.Seal();
  figure.history.BeginMove(dragged);
  const ExtComplex here = dragged->StoredPosition();
  for (int i = 1; i <= 5; ++i) dragged->SetPosition(CAdd(here, Z(0.002 * i, 0.001 * i)));
  figure.history.EndMove();
  bool undo = true;
  for (auto _ : state) {
    if (undo) {
      figure.history.Undo();
    } else {
      figure.history.Redo();
    }
    figure.DrawAfresh();
    undo = !undo;
  }
  state.counters["objects"] = static_cast<double>(figure.all.size());
}
BENCHMARK(BM_UndoRedoOfOneDrag)->Arg(1000)->Unit(benchmark::kMicrosecond);

// For comparison, on the same figure: one drag step, as the drag step benchmark measures it.
void BM_DragStepOfTheSameFigure(benchmark::State& state) {
  HistoryFigure figure;
  PointObject* dragged = figure.BuildMixed(static_cast<int>(state.range(0)));
  DragBackAndForth(state, dragged);
}
BENCHMARK(BM_DragStepOfTheSameFigure)->Arg(1000)->Unit(benchmark::kMicrosecond);

// "Entire Screen" taken back: the figure comes back and is drawn afresh. Its redo, outside
// the timing, takes it again.
void BM_UndoOfEntireScreen(benchmark::State& state) {
  HistoryFigure figure;
  figure.BuildMixed(static_cast<int>(state.range(0)));
  figure.history.Seal();
  figure.history.TakeEverything();
  for (auto _ : state) {
    figure.history.Undo();
    figure.DrawAfresh();
    state.PauseTiming();
    figure.history.Redo();
    state.ResumeTiming();
  }
  state.counters["objects"] = static_cast<double>(figure.all.size());
}
BENCHMARK(BM_UndoOfEntireScreen)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gyro

BENCHMARK_MAIN();
