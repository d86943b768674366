/*
 * Turns a fixed table of titles and item texts into the menus held in the shell, then sets up the
 * information panel and the message box. BuildMenus gives every menu the same left edge and width
 * and adds one more item to the main menu, whose ten slots are already full. TraceMenu reports a
 * finished menu box by box through TraceBox. The measurements menu is built with the others but
 * reported last, after the panel and the message box.
 */
#include "shell/build_menus.h"

#include <string>

#include "display/conversions.h"
#include "shell/screen_layout.h"

namespace gyro {
namespace {

using ItemTexts = std::array<std::string, 10>;

// What differs from menu to menu; the left edge, the width and the background are shared and
// passed in by BuildMenus. An item left as an empty string keeps its slot, so EXIT stays the tenth
// item of a group menu however few operations the group has.
struct MenuPlan {
  const char* title;
  int top;
  int itemFore;
  ItemTexts items;
};

// The position in this table is the index in shell.menus and, for a group, the value of
// ActiveGroup. Entries must therefore follow the main menu's item numbers: "Points" is item 1 and
// its menu is entry 1.
std::array<MenuPlan, 12> MenuPlans() {
  return {{
      {"OPERATIONS", 60, kGreen,
       {"Points", "Ideal Points", "Lines", "Line Segments", "Circles", "Rays", "Transformations",
        "Delete Objects", "File Operations", "QUIT Program"}},
      {"POINT OPERATIONS", 60, kLightred,
       {"Plot point with mouse", "Plot point with hyperbolic polar coordinates",
        "Plot midpoint of two points", "Plot midpoint of a line segment",
        "Plot intersection of two lines", "Plot intersection of two circles",
        "Plot foot of perpendicular", "Change a point's name", "", "EXIT"}},
      {"IDEAL POINT OPERATIONS", 60, kLightred,
       {"Plot ideal point with mouse", "Plot ideal point with angle",
        "Plot ideal endpoints of line", "Change name of an ideal point", "", "", "", "", "",
        "EXIT"}},
      {"LINE DRAWING OPERATIONS", 60, kLightred,
       {"Through two points", "Common perpendicular of two lines",
        "Perpendicular bisector of line segment", "Angle bisector of two intersecting lines",
        "Drop perpendicular to a line", "Drop perp to line segment", "Asymptotic parallel", "",
        "", "EXIT"}},
      {"LINE SEGMENT OPERATIONS", 60, kLightred,
       {"Connect two points", "", "", "", "", "", "", "", "", "EXIT"}},
      {"CIRCLE DRAWING OPERATIONS", 60, kLightred,
       {"Select center and radius with mouse", "Select center with mouse and radius numerically",
        "Select center and point on circumference with mouse", "", "", "", "", "", "", "EXIT"}},
      {"RAY DRAWING OPERATIONS", 60, kLightred,
       {"From vertex to an ideal point", "From vertex through another point", "", "", "", "",
        "", "", "", "EXIT"}},
      {"TRANSFORMATIONS", 60, kLightred,
       {"Instant translation", "Gradual translation", "Translation using the mouse",
        "Instant rotation", "Gradual rotation", "Reflection", "Center a point", "", "", "EXIT"}},
      {"DELETING OPTIONS", 75, kLightred,
       {"Points", "Ideal Points", "Lines", "Line Segments", "Circles", "Rays",
        "**Entire Screen**", "Measurements", "", "EXIT"}},
      {"FILE OPTIONS", 75, kLightred,
       {"Save Objects", "Load Objects", "Export Picture", "", "", "", "", "", "", "EXIT"}},
      {"QUIT PROGRAM?", 75, kLightred, {"Yes", "No", "", "", "", "", "", "", "", ""}},
      {"MEASUREMENTS", 60, kLightred,
       {"Angle at a vertex", "Angle between two lines", "Triangle", "Circle",
        "Angle of parallelism", "", "", "", "", "EXIT"}},
  }};
}

// The reported frame reaches 5 pixels past the box on the left and right only: x 5 and width 450
// are reported as 0 and 460.
void TraceBox(Shell& shell, int menuNumber, int boxNumber, const TextBox& box) {
  if (box.text.empty()) return;
  shell.platform().Trace("menu " + IntToText(menuNumber) + " " + IntToText(boxNumber) + " " +
                         IntToText(box.x - 5) + " " + IntToText(box.y) + " " +
                         IntToText(box.x + box.width + 5) + " " + IntToText(box.y + box.height) +
                         " " + box.text);
}

void TraceMenu(Shell& shell, int menuNumber, Menu& menu) {
  // Box 0 is the title, 1 to 10 are the items and 11 is the inserted one; TraceBox skips those
  // without a text.
  for (int i = 0; i <= 11; ++i) TraceBox(shell, menuNumber, i, MenuItem(i, menu));
}

}  // namespace

void BuildMenus(Shell& shell) {
  Display& display = shell.display;
  const int left = shell.graphics().MaxX() - kMenuWidth - kMenuMargin;
  const std::array<MenuPlan, 12> plans = MenuPlans();
  for (int m = 0; m < static_cast<int>(shell.menus.size()); ++m) {
    const MenuPlan& plan = plans[m];
    BuildMenu(display, left, plan.top, kMenuWidth, plan.itemFore, kDarkgray, plan.items,
              plan.title, shell.menus[m]);
    if (m == kMainMenu) InsertBeforeLastItem(display, "Measurements", shell.menus[m]);
    // Its index 11 is also kPanelTraceNumber, so this menu is reported further down, under 13.
    if (m != kMeasurementsGroup) TraceMenu(shell, m, shell.menus[m]);
  }

  // Thirteen blanks hold each description line in place below the one before.
  ItemTexts panelItems;
  panelItems.fill(std::string(13, ' '));
  // Index 9 is item 10, the line that AnswerHistoryRequest sets back to this text when the figure
  // is empty.
  panelItems[9] = "No Distance";
  BuildMenu(display, left, shell.graphics().MaxY() - 170, kMenuWidth, kLightcyan, kDarkgray,
            panelItems, "OBJECT INFORMATION", shell.panel);
  for (int i = 1; i <= 10; ++i) shell.panel.boxes[i].traceLabel = "panel " + IntToText(i);
  TraceMenu(shell, kPanelTraceNumber, shell.panel);

  InitTextBox(display, 5, 5, 450, kWhite, kDarkgray, "Click LEFT on an operation",
              shell.messageBox);
  shell.messageBox.traceLabel = "message";
  TraceBox(shell, kMessageTraceNumber, 0, shell.messageBox);
  TraceMenu(shell, kMeasurementsTraceNumber, shell.menus[kMeasurementsGroup]);
  DrawTextBox(display, shell.messageBox);
}

}  // namespace gyro
