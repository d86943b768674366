// Saving and loading drawings of 100, 1,000 and 10,000 objects. Both must grow linearly
// with the drawing: the writer walks the object list once, and the reader finds parents by
// name without walking the list for every parent line.
//   build/bench/file_bench_r6 --benchmark_filter=Drawing
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "display/mouse_layer.h"
#include "files/load_drawing.h"
#include "files/save_drawing.h"
#include "objects/circle_object.h"
#include "objects/line_object.h"
#include "objects/line_seg_object.h"
#include "objects/object_drawing.h"
#include "objects/point_object.h"
#include "platform/platform.h"
#include "platform/scripted_backend.h"
#include "shell/shell_state.h"
#include "shell/start_graphics.h"
#include "shell/start_up.h"

namespace gyro {
namespace {

namespace fs = std::filesystem;

ObjectList Parents(std::initializer_list<ConstructionObject*> parents) {
  ObjectList list;
  ListInit(list);
  for (auto it = parents.end(); it != parents.begin();) ListAdd(*--it, list);
  return list;
}

// The program's working screen on the scripted backend, in a scratch folder.
class Session {
 public:
  Session() : platform(backend, textScreen), shell(platform) {
    StartGraphics(platform);
    MousePresent(shell.display);
    ShowWorkingScreen(shell);
    std::string pattern = (fs::temp_directory_path() / "gyrograph-bench-XXXXXX").string();
    folder = ::mkdtemp(pattern.data());
  }
  ~Session() {
    std::error_code error;
    fs::remove_all(folder, error);
  }

  template <class T>
  T* Add(T* object) {
    Show(object);
    ListAdd(object, shell.objectList);
    return object;
  }
  // Rounds of six objects, as a user builds: two free points, their segment and midpoint,
  // a circle about the midpoint and a line to the midpoint of the round before. Every name
  // differs, so that each parent line names one object; or every point bears one name, so
  // that nearly every parent line gives the parent's place in the file too.
  void Build(int count, bool oneName = false) {
    ObjectContext& context = shell.objectContext;
    ConstructionObject* previous = nullptr;
    for (int round = 0; ListCount() < count; ++round) {
      const std::string n = oneName ? "" : std::to_string(round);
      const double angle = round * 0.7;
      auto* a = Add(new PointObject(context, Parents({}),
                                    MakeComplex(Real(0.5 * std::cos(angle)), Real(0.5 * std::sin(angle))),
                                    Definition::Coordinate, "A" + n));
      auto* b = Add(new PointObject(context, Parents({}),
                                    MakeComplex(Real(0.3 * std::sin(angle)), Real(-0.4 * std::cos(angle))),
                                    Definition::Coordinate, "B" + n));
      Add(new LineSegObject(context, Parents({a, b}), Definition::TwoPoints, ""));
      auto* m = Add(new PointObject(context, Parents({a, b}), ComplexZero<Real>(),
                                    Definition::Midpoint, "M" + n));
      Add(new CircleObject(context, Parents({m}), Definition::FixedRadius, Real(0.2), "C" + n));
      if (previous != nullptr) Add(new LineObject(context, Parents({previous, m}), Definition::TwoPoints, ""));
      previous = m;
    }
  }
  int ListCount() {
    int n = 0;
    ObjectList walk = shell.objectList;
    for (ListReset(walk); !ListAtEnd(walk); ListNext(walk)) ++n;
    return n;
  }

  ScriptedBackend backend{std::string_view("wait 1")};
  std::ostringstream textScreen;
  Platform platform;
  Shell shell;
  fs::path folder;
};

void BM_SaveDrawing(benchmark::State& state, bool oneName) {
  Session session;
  session.Build(static_cast<int>(state.range(0)), oneName);
  const std::string file = (session.folder / "BENCH.GYR").string();
  for (auto _ : state) {
    if (!SaveDrawing(session.shell, file).written) state.SkipWithError("not saved");
  }
  state.SetComplexityN(state.range(0));
  state.counters["bytes"] = static_cast<double>(fs::file_size(file));
}

void BM_LoadDrawing(benchmark::State& state, bool oneName) {
  Session session;
  session.Build(static_cast<int>(state.range(0)), oneName);
  const std::string file = (session.folder / "BENCH.GYR").string();
  SaveDrawing(session.shell, file);
  DeleteAllObjects(session.shell.objectList);
  for (auto _ : state) {
    if (!LoadDrawing(session.shell, file)) state.SkipWithError("not loaded");
    state.PauseTiming();
    DeleteAllObjects(session.shell.objectList);
    state.ResumeTiming();
  }
  state.SetComplexityN(state.range(0));
}

// A save first looks through its folder for what killed saves left: a drawing of 100
// objects saved into a folder that holds N other files.
void BM_SaveDrawingAmongOtherFiles(benchmark::State& state) {
  Session session;
  session.Build(100);
  for (int i = 0; i < state.range(0); ++i) {
    std::ofstream((session.folder / ("OTHER" + std::to_string(i) + ".GYR")).string()) << "x";
  }
  const std::string file = (session.folder / "BENCH.GYR").string();
  for (auto _ : state) {
    if (!SaveDrawing(session.shell, file).written) state.SkipWithError("not saved");
  }
}

BENCHMARK(BM_SaveDrawingAmongOtherFiles)->RangeMultiplier(10)->Range(10, 10000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SaveDrawing, names, false)->RangeMultiplier(10)->Range(100, 10000)
    ->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadDrawing, names, false)->RangeMultiplier(10)->Range(100, 10000)
    ->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SaveDrawing, one_name, true)->RangeMultiplier(10)->Range(100, 10000)
    ->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadDrawing, one_name, true)->RangeMultiplier(10)->Range(100, 10000)
    ->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gyro

BENCHMARK_MAIN();
