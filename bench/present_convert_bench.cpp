// What a present of a changed frame costs before it is sent: the palette indices of the whole
// screen converted into a window's 32-bit pixels, enlarged to the window's size (the 640 x 480
// screen at 2 and at 1.5) or 1:1 (a picture drawn at the window's own resolution).
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/scaled_copy.h"
#include "platform/shown_frame.h"

namespace gyro {
namespace {

void BM_ConvertWholeFrame(benchmark::State& state) {
  const int pictureWidth = static_cast<int>(state.range(0));
  const int pictureHeight = pictureWidth * 3 / 4;
  const int imageWidth = static_cast<int>(state.range(1));
  const int imageHeight = imageWidth * 3 / 4;
  std::vector<std::uint8_t> picture(static_cast<std::size_t>(pictureWidth) * pictureHeight);
  for (std::size_t i = 0; i < picture.size(); ++i) picture[i] = static_cast<std::uint8_t>(i % 13);
  WindowPixels window;
  window.width = imageWidth;
  window.height = imageHeight;
  window.pitch = imageWidth * 4;
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(window.pitch) * imageHeight);
  window.pixels = pixels.data();
  for (int i = 0; i < 16; ++i) window.colours[i] = 0x111111u * i;
  ShownFrame shown;
  for (auto _ : state) {
    // As after the window was exposed or resized: nothing is known to be shown.
    state.PauseTiming();
    shown.Reset(pictureWidth, pictureHeight, PixelRectangle{0, 0, imageWidth, imageHeight});
    state.ResumeTiming();
    const PixelRectangle written =
        shown.Show(picture.data(), PictureRectangle{0, 0, pictureWidth - 1, pictureHeight - 1},
                   window);
    benchmark::DoNotOptimize(written);
    benchmark::ClobberMemory();
  }
  state.counters["window pixels"] = static_cast<double>(imageWidth) * imageHeight;
}
BENCHMARK(BM_ConvertWholeFrame)
    ->Args({640, 1280})   // the screen at 2
    ->Args({640, 960})    // the screen at 1.5
    ->Args({1280, 1280})  // drawn at 2, shown 1:1
    ->Args({2720, 2720})  // drawn at 4.25, shown 1:1
    ->Unit(benchmark::kMicrosecond);

// Frames that differ in a share of the pixels of the disk (a drag step of a large figure
// changes most of them; a pointer move a few hundred), shown in turn on the screen at 2: the
// comparison with the frame shown and the conversion of what differs.
void BM_ShowChangedFrame(benchmark::State& state) {
  const int everyNth = static_cast<int>(state.range(0));
  std::vector<std::uint8_t> a(static_cast<std::size_t>(kScreenWidth) * kScreenHeight, 0);
  std::vector<std::uint8_t> b = a;
  long changed = 0;
  for (int y = 12; y < 467; ++y) {
    for (int x = 7; x < 462; ++x) {
      const int dx = x - 234, dy = y - 240;
      if (dx * dx + dy * dy <= 227 * 227 && (x * 31 + y * 17) % everyNth == 0) {
        b[static_cast<std::size_t>(y) * kScreenWidth + x] = 15;
        ++changed;
      }
    }
  }
  WindowPixels window;
  window.width = 2 * kScreenWidth;
  window.height = 2 * kScreenHeight;
  window.pitch = window.width * 4;
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(window.pitch) * window.height);
  window.pixels = pixels.data();
  for (int i = 0; i < 16; ++i) window.colours[i] = 0x111111u * i;
  ShownFrame shown;
  shown.Reset(kScreenWidth, kScreenHeight, PixelRectangle{0, 0, window.width, window.height});
  const PictureRectangle all{0, 0, kScreenWidth - 1, kScreenHeight - 1};
  shown.Show(a.data(), all, window);
  bool second = true;
  for (auto _ : state) {
    const PixelRectangle written = shown.Show(second ? b.data() : a.data(), all, window);
    benchmark::DoNotOptimize(written);
    second = !second;
  }
  state.counters["changed pixels"] = static_cast<double>(changed);
}
BENCHMARK(BM_ShowChangedFrame)->Arg(1)->Arg(3)->Arg(50)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace gyro

BENCHMARK_MAIN();
