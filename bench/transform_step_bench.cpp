// One step of a transformation: TransformAll erases every object, moves the free ones and
// draws every object again. A gradual translation makes 35 such steps, a gradual rotation
// 30 to 70, and the translation with the mouse one for every move of the pointer.
#include <benchmark/benchmark.h>

#include "bench_figure.h"
#include "operations/transform_all.h"

namespace gyro {
namespace {

// A small rotation about a point off the centre and its inverse, alternately, so that the
// figure stays where it is over the run. "defined" counts the objects drawn at the end: the
// mixed figure holds constructions on points of the rim (ends of lines taken as points),
// which rounding can tip into undefined when the figure moves, and undefined objects are not
// drawn.
void TransformSteps(benchmark::State& state, Figure& figure) {
  const ExtComplex centre = Z(0.2, -0.1);
  const Transformation there = {RotationAbout(Real(2.25), centre), true};
  const Transformation back = {RotationAbout(Real(-2.25), centre), true};
  bool away = false;
  for (auto _ : state) {
    away = !away;
    TransformAll(figure.context, figure.objects, away ? there : back);
  }
  int defined = 0;
  for (const ConstructionObject* object : figure.all) defined += Figure::Defined(object) ? 1 : 0;
  state.counters["objects"] = static_cast<double>(figure.all.size());
  state.counters["defined"] = defined;
}

void BM_TransformStepMixedFigure(benchmark::State& state) {
  Figure figure;
  figure.BuildMixed(static_cast<int>(state.range(0)));
  TransformSteps(state, figure);
}
BENCHMARK(BM_TransformStepMixedFigure)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Every object stays defined, so every step draws all of them.
void BM_TransformStepMidpointChain(benchmark::State& state) {
  Figure figure;
  figure.BuildChain(static_cast<int>(state.range(0)));
  TransformSteps(state, figure);
}
BENCHMARK(BM_TransformStepMidpointChain)
    ->Arg(30)
    ->Arg(300)
    ->Arg(1000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace gyro

BENCHMARK_MAIN();
