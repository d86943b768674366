/*
 * Draws two full-screen text pages in turn and waits after each for a key or a click.
 * ShowExitScreens hides the pointer once, before the first page, and does not show it again. The
 * pages share the graphics settings: the notice page selects no text style of its own, so it
 * depends on the small font that the thanks page sets last. Positions are fixed pixel values, not
 * taken from the screen size, so longer texts or more lines need their rows checked by hand.
 */
#include "shell/exit_screens.h"

#include <array>

#include "display/mouse_layer.h"
#include "shell/screen_layout.h"
#include "shell/wait_for_key_or_click.h"

namespace gyro {

// The array is static, so the reference handed out stays valid for the whole run.
const std::array<const char*, 5>& ExitPageContactLines() {
  static constexpr std::array<const char*, 5> kLines = {
      "whoever gave you Gyrograph: a teacher, a school,",
      "or the makers of the package you installed.",
      "The README's section \"Reporting problems\" says",
      "what to tell them: what you did, what you expected",
      "and what you saw, with the drawing file (.gyr)."};
  return kLines;
}

namespace {

constexpr const char* kAddressLine = "the README file at the top of the Gyrograph sources";

constexpr const char* kNoticeLine = "Gyrograph is free to use for study and teaching.";
constexpr std::array<const char*, 4> kNotice = {
    "It is offered as it is, without a warranty of any kind.",
    "Its lettering is drawn with the Hershey fonts, as packaged",
    "in Debian's hershey-fonts-data; their acknowledgement",
    "is kept in the README."};
constexpr std::array<const char*, 7> kHistoryNote = {
    "Gyrograph 2.0 shows the hyperbolic plane as the conformal",
    "disk model and keeps every construction alive: drag a free",
    "point, and all that was built on it follows.",
    "This edition runs in a window on today's machines, from one",
    "source in two builds: gyrograph with 6-byte reals and",
    "gyrograph-x87 with 80-bit reals. Both read and write the",
    "same drawing files."};

void ShowThanksPage(Graphics& graphics) {
  graphics.ClearScreen();
  // The middle column of a screen 640 pixels wide, whose columns run from 0 to 639.
  const int centreX = 319;
  graphics.SetColour(kWhite);
  graphics.SetTextStyle(Font::Triplex, TextDirection::Horizontal, 5);
  graphics.SetTextJustify(HorizontalJustify::Centre, VerticalJustify::Top);
  graphics.WriteText(centreX, 20, "Thank you for using");
  graphics.SetTextStyle(Font::Triplex, TextDirection::Horizontal, 7);
  graphics.SetColour(kLightred);
  graphics.WriteText(centreX, 60, "Gyrograph");

  graphics.SetTextStyle(Font::Small, TextDirection::Horizontal, 5);
  graphics.SetColour(kWhite);
  graphics.SetTextJustify(HorizontalJustify::Left, VerticalJustify::Top);
  graphics.WriteText(100, 200, "Please send questions and comments to");
  graphics.SetColour(kLightgray);
  const auto& contact = ExitPageContactLines();
  for (int i = 0; i < static_cast<int>(contact.size()); ++i) {
    graphics.WriteText(120, 220 + 15 * i, contact[i]);
  }
  graphics.SetColour(kWhite);
  graphics.WriteText(100, 350, "More information is available at");
  graphics.SetColour(kLightgray);
  graphics.WriteText(120, 370, kAddressLine);
}

void ShowNoticePage(Graphics& graphics) {
  graphics.ClearScreen();
  graphics.SetColour(kWhite);
  graphics.SetTextJustify(HorizontalJustify::Centre, VerticalJustify::Centre);
  graphics.WriteText(319, 100, kNoticeLine);
  // Only the horizontal alignment changes; rows still name the vertical middle of a line, unlike
  // on the first page, where they name its top.
  graphics.SetTextJustify(HorizontalJustify::Left, VerticalJustify::Centre);
  graphics.SetColour(kLightgray);
  for (int i = 0; i < static_cast<int>(kNotice.size()); ++i) {
    graphics.WriteText(30, 130 + 15 * i, kNotice[i]);
  }
  // Seven lines end at row 390; the notice above ends at 175.
  for (int i = 0; i < static_cast<int>(kHistoryNote.size()); ++i) {
    graphics.WriteText(30, 300 + 15 * i, kHistoryNote[i]);
  }
}

}  // namespace

void ShowExitScreens(Display& display) {
  Graphics& graphics = display.graphics();
  HidePointer(display);
  ShowThanksPage(graphics);
  WaitForKeyOrClick(display);
  ShowNoticePage(graphics);
  WaitForKeyOrClick(display);
}

}  // namespace gyro
