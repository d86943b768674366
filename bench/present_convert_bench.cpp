// What a present of a changed frame costs before it is sent: the palette indices of the whole
// screen converted into a window's 32-bit pixels, enlarged to the window's size (the 640 x 480
// screen at 2 and at 1.5) or 1:1 (a picture drawn at the window's own resolution).
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "platform/scaled_copy.h"
#include "platform/shown_frame.h"

namespace gyro {
namespace {

// A window's pixels of this size, with sixteen grey colours.
struct BenchWindow {
  BenchWindow(int width, int height)
      : pixels(static_cast<std::size_t>(width) * 4 * static_cast<std::size_t>(height)) {
    window.width = width;
    window.height = height;
    window.pitch = width * 4;
    window.pixels = pixels.data();
    for (int i = 0; i < 16; ++i) window.colours[i] = 0x111111u * i;
  }
  BenchWindow(const BenchWindow&) = delete;
  BenchWindow& operator=(const BenchWindow&) = delete;
  std::vector<std::uint8_t> pixels;
  WindowPixels window;
};

void BM_ConvertWholeFrame(benchmark::State& state) {
  const int pictureWidth = static_cast<int>(state.range(0));
  const int pictureHeight = pictureWidth * 3 / 4;
  const int imageWidth = static_cast<int>(state.range(1));
  const int imageHeight = imageWidth * 3 / 4;
  std::vector<std::uint8_t> picture(static_cast<std::size_t>(pictureWidth) * pictureHeight);
  for (std::size_t i = 0; i < picture.size(); ++i) picture[i] = static_cast<std::uint8_t>(i % 13);
  BenchWindow bench(imageWidth, imageHeight);
  WindowPixels& window = bench.window;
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
  BenchWindow bench(2 * kScreenWidth, 2 * kScreenHeight);
  WindowPixels& window = bench.window;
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

// A drag step as the window shows it at scale 2: the device screen (1280 x 960) shown 1:1,
// the frames differing along LINES lines across the disk, three device pixels wide, as the
// dependants of a dragged point move. Reports the window pixels in the parts that would be
// sent against the rectangle round them.
void BM_ShowChangedDeviceFrame(benchmark::State& state) {
  const int lines = static_cast<int>(state.range(0));
  constexpr int width = 2 * kScreenWidth, height = 2 * kScreenHeight;
  std::vector<std::uint8_t> a(static_cast<std::size_t>(width) * height, 0);
  std::vector<std::uint8_t> b = a;
  const double centreX = 468, centreY = 480, radius = 454;
  for (int k = 0; k < lines; ++k) {
    const double angle = 2.399963 * k;  // spread round the disk
    const double dx = std::cos(angle), dy = std::sin(angle), offset = radius * ((k % 7) / 7.0 - 0.4);
    for (double t = -radius; t <= radius; t += 0.5) {
      const double x = centreX + offset * -dy + t * dx, y = centreY + offset * dx + t * dy;
      if ((x - centreX) * (x - centreX) + (y - centreY) * (y - centreY) > radius * radius) continue;
      for (int w = -1; w <= 1; ++w) {
        const int px = static_cast<int>(x) + w, py = static_cast<int>(y);
        b[static_cast<std::size_t>(py) * width + px] = static_cast<std::uint8_t>(1 + k % 15);
      }
    }
  }
  BenchWindow bench(width, height);
  WindowPixels& window = bench.window;
  ShownFrame shown;
  shown.Reset(width, height, PixelRectangle{0, 0, width, height});
  const PictureRectangle all{0, 0, width - 1, height - 1};
  shown.Show(a.data(), all, window);
  bool second = true;
  double sent = 0, bounding = 0;
  for (auto _ : state) {
    const PixelRectangle written = shown.Show(second ? b.data() : a.data(), all, window);
    benchmark::DoNotOptimize(written);
    second = !second;
    bounding = static_cast<double>(written.width) * written.height;
    sent = 0;
    for (const PixelRectangle& part : shown.WrittenParts()) {
      sent += static_cast<double>(part.width) * part.height;
    }
  }
  state.counters["parts"] = static_cast<double>(shown.WrittenParts().size());
  state.counters["sent share"] = bounding > 0 ? sent / bounding : 0;
}
BENCHMARK(BM_ShowChangedDeviceFrame)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace gyro

BENCHMARK_MAIN();
