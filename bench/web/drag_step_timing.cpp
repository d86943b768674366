// One drag step of the spoke figure (bench/spoke_figure.sh), as drag_step_bench_r6 measures
// it natively: SetPosition of the free point P back and forth by a pointer's step, which
// hides P with its descendants, stores the position and shows them again. Built as
// WebAssembly for Node and for the browser, where Google Benchmark is not at hand; prints the
// median time of a step over several rounds, and a line "median-us N" for scripts.
// Built as the page is (GYRO_TIMING_AS_PAGE: Asyncify, and a turn to the browser between the
// rounds through an indirect call, as the program yields from its backend's virtual Poll), it
// measures what Asyncify's instrumentation adds to the same step.
// Usage: drag_step_timing [DRAWING-FILE]   (the browser build reads its embedded figure)
#ifdef GYRO_TIMING_AS_PAGE
#include <emscripten.h>
#endif

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "display/mouse_layer.h"
#include "display/world_window.h"
#include "files/drawing_reader.h"
#include "files/drawing_writer.h"
#include "files/line_reader.h"
#include "objects/object_drawing.h"
#include "objects/point_object.h"
#include "platform/platform.h"
#include "platform/scripted_backend.h"

namespace gyro {
namespace {

constexpr int kRounds = 7;
constexpr auto kRoundTime = std::chrono::milliseconds(300);

#ifdef GYRO_TIMING_AS_PAGE
void GiveTurn() { emscripten_sleep(0); }
#else
void GiveTurn() {}
#endif

// The working screen on the scripted backend, as the native benchmark's figure has it.
struct Screen {
  Screen() {
    Graphics& graphics = platform.graphics;
    graphics.RegisterLinkedDriver();
    graphics.RegisterLinkedFont(Font::Small);
    graphics.Start();
    MousePresent(display);
    SetWorldWindow(display, Real(-1.01), Real(1.1), Real(0.375));
    graphics.SetTextStyle(Font::Small, TextDirection::Horizontal, 4);
    ListInit(objects);
  }
  ~Screen() { DeleteAllObjects(objects); }

  ScriptedBackend backend;
  std::ostringstream textScreen;
  Platform platform{backend, textScreen};
  Display display{platform};
  ObjectContext context{display};
  ObjectList objects;
  NamePool names;
};

int Run(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  Screen screen;
  // Read, saved and read again, as the native benchmark loads it.
  for (int pass = 0; pass < 2; ++pass) {
    LineReader lines = LinesOfText(text);
    const DrawingReadCounts counts = ReadDrawing(lines, screen.context, screen.objects, screen.names);
    if (counts.built == 0 || counts.skipped != 0) {
      std::fprintf(stderr, "%s: the spoke figure could not be read\n", file.c_str());
      return 1;
    }
    if (pass == 0) {
      text = DrawingText(screen.objects);
      DeleteAllObjects(screen.objects);
      NamePoolClear(screen.names);
      screen.platform.graphics.ClearScreen();
    }
  }
  PointObject* dragged = nullptr;
  int count = 0;
  ObjectList walk = screen.objects;
  for (ListReset(walk); !ListAtEnd(walk); ListNext(walk), ++count) {
    if (ListCurrent(walk)->GetName() == "P") dragged = static_cast<PointObject*>(ListCurrent(walk));
  }
  if (dragged == nullptr) {
    std::fprintf(stderr, "%s: the spoke figure has no point P\n", file.c_str());
    return 1;
  }
  const ExtComplex here = dragged->StoredPosition();
  const ExtComplex there = CAdd(here, MakeComplex(Real(0.004), Real(0.002)));
  bool away = false;
  std::vector<double> perStep;
  using Clock = std::chrono::steady_clock;
  void (*volatile betweenRounds)() = GiveTurn;
  for (int round = 0; round < kRounds; ++round) {
    betweenRounds();
    const Clock::time_point start = Clock::now();
    Clock::time_point now = start;
    long steps = 0;
    while (now - start < kRoundTime) {
      away = !away;
      dragged->SetPosition(away ? there : here);
      ++steps;
      now = Clock::now();
    }
    perStep.push_back(std::chrono::duration<double, std::micro>(now - start).count() / steps);
  }
  std::sort(perStep.begin(), perStep.end());
  const double median = perStep[perStep.size() / 2];
  std::printf("drag step of the %d-object spoke figure: median %.0f us (fastest %.0f, slowest %.0f) over %d rounds of %lld ms\n",
              count, median, perStep.front(), perStep.back(), kRounds,
              static_cast<long long>(kRoundTime.count()));
  std::printf("median-us %.1f\n", median);
  return 0;
}

}  // namespace
}  // namespace gyro

int main(int argc, char** argv) { return gyro::Run(argc > 1 ? argv[1] : "/SPOKES.GYR"); }
