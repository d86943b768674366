// A drag step of the 1,000-object spoke figure with the device screen drawn at scale k
// alongside the logical screen (k = 1: the logical screen alone), and a long drag that goes
// somewhere new at every step, to see what the device screen's log keeps: its commands and
// bytes, and the time SetScale takes to draw it all again.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench_figure.h"

namespace gyro {
namespace {

void BM_DragStepSpokeFigureAtScale(benchmark::State& state) {
  Figure figure;
  PointObject* dragged = figure.LoadSpokes(static_cast<int>(state.range(0)), state);
  if (dragged == nullptr) return;
  figure.platform.device.SetScale(static_cast<double>(state.range(1)) / 10);
  DragBackAndForth(state, dragged);
  state.counters["scale"] = figure.platform.device.Scale();
  state.counters["log commands"] = static_cast<double>(figure.platform.device.Log().Commands());
}
BENCHMARK(BM_DragStepSpokeFigureAtScale)
    ->Args({1000, 10})
    ->Args({1000, 15})
    ->Args({1000, 30})
    ->Unit(benchmark::kMicrosecond);

// Steps round a small circle, a new place each time, for the given number of steps.
void BM_LongDragSpokeFigureAtScale(benchmark::State& state) {
  Figure figure;
  PointObject* dragged = figure.LoadSpokes(1000, state);
  if (dragged == nullptr) return;
  DeviceScreen& device = figure.platform.device;
  device.SetScale(3);
  const ExtComplex start = dragged->StoredPosition();
  const auto steps = static_cast<int>(state.range(0));
  double setScaleMilliseconds = 0;
  for (auto _ : state) {
    for (int step = 1; step <= steps; ++step) dragged->SetPosition(CirclingPlace(start, step));
    const auto before = std::chrono::steady_clock::now();
    device.SetScale(1.5);
    device.SetScale(3);
    setScaleMilliseconds +=
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - before).count();
  }
  state.counters["steps"] = steps;
  state.counters["log commands"] = static_cast<double>(device.Log().Commands());
  state.counters["log MB"] = static_cast<double>(device.Log().Bytes()) / (1 << 20);
  state.counters["two SetScale ms"] =
      benchmark::Counter(setScaleMilliseconds, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_LongDragSpokeFigureAtScale)->Arg(100)->Arg(1000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gyro

BENCHMARK_MAIN();
