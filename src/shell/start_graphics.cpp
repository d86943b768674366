/*
 * Registers the linked driver, then three fonts, and only then starts graphics mode, stopping at
 * the first step that fails. Each failure is written out as text before the program is halted with
 * a failing exit code.
 */
#include "shell/start_graphics.h"

#include <string>
#include <utility>

namespace gyro {
namespace {

// Every start that fails ends with this code, so that a script sees the failure.
constexpr int kStartFailed = 1;

// The promise not to return rests on Halt ending the program; StartGraphics relies on it to go no
// further after a failed registration.
[[noreturn]] void RegistrationFailed(Platform& platform, const std::string& what) {
  platform.process.WriteLine(what + ": " + platform.graphics.DescribeError(platform.graphics.Result()));
  platform.process.Halt(kStartFailed);
}

}  // namespace

void StartGraphics(Platform& platform) {
  Graphics& graphics = platform.graphics;
  if (graphics.RegisterLinkedDriver() != GraphicsError::Ok) RegistrationFailed(platform, "EGA/VGA");
  const std::pair<Font, const char*> fonts[] = {
      {Font::Small, "Small"}, {Font::Triplex, "Triplex"}, {Font::SansSerif, "SansSerif"}};
  for (const auto& [font, name] : fonts) {
    if (graphics.RegisterLinkedFont(font) != GraphicsError::Ok) RegistrationFailed(platform, name);
  }
  const GraphicsError started = graphics.Start();
  if (started != GraphicsError::Ok) {
    platform.process.WriteLine("Graphics error: " + graphics.DescribeError(started));
    platform.process.WriteLine("Program terminated.");
    platform.process.Halt(kStartFailed);
  }
}

}  // namespace gyro
