// One drag step: SetPosition of a free point, which hides it with its descendants, stores the
// new position and shows them again, recomputing their geometry on the way. Measured for
// figures of every kind and definition built on a few free points, up to 10,000 objects, and
// for the chain in which each point is the midpoint of the two before it (the figure where
// recomputing every path to an ancestor grows exponentially). Points carry the one-letter
// names the program gives them, so their labels cost what they cost there. The mixed figures
// are built by whether an object is defined, which depends on rounding, so the two builds
// draw different pictures there; the spoke figure is the same in both (every object is
// defined in both), read from a drawing file, saved and read again, and the builds are
// compared on it.
#include <benchmark/benchmark.h>

#include "bench_figure.h"

namespace gyro {
namespace {

// The drag's steps alone: instruction counts are taken in this function (toggled on its name),
// so what the steps touched is counted outside it, and it must stay a function of its own.
[[gnu::noinline]] void DragSteps(benchmark::State& state, PointObject* dragged) { DragBackAndForth(state, dragged); }

void MeasureDrag(benchmark::State& state, Figure& figure, PointObject* dragged) {
  const std::uint64_t computedBefore = figure.context.computedAnswers;
  DragSteps(state, dragged);
  state.counters["objects"] = static_cast<double>(figure.all.size());
  state.counters["marked points"] = static_cast<double>(figure.context.markedPoints.size());
  state.counters["descendants"] = static_cast<double>(DescendantCount(dragged));
  state.counters["computed/step"] =
      benchmark::Counter(static_cast<double>(figure.context.computedAnswers - computedBefore),
                         benchmark::Counter::kAvgIterations);
}

void BM_DragStepMixedFigure(benchmark::State& state) {
  Figure figure;
  PointObject* dragged = figure.BuildMixed(static_cast<int>(state.range(0)));
  MeasureDrag(state, figure, dragged);
}
BENCHMARK(BM_DragStepMixedFigure)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond);

// The recomputation alone, without drawing: after a change of stored geometry every object
// of the figure is asked for its geometry.
void BM_RecomputeMixedFigure(benchmark::State& state) {
  Figure figure;
  figure.BuildMixed(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    StoredGeometryChanged(figure.context);
    for (ConstructionObject* object : figure.all) {
      benchmark::DoNotOptimize(Position(object));
      benchmark::DoNotOptimize(LineGeometry(object));
      benchmark::DoNotOptimize(RayEnd(object));
      benchmark::DoNotOptimize(EuclideanCircle(object));
    }
  }
  state.counters["objects"] = static_cast<double>(figure.all.size());
}
BENCHMARK(BM_RecomputeMixedFigure)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_DragStepSpokeFigure(benchmark::State& state) {
  Figure figure;
  PointObject* dragged = figure.LoadSpokes(static_cast<int>(state.range(0)), state);
  if (dragged == nullptr) return;
  MeasureDrag(state, figure, dragged);
}
BENCHMARK(BM_DragStepSpokeFigure)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_DragStepMidpointChain(benchmark::State& state) {
  Figure figure;
  PointObject* dragged = figure.BuildChain(static_cast<int>(state.range(0)));
  MeasureDrag(state, figure, dragged);
}
BENCHMARK(BM_DragStepMidpointChain)->Arg(10)->Arg(20)->Arg(30)->Unit(benchmark::kMicrosecond);

// For comparison: the same chain with every answer recomputed along every path.
void BM_DragStepMidpointChainRecomputed(benchmark::State& state) {
  Figure figure;
  PointObject* dragged = figure.BuildChain(static_cast<int>(state.range(0)));
  figure.context.keepComputedGeometry = false;
  MeasureDrag(state, figure, dragged);
}
BENCHMARK(BM_DragStepMidpointChainRecomputed)
    ->Arg(10)
    ->Arg(14)
    ->Arg(18)
    ->Unit(benchmark::kMicrosecond);

// A drag that goes somewhere: each step a new place round a small circle, so that what the
// drawing log keeps grows as it does in the window, until it starts again from a picture.
// The steps alone are counted, as above, in a function of their own.
[[gnu::noinline]] void LongDragSteps(PointObject* dragged, int steps) {
  const ExtComplex start = dragged->StoredPosition();
  for (int step = 1; step <= steps; ++step) dragged->SetPosition(CirclingPlace(start, step));
}

void BM_LongDragSpokeFigure(benchmark::State& state) {
  Figure figure;
  PointObject* dragged = figure.LoadSpokes(1000, state);
  if (dragged == nullptr) return;
  const auto steps = static_cast<int>(state.range(0));
  for (auto _ : state) LongDragSteps(dragged, steps);
  state.counters["steps"] = steps;
  state.counters["per step"] =
      benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
  state.counters["log commands"] = static_cast<double>(figure.platform.device.Log().Commands());
}
BENCHMARK(BM_LongDragSpokeFigure)->Arg(200)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gyro

BENCHMARK_MAIN();
