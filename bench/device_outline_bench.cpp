// The device painter's outlines and labels alone: circles of a figure (off-grid centres, the
// radius in logical pixels) and point names in the working screen's small text, at a device
// scale, in exclusive-or so that every pass paints the same screen.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/device_painter.h"
#include "platform/stroked_font.h"

namespace gyro {
namespace {

DevicePainter StartedAt(double k) {
  DevicePainter painter;
  painter.Start(DeviceGrid::AtScale(k));
  return painter;
}

// state.range(0): the scale times 10; range(1): the radius in logical pixels.
void BM_DeviceCircles(benchmark::State& state) {
  const double k = state.range(0) / 10.0;
  const double radius = static_cast<double>(state.range(1));
  DevicePainter painter = StartedAt(k);
  std::vector<DeviceCommand> circles;
  for (int i = 0; i < 100; ++i) {
    DeviceCommand c;
    c.kind = DeviceCommandKind::Circle;
    c.colour = 14;
    c.exclusiveOr = true;
    c.precise[0] = 320 + 150 * std::cos(i * 0.7) + 0.37 * (i % 3);
    c.precise[1] = 240 + 120 * std::sin(i * 0.7) + 0.21 * (i % 5);
    c.precise[2] = radius + 0.13 * (i % 7);
    for (int j = 0; j < 3; ++j) c.number[j] = static_cast<int>(std::lround(c.precise[j]));
    circles.push_back(c);
  }
  for (auto _ : state) {
    for (const DeviceCommand& c : circles) painter.Paint(c);
    benchmark::DoNotOptimize(painter.Pixels().data());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long long>(circles.size()));
}
BENCHMARK(BM_DeviceCircles)->Args({10, 17})->Args({30, 17})->Args({30, 60})->Args({20, 17});

// state.range(0): the scale times 10.
void BM_DeviceLabels(benchmark::State& state) {
  const double k = state.range(0) / 10.0;
  DevicePainter painter = StartedAt(k);
  std::vector<DeviceCommand> labels;
  const Font font = Font::Small;
  for (int i = 0; i < 100; ++i) {
    DeviceCommand c;
    c.kind = DeviceCommandKind::Text;
    c.colour = static_cast<std::uint8_t>(9 + i % 6);
    c.number[0] = 40 + (i * 37) % 540;
    c.number[1] = 30 + (i * 53) % 400;
    c.text = std::string(1, static_cast<char>('A' + i % 26)) + std::to_string(i % 40);
    c.font = &EmbeddedFonts().fonts[static_cast<int>(font)];
    c.textScale = ScaleOf(font, 4);
    labels.push_back(c);
  }
  for (auto _ : state) {
    for (const DeviceCommand& c : labels) painter.Paint(c);
    benchmark::DoNotOptimize(painter.Pixels().data());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long long>(labels.size()));
}
BENCHMARK(BM_DeviceLabels)->Arg(10)->Arg(20)->Arg(30);

}  // namespace
}  // namespace gyro

BENCHMARK_MAIN();
