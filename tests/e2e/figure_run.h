#pragma once
// The whole program driven as a user builds a figure: script pieces for opening a group and
// choosing its items, screen places of world points, and a look at the objects made, with
// the hyperbolic measures to check them against.
#include <cmath>
#include <complex>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "display/world_window.h"
#include "figure_places.h"
#include "marker_pixels.h"
#include "hypmath/hyperbolic_measures.h"
#include "objects/circle_object.h"
#include "objects/construction_object.h"
#include "objects/geometry_queries.h"
#include "objects/line_object.h"
#include "objects/line_seg_object.h"
#include "objects/object_drawing.h"
#include "objects/point_object.h"
#include "operations/figure_changes.h"
#include "operations/operation_group_loop.h"
#include "program_run.h"

namespace gyro {

using Complex = std::complex<long double>;

inline Complex AsComplex(ExtComplex z) {
  return {static_cast<long double>(ReOf(z)), static_cast<long double>(ImOf(z))};
}
inline ExtComplex AsExtComplex(Complex z) {
  return MakeComplex(Real(z.real()), Real(z.imag()));
}
// The hyperbolic distance of two points of the disk, computed here in long double.
inline long double Distance(Complex p, Complex q) {
  const long double s = std::abs((q - p) / (1.0L - std::conj(p) * q));
  return 2 * std::atanh(s);
}

// The point of the geodesic from p to q at that fraction of their distance.
inline Complex Along(Complex p, Complex q, long double fraction) {
  const Complex w = (q - p) / (1.0L - std::conj(p) * q);
  const long double d = 2 * std::atanh(std::abs(w));
  const Complex z = w / std::abs(w) * std::tanh(fraction * d / 2);
  return (z + p) / (1.0L + std::conj(p) * z);
}
// The point at hyperbolic distance r from the centre c in the direction theta (radians) as
// seen from c.
inline Complex AtDistance(Complex c, long double r, long double theta) {
  const Complex z = std::polar(std::tanh(r / 2), theta);
  return (z + c) / (1.0L + std::conj(c) * z);
}

class FigureRunTest : public ProgramTest {
 protected:
  static constexpr int kPoints = 1;
  static constexpr int kIdealPoints = 2;
  static constexpr int kLines = 3;
  static constexpr int kTransformations = 7;
  static constexpr int kDeleteObjects = 8;

  // Past the title page, the working screen and the main menu shown.
  void PrepareWorkingScreen() { Prepare("wait 10\nkey Space\nwait 300"); }
  // A click on main-menu item group, then on item of its menu.
  static std::string Click(const std::string& at) { return "click " + at + "\nwait 50\n"; }
  std::string Open(int group) { return Click(layout.At(kMainMenu, group)); }
  std::string Choose(int group, int item) { return Click(layout.At(group, item)); }
  // Q from outside the disk, where no pick or entry waits, back to the main menu.
  static std::string Leave() { return "move 620 420\nwait 20\nkey q\nwait 50\n"; }
  // Text typed in a step of its own, then Enter.
  static std::string Type(const std::string& text) {
    return (text.empty() ? "" : "type " + text + "\nwait 20\n") + "key Enter\nwait 50\n";
  }

  // Screen places of world points, from the same world window as the program's.
  int XOf(Complex z) const { return ScreenXOf(layout.display(), AsExtComplex(z)); }
  int YOf(Complex z) const { return ScreenYOf(layout.display(), AsExtComplex(z)); }
  std::string At(Complex z) const { return std::to_string(XOf(z)) + " " + std::to_string(YOf(z)); }
  Complex WorldOf(int x, int y) const {
    return {static_cast<long double>(WorldX(layout.display(), x)),
            static_cast<long double>(WorldY(layout.display(), y))};
  }

  // The 3 x 3 marker of the colour, whole, at the pixel of z.
  bool MarkerWhole(Complex z, int colour) const {
    return MarkerPixels(platform->framebuffer, XOf(z), YOf(z)) == WholeMarker(colour);
  }

  // How many pixels of the colour lie inside the disk, off its rim and the origin's marker.
  int InDisk(int colour) const {
    const int ox = XOf(0), oy = YOf(0);
    int count = 0;
    for (int y = 0; y < kScreenHeight; ++y) {
      for (int x = 0; x < kScreenWidth; ++x) {
        const bool origin = std::abs(x - ox) <= 1 && std::abs(y - oy) <= 1;
        if (!origin && Pixel(x, y) == colour && std::abs(WorldOf(x, y)) < 0.98L) ++count;
      }
    }
    return count;
  }

  // The last n texts of the message box, oldest first.
  std::vector<std::string> LastMessages(std::size_t n) const {
    std::vector<std::string> messages;
    for (const std::string& line : trace.lines) {
      if (line.rfind("message ", 0) == 0) messages.push_back(line.substr(8));
    }
    if (messages.size() > n) messages.erase(messages.begin(), messages.end() - n);
    return messages;
  }

  // The figure, newest first.
  std::vector<ConstructionObject*> Objects() const {
    std::vector<ConstructionObject*> objects;
    ObjectList walk = programShell->objectList;
    for (ListReset(walk); !ListAtEnd(walk); ListNext(walk)) objects.push_back(ListCurrent(walk));
    return objects;
  }
  PlaceMap Places() const { return PlacesByName(programShell->objectList); }
  ConstructionObject* Newest() const {
    const auto objects = Objects();
    return objects.empty() ? nullptr : objects.front();
  }
  static std::vector<ConstructionObject*> ParentsOf(const ConstructionObject* object) {
    std::vector<ConstructionObject*> parents;
    ObjectList walk = object->GetParents();
    for (ListReset(walk); !ListAtEnd(walk); ListNext(walk)) parents.push_back(ListCurrent(walk));
    return parents;
  }
  static Complex PlaceOf(const ConstructionObject* object) { return AsComplex(Position(object)); }
  static constexpr long double kClose = 1e-9;
  void ExpectAt(const ConstructionObject* object, Complex z) const {
    EXPECT_NEAR(std::abs(PlaceOf(object) - z), 0, kClose) << object->GetName();
  }

  // The newest object is of the kind and definition, with the parents in this order and the
  // name.
  void ExpectNewest(ObjectKind kind, Definition definition,
                    std::vector<ConstructionObject*> parents, const std::string& name) const {
    const ConstructionObject* object = Newest();
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->GetKind(), kind);
    EXPECT_EQ(DefinitionName(object->GetDefinition()), DefinitionName(definition));
    EXPECT_EQ(ParentsOf(object), parents);
    EXPECT_EQ(object->GetName(), name);
  }

  // Objects of groups that other tests cover, put into the running figure as those groups
  // do (in a check, between two polls).
  template <class T>
  T* Add(T* object) {
    AddToFigure(*programShell, object);
    return object;
  }
  PointObject* FreePoint(Complex z, const std::string& name) {
    NamePoolReserve(programShell->namePool, name);
    return Add(new PointObject(programShell->objectContext, ParentList({}), AsExtComplex(z),
                               Definition::Coordinate, name));
  }
  LineObject* LineThrough(ConstructionObject* a, ConstructionObject* b) {
    return Add(new LineObject(programShell->objectContext, ParentList({a, b}),
                              Definition::TwoPoints, ""));
  }
  LineSegObject* SegmentOf(ConstructionObject* a, ConstructionObject* b) {
    return Add(new LineSegObject(programShell->objectContext, ParentList({a, b}),
                                 Definition::TwoPoints, ""));
  }
  CircleObject* CircleAbout(ConstructionObject* centre, double radius) {
    return Add(new CircleObject(programShell->objectContext, ParentList({centre}),
                                Definition::FixedRadius, Real(radius), ""));
  }
};

}  // namespace gyro
