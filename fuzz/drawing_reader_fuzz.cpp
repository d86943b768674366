// libFuzzer target for the drawing-file reader: any bytes are read as a drawing file onto a
// working screen, every object built is drawn, and the drawing is written out and read
// again. A crash, a leak, a hang or unbounded growth is a fault; so is a written drawing
// that does not read back to as many objects.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "display/display.h"
#include "display/world_window.h"
#include "files/drawing_reader.h"
#include "files/drawing_writer.h"
#include "objects/construction_object.h"
#include "platform/platform.h"
#include "platform/scripted_backend.h"
#include "shell/start_graphics.h"

namespace gyro {
namespace {

LineReader LinesOf(const char* data, std::size_t size) {
  std::size_t offset = 0;
  return LineReader([data, size, offset](char* buffer, std::size_t room) mutable -> long {
    const std::size_t n = std::min(room, size - offset);
    std::copy_n(data + offset, n, buffer);
    offset += n;
    return static_cast<long>(n);
  });
}

struct Drawing {
  explicit Drawing(Display& display) : context(display) { ListInit(objects); }
  ~Drawing() { DeleteAllObjects(objects); }
  int Read(const char* data, std::size_t size) {
    LineReader lines = LinesOf(data, size);
    return ReadDrawing(lines, context, objects, pool).built;
  }
  ObjectContext context;
  ObjectList objects{};
  NamePool pool;
};

void ReadWriteRead(const char* data, std::size_t size) {
  ScriptedBackend backend(std::string_view("wait 1"));
  std::ostringstream textScreen;
  Platform platform(backend, textScreen);
  StartGraphics(platform);
  Display display(platform);
  SetWorldWindow(display, Real(-1.01), Real(1.1), Real(0.375));
  Drawing first(display);
  const int built = first.Read(data, size);
  const std::string written = DrawingText(first.objects);
  Drawing second(display);
  if (second.Read(written.data(), written.size()) != built) __builtin_trap();
}

}  // namespace
}  // namespace gyro

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  gyro::ReadWriteRead(reinterpret_cast<const char*>(data), size);
  return 0;
}
