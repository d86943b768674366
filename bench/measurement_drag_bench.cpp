// One drag step of the 1,000-object mixed figure, without measurements and with 100 of them
// added on its objects (angles, triangles, angles between lines, circles and angles of
// parallelism, in turn, on recent objects as a user would measure them): the measurements'
// share of a step.
#include <benchmark/benchmark.h>

#include "bench_figure.h"
#include "objects/measurement_object.h"

namespace gyro {
namespace {

void AddMeasurements(Figure& figure, int count) {
  std::mt19937 random(11);
  auto pick = [&](std::initializer_list<ObjectKind> kinds) -> ConstructionObject* {
    std::vector<ConstructionObject*> fitting;
    for (ConstructionObject* object : figure.all) {
      for (ObjectKind kind : kinds) {
        if (object->GetKind() == kind && Figure::Defined(object)) fitting.push_back(object);
      }
    }
    std::geometric_distribution<std::size_t> back(0.02);
    return fitting[fitting.size() - 1 - std::min(back(random), fitting.size() - 1)];
  };
  using K = ObjectKind;
  const K kinds[] = {K::Angle, K::Triangle, K::LineAngle, K::CircleSize, K::Parallelism};
  for (int made = 0; made < count; ++made) {
    const K kind = kinds[made % 5];
    std::vector<ConstructionObject*> parents;
    switch (kind) {
      case K::Angle:
      case K::Triangle:
        parents = {pick({K::Point}), pick({K::Point}), pick({K::Point, K::IdealPoint})};
        break;
      case K::LineAngle:
        parents = {pick({K::Line}), pick({K::Line})};
        break;
      case K::CircleSize:
        parents = {pick({K::Circle})};
        break;
      default:
        parents = {pick({K::Point}), pick({K::Line})};
        break;
    }
    ObjectList list;
    ListInit(list);
    for (auto it = parents.rbegin(); it != parents.rend(); ++it) ListAdd(*it, list);
    figure.Add(new MeasurementObject(figure.context, kind, list, MeasurementDefinition(kind), ""));
  }
}

void BM_DragStepMixedFigureMeasured(benchmark::State& state) {
  Figure figure;
  PointObject* dragged = figure.BuildMixed(1000);
  AddMeasurements(figure, static_cast<int>(state.range(0)));
  DragBackAndForth(state, dragged);
  int measured = 0;
  for (ConstructionObject* object : figure.all) measured += IsMeasurement(object->GetKind()) ? 1 : 0;
  state.counters["measurements"] = measured;
  state.counters["descendants"] = static_cast<double>(DescendantCount(dragged));
}
BENCHMARK(BM_DragStepMixedFigureMeasured)->Arg(0)->Arg(100)->Unit(benchmark::kMicrosecond);

// Exactly twenty steps, for counting instructions, which scatter less than times on a shared
// machine: under valgrind --tool=callgrind with --toggle-collect on SetPosition.
void BM_TwentyDragStepsMeasured(benchmark::State& state) { BM_DragStepMixedFigureMeasured(state); }
BENCHMARK(BM_TwentyDragStepsMeasured)->Arg(0)->Arg(100)->Iterations(20);

}  // namespace
}  // namespace gyro

BENCHMARK_MAIN();
