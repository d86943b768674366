/*
 * Draws the frame and labels of the coordinate box and keeps its two values in step with the
 * pointer. The position last written stays in the shell record, because the old numbers are erased
 * by writing them again in the background colour before the new ones go in.
 */
#include "shell/polar_readout.h"

#include "display/conversions.h"
#include "display/world_window.h"
#include "hypmath/hyperbolic_measures.h"
#include "shell/screen_layout.h"
#include "shell/theme_notice.h"

namespace gyro {
namespace {

// Places derived from the right edge of the screen.
int BoxLeft(Shell& shell) { return shell.graphics().MaxX() - 80; }
// With MaxX() at 639 the values start at 584, right of the labels at 564.
int ValueLeft(Shell& shell) { return shell.graphics().MaxX() - 55; }
constexpr int kRadiusTop = 17;
constexpr int kThetaTop = 42;

void WriteCoordinates(Shell& shell, ExtComplex z) {
  Graphics& graphics = shell.graphics();
  graphics.WriteText(ValueLeft(shell), kRadiusTop, RealToText(PolarRadius(z), 0, 3));
  graphics.WriteText(ValueLeft(shell), kThetaTop, RealToText(PolarTheta(z), 0, 3));
}

}  // namespace

void DrawPolarBox(Shell& shell) {
  Graphics& graphics = shell.graphics();
  const int maxX = graphics.MaxX();
  graphics.SetColour(kLightgray);
  graphics.Rectangle(BoxLeft(shell), 0, maxX, 55);
  graphics.Rectangle(BoxLeft(shell), 12, maxX, 35);
  graphics.WriteText(maxX - 60, 1, "POLAR");
  graphics.WriteText(maxX - 75, kRadiusTop, "R");
  graphics.WriteText(maxX - 75, kThetaTop, "\xE9");  // Θ in code page 437
}

void UpdatePolarReadout(Shell& shell) {
  Display& display = shell.display;
  Graphics& graphics = shell.graphics();
  ShowThemeNoticeIfDue(shell);
  // The first call takes the current place as the old one, so values normally appear only once the
  // pointer has moved.
  if (!shell.lastReadoutPosition) shell.lastReadoutPosition = PointerPosition(display);
  const ExtComplex p = PointerPosition(display);
  if (!CEqual(p, *shell.lastReadoutPosition) && PointerWellInside(display)) {
    graphics.SetWriteMode(WriteMode::Copy);
    graphics.SetColour(kBlue);  // writing the old values in blue erases them
    WriteCoordinates(shell, *shell.lastReadoutPosition);
    graphics.SetColour(kLightgray);
    const ExtComplex now = PointerPosition(display);
    WriteCoordinates(shell, now);
    // Keeping exactly the position just written lets the next erase cover the same digits.
    shell.lastReadoutPosition = now;
  }
  graphics.SetColour(kDarkgray);
}

}  // namespace gyro
