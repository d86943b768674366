// Writes one PNG that shows every text style of the working screen, so that a person can
// judge its legibility: the working screen with a prompt, a typed entry and the POLAR
// readout; the character set at the working screen's size; and every menu and the
// information panel as the program draws them.
//   gyrograph-sample-sheet OUTPUT.png
#include <algorithm>
#include <cstdint>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "display/menu.h"
#include "display/mouse_layer.h"
#include "display/text_box.h"
#include "platform/png_writer.h"
#include "platform/scripted_backend.h"
#include "shell/polar_readout.h"
#include "shell/screen_layout.h"
#include "shell/start_graphics.h"
#include "shell/start_up.h"
#include "shell/text_entry.h"

namespace gyro {
namespace {

constexpr int kMenuColumnLeft = 464;  // the frames of every menu run from here to x 639
constexpr int kMenuColumnWidth = kScreenWidth - kMenuColumnLeft;
constexpr int kMenuRowTop = 56;       // just below the POLAR box
constexpr int kMenuRowHeight = 254;   // down to the top of the information panel
constexpr int kPanelTop = 305;
constexpr int kSheetWidth = 2 * kScreenWidth;
constexpr int kSheetHeight = kScreenHeight + 2 * kMenuRowHeight;

// The sheet: pieces of the screen copied side by side onto a blue ground.
class Sheet {
 public:
  Sheet() : pixels_(static_cast<std::size_t>(kSheetWidth) * kSheetHeight, kBlue) {}

  void Copy(const Framebuffer& screen, int left, int top, int width, int height, int toX,
            int toY) {
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const int sheetX = toX + x, sheetY = toY + y;
        if (sheetX < 0 || sheetX >= kSheetWidth || sheetY < 0 || sheetY >= kSheetHeight) continue;
        pixels_[static_cast<std::size_t>(sheetY) * kSheetWidth + sheetX] =
            screen.Get(left + x, top + y);
      }
    }
  }

  bool Write(const std::string& path) const {
    return WritePaletteImage(pixels_, kSheetWidth, kSheetHeight, path);
  }

 private:
  std::vector<std::uint8_t> pixels_;
};

std::string Printable(int from, int to) {
  std::string text;
  for (int c = from; c <= to; ++c) text += static_cast<char>(c);
  return text;
}

void ShowBox(Display& display, int x, int y, int width, int fore, int back,
             const std::string& text, int& nextY) {
  TextBox box;
  InitTextBox(display, x, y, width, fore, back, text, box);
  DrawTextBox(display, box);
  nextY = y + box.height + 4;
}

// The characters as running text in the colours of the working screen, then each glyph
// alone in a cell of its own, so that neighbours cannot hide a glyph's faults.
void DrawCharacterPage(Display& display) {
  Graphics& graphics = display.graphics();
  graphics.SetFillStyle(FillStyle::Solid, kBlue);
  graphics.Bar(0, 0, graphics.MaxX(), graphics.MaxY());
  const std::string lines[] = {
      Printable(' ', '?'),
      Printable('@', '_'),
      Printable('`', '~') + " \xE9",
      "a o e c d   O C Q G D 0   I l 1 |   M N W H   n h   u v   5 S   8 B",
      "OPERATIONS  QUIT Program  QUIT PROGRAM?  Do you REALLY want to quit Gyrograph?",
      "Rays  Delete Objects  Click LEFT on an operation, or RIGHT to move objects",
      "R 1.234  \xE9 359.999  -0.250  Distance between A and B: 10.000",
  };
  const int colours[][2] = {{kWhite, kDarkgray},  {kGreen, kDarkgray},
                            {kLightred, kDarkgray}, {kLightcyan, kDarkgray},
                            {kDarkgray, kGreen},  {kDarkgray, kLightred},
                            {kLightgray, kBlue}};
  int y = 4;
  int colour = 0;
  for (const std::string& line : lines) {
    ShowBox(display, 8, y, 620, colours[colour][0], colours[colour][1], line, y);
    colour = (colour + 1) % 7;
  }
  constexpr int kCellWidth = 16, kCellHeight = 16, kPerRow = 32;
  graphics.SetColour(kWhite);
  const std::string characters = Printable(' ', '~') + "\xE9";
  for (int i = 0; i < static_cast<int>(characters.size()); ++i) {
    const int cellX = 64 + (i % kPerRow) * kCellWidth;
    const int cellY = y + 8 + (i / kPerRow) * (kCellHeight + 4);
    graphics.SetFillStyle(FillStyle::Solid, kDarkgray);
    graphics.Bar(cellX, cellY, cellX + kCellWidth - 2, cellY + kCellHeight - 1);
    graphics.WriteText(cellX + 4, cellY + 3, characters.substr(i, 1));
  }
}

// A fresh working screen with a two-line prompt (put together from the program's texts), an
// entry typed by the script and the readout of the place the script moves the pointer to.
void DrawWorkingScreen(Shell& shell) {
  ShowWorkingScreen(shell);
  SetMessage(shell.display,
             "Do you REALLY want to quit Gyrograph? Click LEFT on an operation, or RIGHT to "
             "move objects; Q leaves.",
             shell.messageBox);
  std::string typed;
  EnterText(shell, typed);
  // The readout shows values once the pointer has moved; the script moves it.
  for (int poll = 0; poll < 1000; ++poll) UpdatePolarReadout(shell);
}

// Lines as the panel shows them for a line segment.
void FillPanel(Menu& panel) {
  const char* lines[] = {"Line Segment Name: AB", "END POINT 1", "Name:    A",
                         "Radius:  0.881", "\xE9:       45.000", "END POINT 2",
                         "Name:    B", "Radius:  1.317", "\xE9:       212.500",
                         "Distance between A and B: 2.184"};
  for (int i = 1; i <= 10; ++i) MenuItem(i, panel).text = lines[i - 1];
}

int WriteSheet(const std::string& path) {
  ScriptedBackend backend("type QUICK 0.5 JOG-WAX\nkey Enter\nmove 300 200\nwait 1000000");
  Platform platform(backend);
  auto shell = std::make_unique<Shell>(platform);
  StartGraphics(platform);
  if (!MousePresent(shell->display)) return 1;
  Sheet sheet;

  DrawWorkingScreen(*shell);
  HidePointer(shell->display);
  sheet.Copy(platform.framebuffer, 0, 0, kScreenWidth, kScreenHeight, 0, 0);

  DrawCharacterPage(shell->display);
  sheet.Copy(platform.framebuffer, 0, 0, kScreenWidth, kScreenHeight, kScreenWidth, 0);

  // Each menu alone on the blue ground, group menus 1 to 7 in one row, the rest below.
  Graphics& graphics = platform.graphics;
  graphics.SetTextStyle(Font::Small, TextDirection::Horizontal, 4);
  for (int m = 1; m <= kQuitMenu + 1; ++m) {
    graphics.SetFillStyle(FillStyle::Solid, kBlue);
    graphics.Bar(0, 0, graphics.MaxX(), graphics.MaxY());
    Menu& menu = m <= kQuitMenu ? shell->menus[m] : shell->panel;
    const int top = m <= kQuitMenu ? kMenuRowTop : kPanelTop;
    if (m <= kQuitMenu) {
      SetHighlight(true, MenuItem(1, menu));
    } else {
      FillPanel(menu);
    }
    DrawMenu(shell->display, menu);
    const int row = m <= 7 ? 0 : 1;
    const int column = m <= 7 ? m - 1 : m - 8;
    sheet.Copy(platform.framebuffer, kMenuColumnLeft, top, kMenuColumnWidth,
               std::min(kMenuRowHeight, kScreenHeight - top),
               column * (kMenuColumnWidth + 6), kScreenHeight + row * kMenuRowHeight);
  }
  if (!sheet.Write(path)) {
    std::cerr << "gyrograph-sample-sheet: cannot write " << path << "\n";
    return 1;
  }
  return 0;
}

}  // namespace
}  // namespace gyro

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: gyrograph-sample-sheet OUTPUT.png\n";
    return 2;
  }
  return gyro::WriteSheet(argv[1]);
}
