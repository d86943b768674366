#pragma once
// A figure made through the objects' constructors (names reserved in the pool, as the
// construction groups do) and one operation group run on it from a script.
#include <complex>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "../shell/figure_fixture.h"
#include "disk_isometries.h"
#include "figure_places.h"
#include "objects/name_pool.h"
#include "operations/operation_groups.h"

namespace gyro {

inline Complex AsComplex(ExtComplex z) { return {AsLong(ReOf(z)), AsLong(ImOf(z))}; }

class GroupTest : public FigureTest {
 protected:
  // A fresh shell for one run of a group, with the count of checks started again.
  void StartRun() {
    checksExpected = checksRun = 0;
    Start("wait 10");
  }
  // A look at the run at this point of the script; counted so that a test knows it ran.
  void Check(std::function<void()> check) {
    ++checksExpected;
    backend->AppendCheck([this, check] {
      ++checksRun;
      check();
    });
  }
  void ExpectEveryCheckRan() const {
    EXPECT_EQ(checksRun, checksExpected) << "the run ended before every check";
  }

  // A free point at the world place of pixel (x, y), so that a click there gives its place
  // exactly.
  PointObject* PointAtPixel(int x, int y, std::string_view name) {
    return Named(WorldOf(x, y), name);
  }
  PointObject* Named(ExtComplex z, std::string_view name) {
    NamePoolReserve(shell->namePool, name);
    return Free(z, name);
  }
  // "X Y" of a point well inside the box of the group's item.
  std::string AtItem(int group, int item) const {
    const TextBox& box = shell->menus[group].boxes[item];
    return std::to_string(box.x + 40) + " " + std::to_string(box.y + box.height / 2);
  }
  std::string Choose(int group, int item) const { return "click " + AtItem(group, item) + "\n"; }
  static std::string At(int x, int y) { return std::to_string(x) + " " + std::to_string(y); }
  using FigureTest::At;

  // Runs the group until it is left or the script is used up.
  void RunGroup(int group, void (*procedure)(Shell&, Menu&)) {
    shell->ActiveGroup = static_cast<std::uint8_t>(group);
    try {
      procedure(*shell, shell->menus[group]);
    } catch (const ProgramStop&) {
    }
  }

  // Every point's and ideal point's place, by name.
  PlaceMap Places() { return PlacesByName(shell->objectList); }
  // Highlighting a point redraws it with what is built on it, over whatever else lies
  // there, so that the picture would depend on where the pointer passed.
  void WithoutHoverHighlighting() { shell->objectCheck = nullptr; }

  long Slept() const { return static_cast<long>(backend->SleptMilliseconds()); }

  int checksExpected = 0;
  int checksRun = 0;

  // How many pixels inside the disk differ from the figure drawn afresh on an empty disk
  // with its centre marker: none unless a marker or a trace was left behind, an object is
  // missing or a point or the centre marker was left covered. Only without the hover
  // highlighting (see WithoutHoverHighlighting). The rim, where the drawn disk and the unit
  // circle part by a pixel, is not looked at. The screen is left as it was.
  int PixelsBesidesTheFigure() {
    Framebuffer& screen = platform->framebuffer;
    const Framebuffer::Pixels shown = screen.pixels();
    const int ox = XOf(Z(0)), oy = YOf(Z(0));
    const long double pixel = AsLong(WorldX(display(), 1) - WorldX(display(), 0));
    std::vector<int> inside;
    for (int i = 0; i < kScreenWidth * kScreenHeight; ++i) {
      const int x = i % kScreenWidth, y = i / kScreenWidth;
      const long double dx = (x - ox) * pixel, dy = (y - oy) * pixel;
      if (dx * dx + dy * dy < 0.98L) inside.push_back(i);
    }
    for (int i : inside) screen.Set(i % kScreenWidth, i / kScreenWidth, 0);
    ShowAllObjects(context(), shell->objectList);
    int differing = 0;
    for (int i : inside) differing += screen.pixels()[i] != shown[i] ? 1 : 0;
    for (int i = 0; i < kScreenWidth * kScreenHeight; ++i) {
      screen.Set(i % kScreenWidth, i / kScreenWidth, shown[i]);
    }
    return differing;
  }
};

}  // namespace gyro
