#pragma once
// The main loop with the operation groups wired in as the program entry wires them, run on a
// figure that the test puts together through the object constructors (points and ideal points
// with names reserved in the name pool, as the point groups would leave them). The script then
// works through the main menu, the group's menu and the figure as a user would.
#include <string>
#include <vector>

#include "../shell/figure_fixture.h"
#include "disk_geometry.h"
#include "operations/object_info_panel.h"
#include "operations/operation_groups.h"
#include "shell/main_loop.h"

namespace gyro {

class GroupRunTest : public FigureTest {
 protected:
  static constexpr int kPointsGroup = 1, kLinesGroup = 3, kSegmentsGroup = 4, kCirclesGroup = 5,
                       kRaysGroup = 6;

  void SetUp() override { NewFigure(); }
  // An empty working screen with the program's wiring.
  void NewFigure() {
    Start("wait 10");
    shell->groups = AllOperationGroups();
    shell->showObjectInfo = ShowObjectInfo;
  }

  PointObject* Plotted(ExtComplex z, const std::string& name) {
    NamePoolReserve(shell->namePool, name);
    return Free(z, name);
  }
  IdealPointObject* PlottedIdeal(double degrees, const std::string& name) {
    NamePoolReserve(shell->namePool, name);
    return FreeIdeal(degrees, name);
  }

  // "X Y" well inside a box of a menu.
  std::string AtItem(int menu, int item) const {
    const TextBox& box = shell->menus[menu].boxes[item];
    return std::to_string(box.x + 40) + " " + std::to_string(box.y + box.height / 2);
  }
  // Steps that open a group from the main menu, and that choose an item of its menu.
  std::string Open(int group) const { return "click " + AtItem(kMainMenu, group) + "\nwait 20\n"; }
  std::string Choose(int group, int item) const {
    return "click " + AtItem(group, item) + "\nwait 20\n";
  }
  // "EXIT": a pick waiting in the disk does not look at Q.
  std::string Leave(int group) const { return Choose(group, 10); }
  // A pick looks only at objects of its kind, so only those must keep away from the spot.
  std::string ClickOn(ConstructionObject* object) {
    const auto spot = SpotOnlyOn(object, kSameKindOnly);
    EXPECT_TRUE(spot) << object->GetName() << " has no place of its own";
    if (!spot) return "";
    return "click " + std::to_string(spot->first) + " " + std::to_string(spot->second) + "\n";
  }

  // "X Y" of a place in the disk with nothing drawn within 10 pixels.
  std::string BlankSpot() {
    std::vector<bool> drawn(kScreenWidth * kScreenHeight, false);
    for (ConstructionObject* object : Objects()) {
      for (int i : PixelsOf(object)) drawn[i] = true;
    }
    constexpr int kMargin = 10;
    for (int y = kMargin; y < kScreenHeight - kMargin; y += 5) {
      for (int x = kMargin; x < kScreenWidth - kMargin; x += 5) {
        if (!WellInside(WorldOf(x, y))) continue;
        bool blank = true;
        for (int dy = -kMargin; dy <= kMargin && blank; ++dy) {
          for (int dx = -kMargin; dx <= kMargin && blank; ++dx) {
            blank = !drawn[(y + dy) * kScreenWidth + x + dx];
          }
        }
        if (blank) return std::to_string(x) + " " + std::to_string(y);
      }
    }
    ADD_FAILURE() << "no blank place in the disk";
    return "0 0";
  }

  // Runs the main loop until the script is used up.
  void Run(const std::string& script) {
    backend->Append(script);
    try {
      MainLoop(*shell);
    } catch (const ProgramStop&) {
    }
  }

  std::vector<std::string> Messages() const {
    std::vector<std::string> messages;
    for (const std::string& line : trace.lines) {
      if (line.rfind("message ", 0) == 0) messages.push_back(line.substr(8));
    }
    return messages;
  }
  // The messages from the first time `first` was shown, at most count of them.
  std::vector<std::string> MessagesFrom(const std::string& first, std::size_t count) const {
    std::vector<std::string> messages = Messages();
    messages.erase(messages.begin(), std::find(messages.begin(), messages.end(), first));
    messages.resize(std::min(messages.size(), count));
    return messages;
  }
  std::string LastMessage() const {
    const std::vector<std::string> messages = Messages();
    return messages.empty() ? "" : messages.back();
  }
  bool Shown(const std::string& message) const {
    const std::vector<std::string> messages = Messages();
    return std::find(messages.begin(), messages.end(), message) != messages.end();
  }

  // The objects added after the first `before` ones, oldest first.
  std::vector<ConstructionObject*> MadeSince(std::size_t before) {
    std::vector<ConstructionObject*> objects = Objects();
    if (objects.size() <= before) return {};
    std::vector<ConstructionObject*> made(objects.begin(), objects.end() - before);
    std::reverse(made.begin(), made.end());
    return made;
  }
  static std::vector<ConstructionObject*> ItemsOf(ObjectList walk) {
    std::vector<ConstructionObject*> items;
    for (ListReset(walk); !ListAtEnd(walk); ListNext(walk)) items.push_back(ListCurrent(walk));
    return items;
  }
  static std::vector<ConstructionObject*> ParentsOf(const ConstructionObject* object) {
    return ItemsOf(object->GetParents());
  }
  static std::vector<ConstructionObject*> ChildrenOf(const ConstructionObject* object) {
    return ItemsOf(object->GetChildren());
  }

  struct Made {
    ObjectKind kind;
    Definition definition;
    std::vector<ConstructionObject*> parents;
    std::string name;
    Colour colour;
  };
  static void ExpectMade(const ConstructionObject* object, const Made& expected) {
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->GetKind(), expected.kind);
    EXPECT_EQ(DefinitionName(object->GetDefinition()), DefinitionName(expected.definition));
    EXPECT_EQ(ParentsOf(object), expected.parents);
    EXPECT_EQ(object->GetName(), expected.name);
    EXPECT_EQ(ColourName(object->GetColour()), ColourName(expected.colour));
    EXPECT_TRUE(object->IsShown());
  }

  static disk::Geodesic GeodesicOf(const ConstructionObject* lineOrSegment) {
    const LineGeometryValues line = LineGeometry(lineOrSegment);
    return {disk::Of(line.End1), disk::Of(line.End2)};
  }
  static disk::C DiskPosition(const ConstructionObject* point) { return disk::Of(Position(point)); }
};

}  // namespace gyro
