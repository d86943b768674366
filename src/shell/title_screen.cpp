/*
 * Paints the title page back to front, waits for input and then wipes it away. Colour, fill style
 * and text style are state kept in Graphics, so each is set before the calls that use it and the
 * order of the statements matters.
 */
#include "shell/title_screen.h"

#include <string>

#include "shell/screen_layout.h"
#include "shell/wait_for_key_or_click.h"

namespace gyro {
namespace {

constexpr const char* kProgrammerCredit = "The Gyrograph developers";
constexpr const char* kDirectionCredit = "The Gyrograph project";

// A credit line with a red shadow four pixels deep under its light red face.
void WriteShadowedCredit(Graphics& graphics, int top, const std::string& text) {
  graphics.SetColour(kRed);
  // The copies run from (56, top + 4) to (59, top + 1), one step short of the face at (60, top),
  // which is drawn last so that it lies over them.
  for (int k = 1; k <= 4; ++k) graphics.WriteText(55 + k, top + 5 - k, text);
  graphics.SetColour(kLightred);
  graphics.WriteText(60, top, text);
}

}  // namespace

void ShowTitleScreen(Display& display) {
  Graphics& graphics = display.graphics();
  const int centreX = graphics.MaxX() / 2;
  graphics.ClearScreen();
  graphics.SetFillStyle(FillStyle::Solid, kDarkgray);
  graphics.SetColour(kDarkgray);
  graphics.FillEllipse(centreX, 150, centreX - 30, 100);

  graphics.SetTextStyle(Font::Triplex, TextDirection::Horizontal, 8);
  graphics.SetColour(kGreen);
  for (int k = 1; k <= 3; ++k) graphics.WriteText(65, 100 - k, "Gyrograph");
  graphics.SetColour(kLightgreen);
  graphics.WriteText(65, 96, "Gyrograph");

  graphics.SetTextStyle(Font::SansSerif, TextDirection::Horizontal, 2);
  graphics.SetFillStyle(FillStyle::HeavyCrossHatch, kRed);
  graphics.Bar(0, 340, 468, 475);
  // Inset by five pixels on each side, this bar leaves the hatched one showing as a frame.
  graphics.SetFillStyle(FillStyle::Solid, kBlack);
  graphics.Bar(5, 345, 463, 470);
  graphics.SetColour(kWhite);
  graphics.WriteText(15, 350, "Programmed by:");
  WriteShadowedCredit(graphics, 370, kProgrammerCredit);
  graphics.SetColour(kWhite);
  graphics.WriteText(15, 395, "Under the direction of:");
  WriteShadowedCredit(graphics, 415, kDirectionCredit);
  graphics.SetColour(kWhite);
  graphics.SetTextStyle(Font::SansSerif, TextDirection::Horizontal, 1);
  graphics.WriteText(40, 440, "Ver. 2.0, January 1998");
  graphics.SetTextStyle(Font::Triplex, TextDirection::Horizontal, 8);

  // The wait drains the keys before it returns, so the key that closes the page does not also stop
  // the wipe below.
  WaitForKeyOrClick(display);

  // A key stops the wipe and stays waiting for whoever reads keys next.
  graphics.SetColour(kBlack);
  // Only the vertical radius shrinks, from 99 to 1; the horizontal one stays one pixel inside that
  // of the filled ellipse.
  for (int r = 98; r >= 0 && !display.platform.keyboard.KeyWaiting(); --r) {
    graphics.EllipseArc(centreX, 150, 0, 360, centreX - 31, r + 1);
  }
  graphics.ClearScreen();
}

}  // namespace gyro
