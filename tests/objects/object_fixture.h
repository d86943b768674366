#pragma once
// Objects on a screen the tests look at directly, with a pointer they place by hand and a
// count of the drawings (every Draw hides the pointer once).
#include <gtest/gtest.h>

#include <initializer_list>
#include <sstream>
#include <string>

#include "display/display.h"
#include "display/drawing_primitives.h"
#include "display/mouse_layer.h"
#include "display/world_window.h"
#include "hypmath/build_types.h"
#include "hypmath/hyperbolic_measures.h"
#include "objects/circle_object.h"
#include "objects/geometry_queries.h"
#include "objects/ideal_point_object.h"
#include "objects/line_object.h"
#include "objects/line_seg_object.h"
#include "objects/object_drawing.h"
#include "objects/object_list.h"
#include "objects/point_object.h"
#include "objects/ray_object.h"
#include "platform/platform.h"
#include "steered_backend.h"
#include "working_screen.h"

namespace gyro {

inline ExtComplex Z(double re, double im = 0) { return MakeComplex(Real(re), Real(im)); }

inline long double Re(ExtComplex z) { return static_cast<long double>(ReOf(z)); }
inline long double Im(ExtComplex z) { return static_cast<long double>(ImOf(z)); }
inline long double Distance(ExtComplex p, ExtComplex q) {
  return static_cast<long double>(EuclidDistance(p, q));
}

// A parents list in the given order: the first parent ends at the head.
inline ObjectList Parents(std::initializer_list<ConstructionObject*> parents) {
  ObjectList list;
  ListInit(list);
  for (auto it = parents.end(); it != parents.begin();) ListAdd(*--it, list);
  return list;
}

inline ::testing::AssertionResult IsNearValue(ExtComplex actual, ExtComplex expected,
                                              long double tolerance = 1e-9L) {
  if (!IsFinite(actual)) return ::testing::AssertionFailure() << "not a finite value";
  const long double d = Distance(actual, expected);
  if (d <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "(" << Re(actual) << ", " << Im(actual) << ") is " << d << " away from ("
         << Re(expected) << ", " << Im(expected) << ")";
}

// The working screen: graphics mode, the world window, the Small font at size 4, and the
// whole screen in the background colour, so that erased objects leave 0 behind, but for the
// disk's centre marker.
class ObjectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(SetUpWorkingScreen(display));
    Graphics& graphics = platform.graphics;
    graphics.SetBackgroundColour(0);
    graphics.ClearScreen();
    DrawCentreMarker(display);
    ListInit(objects);
  }
  void TearDown() override { DeleteAllObjects(objects); }

  // Shown and added at the head of the object list, as the operations do.
  template <class T>
  T* Add(T* object) {
    Show(object);
    ListAdd(object, objects);
    return object;
  }
  PointObject* Free(double re, double im, std::string_view name = "") {
    return Add(new PointObject(context, Parents({}), Z(re, im), Definition::Coordinate, name));
  }
  IdealPointObject* FreeIdeal(double re, double im, std::string_view name = "") {
    return Add(new IdealPointObject(context, Parents({}), Z(re, im), Definition::Coordinate, name));
  }
  PointObject* PointOf(Definition definition, std::initializer_list<ConstructionObject*> parents,
                       std::string_view name = "") {
    return Add(new PointObject(context, Parents(parents), ComplexZero<Real>(), definition, name));
  }
  IdealPointObject* IdealOf(Definition definition, ConstructionObject* line) {
    return Add(new IdealPointObject(context, Parents({line}), ComplexOne<Real>(), definition, ""));
  }
  LineObject* LineOf(Definition definition, std::initializer_list<ConstructionObject*> parents) {
    return Add(new LineObject(context, Parents(parents), definition, ""));
  }
  LineObject* LineThrough(ConstructionObject* a, ConstructionObject* b) {
    return LineOf(Definition::TwoPoints, {a, b});
  }
  LineSegObject* Segment(ConstructionObject* a, ConstructionObject* b) {
    return Add(new LineSegObject(context, Parents({a, b}), Definition::TwoPoints, ""));
  }
  RayObject* RayOf(Definition definition, ConstructionObject* through, ConstructionObject* vertex) {
    return Add(new RayObject(context, Parents({through, vertex}), definition, ""));
  }
  CircleObject* FixedCircle(ConstructionObject* centre, double radius) {
    return Add(
        new CircleObject(context, Parents({centre}), Definition::FixedRadius, Real(radius), ""));
  }
  CircleObject* CircleThrough(ConstructionObject* centre, ConstructionObject* onCircle) {
    return Add(new CircleObject(context, Parents({centre, onCircle}),
                                Definition::Center_PointOnCirc, Real(0), ""));
  }

  void PointAtPixel(int x, int y) {
    backend.pointer.x = x;
    backend.pointer.y = y;
  }
  // The pointer on the pixel nearest to z.
  void PointAt(ExtComplex z) { PointAtPixel(ScreenXOf(display, z), ScreenYOf(display, z)); }
  int Pixel(int x, int y) const { return platform.framebuffer.Get(x, y); }
  int PixelAt(ExtComplex z) const { return Pixel(ScreenXOf(display, z), ScreenYOf(display, z)); }
  Framebuffer::Pixels Screen() const { return platform.framebuffer.pixels(); }

  SteeredBackend backend;
  std::ostringstream textScreen;
  Platform platform{backend, textScreen};
  Display display{platform};
  ObjectContext context{display};
  ObjectList objects;
};

}  // namespace gyro
