// Saving, loading and exporting drawings. All must grow linearly with the drawing: the
// writers walk the object list once, the reader finds parents by name without walking the
// list for every parent line, and the points' marks are restored without comparing every
// pair of them (the midpoint chain piles its points on one spot).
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
#include "export/drawing_export.h"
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
  // Two free points and points each the midpoint of the two before it, converging on one
  // spot where their marks pile up.
  void BuildChain(int count) {
    ObjectContext& context = shell.objectContext;
    ConstructionObject* before = Add(new PointObject(context, Parents({}), MakeComplex(Real(0.6), Real(0.1)),
                                                    Definition::Coordinate, "A"));
    ConstructionObject* last = Add(new PointObject(context, Parents({}), MakeComplex(Real(-0.5), Real(-0.4)),
                                                  Definition::Coordinate, "B"));
    for (int i = 2; i < count; ++i) {
      ConstructionObject* next = Add(new PointObject(context, Parents({before, last}), ComplexZero<Real>(),
                                                     Definition::Midpoint, "M" + std::to_string(i)));
      before = last;
      last = next;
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

// The figure saved to FILE, then loaded again and again into an empty figure.
void TimeLoading(benchmark::State& state, Session& session, const std::string& file) {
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

void BM_LoadDrawing(benchmark::State& state, bool oneName) {
  Session session;
  session.Build(static_cast<int>(state.range(0)), oneName);
  const std::string file = (session.folder / "BENCH.GYR").string();
  TimeLoading(state, session, file);
}

// The figure saved, then loaded as LOAD does (every object drawn, the marks restored).
void BM_LoadMidpointChain(benchmark::State& state) {
  Session session;
  session.BuildChain(static_cast<int>(state.range(0)));
  const std::string file = (session.folder / "CHAIN.GYR").string();
  TimeLoading(state, session, file);
}

// The whole --export run of a saved drawing: read onto a screen of its own, then written.
void ExportSaved(benchmark::State& state, const fs::path& drawing, PictureFormat format) {
  const fs::path out = drawing.parent_path() / (format == PictureFormat::Svg ? "OUT.svg" : "OUT.png");
  std::ostringstream problems;
  for (auto _ : state) {
    if (ExportDrawing(drawing.string(), out, format, 1, problems) != 0) {
      state.SkipWithError(problems.str().c_str());
    }
  }
  state.SetComplexityN(state.range(0));
  state.counters["bytes"] = static_cast<double>(fs::file_size(out));
}

void BM_ExportSvg(benchmark::State& state) {
  Session session;
  session.Build(static_cast<int>(state.range(0)));
  const fs::path file = session.folder / "BENCH.GYR";
  SaveDrawing(session.shell, file.string());
  ExportSaved(state, file, PictureFormat::Svg);
}

void BM_ExportMidpointChain(benchmark::State& state) {
  Session session;
  session.BuildChain(static_cast<int>(state.range(0)));
  const fs::path file = session.folder / "CHAIN.GYR";
  SaveDrawing(session.shell, file.string());
  ExportSaved(state, file, state.range(1) != 0 ? PictureFormat::Svg : PictureFormat::Png);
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

BENCHMARK(BM_LoadMidpointChain)->RangeMultiplier(10)->Range(200, 20000)->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportSvg)->Arg(3000)->Arg(30000)->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);
// The second argument: 1 for SVG, 0 for PNG.
BENCHMARK(BM_ExportMidpointChain)->Args({2000, 0})->Args({20000, 0})->Args({20000, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gyro

BENCHMARK_MAIN();
