#include "objects/measurement_object.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "object_fixture.h"

namespace gyro {
namespace {

constexpr long double kPi = std::numbers::pi_v<long double>;

constexpr int kLightmagenta = 13;

class MeasurementObjectTest : public ObjectTest {
 protected:
  MeasurementObject* MeasurementOf(ObjectKind kind,
                                   std::initializer_list<ConstructionObject*> parents) {
    return Add(new MeasurementObject(context, kind, Parents(parents), MeasurementDefinition(kind),
                                     ""));
  }
  // Pixels of the measurement's colour on the screen.
  int MarkedPixels() const {
    int count = 0;
    for (const auto pixel : Screen()) count += pixel == kLightmagenta ? 1 : 0;
    return count;
  }
};

long double Degrees(const MeasurementObject* m) {
  return static_cast<long double>(Measure(m).degrees);
}

TEST_F(MeasurementObjectTest, NamedAfterTheKindAndTheParentsAsLinesAre) {
  PointObject* a = Free(0.1, 0.2, "A");
  PointObject* b = Free(-0.3, 0.1, "B");
  PointObject* c = Free(0.2, -0.4, "C");
  EXPECT_EQ(MeasurementOf(ObjectKind::Angle, {a, b, c})->GetName(), "AngleABC");
  EXPECT_EQ(MeasurementOf(ObjectKind::Triangle, {a, b, c})->GetName(), "TriangleABC");
  // A circle without a name is named by its parents.
  CircleObject* circle = CircleThrough(a, b);
  EXPECT_EQ(MeasurementOf(ObjectKind::CircleSize, {circle})->GetName(), "CircleSizeAB");
  // Cut to 20 characters, as every name.
  PointObject* d = Free(0.5, 0.5, "LONGNAME");
  EXPECT_EQ(MeasurementOf(ObjectKind::Parallelism, {d, LineThrough(a, b)})->GetName(),
            "ParallelismLONGNAMEA");
}

// The values follow the parents: a free point moved changes the angle at once, and the
// right angle at the centre of two diameters reads 90 whichever way they turn.
TEST_F(MeasurementObjectTest, ValuesFollowEveryMoveOfAParent) {
  PointObject* a = Free(0.5, 0, "A");
  PointObject* o = Free(0, 0, "O");
  PointObject* c = Free(0, 0.5, "C");
  MeasurementObject* angle = MeasurementOf(ObjectKind::Angle, {a, o, c});
  EXPECT_NEAR(Degrees(angle), 90, 1e-9);
  c->SetPosition(Z(-0.3, 0.3));
  EXPECT_NEAR(Degrees(angle), 135, 1e-9);
  a->SetPosition(Z(0.2, 0.2));
  EXPECT_NEAR(Degrees(angle), 90, 1e-9);

  MeasurementObject* lines =
      MeasurementOf(ObjectKind::LineAngle, {LineThrough(a, o), LineThrough(c, o)});
  EXPECT_NEAR(Degrees(lines), 90, 1e-9);
  c->SetPosition(Z(0.3, 0.1));
  // The smaller angle between the lines.
  const long double between = std::atan2(0.1L, 0.3L) * 180 / kPi;
  EXPECT_NEAR(Degrees(lines), 45 - between, 1e-9);
}

TEST_F(MeasurementObjectTest, UndefinedOnlyWhereTheMeasureDoesNotExist) {
  PointObject* a = Free(0.3, 0.1, "A");
  PointObject* b = Free(-0.2, 0.4, "B");
  PointObject* c = Free(0.1, -0.5, "C");
  MeasurementObject* angle = MeasurementOf(ObjectKind::Angle, {a, b, c});
  MeasurementObject* triangle = MeasurementOf(ObjectKind::Triangle, {a, b, c});
  EXPECT_TRUE(Measure(angle).defined);
  b->SetPosition(Z(0.3, 0.1));  // onto A
  EXPECT_FALSE(Measure(angle).defined);
  EXPECT_FALSE(Measure(triangle).defined);
  // Three points on a line (here a diameter): a real answer, angle sum 180 and no area.
  b->SetPosition(Z(0, 0));
  c->SetPosition(Z(-0.6, -0.2));
  const MeasurementValues flat = Measure(triangle);
  ASSERT_TRUE(flat.defined);
  EXPECT_NEAR(static_cast<long double>(flat.triangle.sum), 180, 1e-6);
  EXPECT_NEAR(static_cast<long double>(flat.triangle.area), 0, 1e-8);
  // An ideal vertex has angle 0; its sides are infinite.
  IdealPointObject* ideal = FreeIdeal(0, 1, "I");
  const MeasurementValues one = Measure(MeasurementOf(ObjectKind::Triangle, {a, c, ideal}));
  ASSERT_TRUE(one.defined);
  EXPECT_EQ(one.triangle.angles[2], Real(0));
  EXPECT_TRUE(one.triangle.sideInfinite[1] && one.triangle.sideInfinite[2]);
  EXPECT_FALSE(one.triangle.sideInfinite[0]);
  EXPECT_TRUE(Measure(MeasurementOf(ObjectKind::Angle, {a, ideal, c})).defined);
  EXPECT_EQ(Measure(MeasurementOf(ObjectKind::Angle, {a, ideal, c})).degrees, Real(0));
  // Two lines that do not meet.
  PointObject* d = Free(-0.1, 0.8, "D");
  PointObject* e = Free(0.1, 0.8, "E");
  MeasurementObject* apart =
      MeasurementOf(ObjectKind::LineAngle, {LineThrough(a, c), LineThrough(d, e)});
  EXPECT_FALSE(Measure(apart).defined);
}

// Drawn and erased again, a measurement leaves the screen as it found it; its marks are
// drawn in its colour, inside the disk even where the vertex lies at the rim.
TEST_F(MeasurementObjectTest, ErasedExactlyAndDrawnInsideTheDisk) {
  PointObject* a = Free(0.2, 0.1);
  PointObject* b = Free(-0.3, 0.5);
  IdealPointObject* rim = FreeIdeal(1, 0);
  const auto before = Screen();
  for (ObjectKind kind : {ObjectKind::Angle, ObjectKind::Triangle}) {
    MeasurementObject* m = MeasurementOf(kind, {a, rim, b});
    EXPECT_GT(MarkedPixels(), 0);
    const MeasurementMarks marks = m->Marks();
    ASSERT_FALSE(marks.labels.empty());
    const int cx = ScreenXOf(display, ComplexZero<Real>()), cy = ScreenYOf(display, ComplexZero<Real>());
    const double radius = ScreenLength(display, Real(1));
    for (const MarkLabel& label : marks.labels) {
      for (int x : {label.left, label.right}) {
        for (int y : {label.top, label.bottom}) {
          EXPECT_LT(std::hypot(x - cx, y - cy), radius) << label.text;
        }
      }
    }
    Hide(m);
    EXPECT_EQ(MarkedPixels(), 0);
    ConstructionObject* gone = m;
    ASSERT_TRUE(DeleteObject(gone, objects));
  }
  // Nothing of the points was taken by the erase: the measurements drew beside them.
  EXPECT_EQ(Screen(), before);
}

// A label is drawn from the pixels of its characters, learnt once: they are exactly the
// pixels writing the whole text at its place sets.
TEST_F(MeasurementObjectTest, LabelsSetThePixelsTheirTextSets) {
  PointObject* a = Free(0.5, 0.1);
  PointObject* b = Free(-0.4, 0.6);
  PointObject* c = Free(-0.1, -0.7);
  CircleObject* circle = FixedCircle(a, 0.7);
  std::vector<MarkLabel> labels;
  for (MeasurementObject* m : {MeasurementOf(ObjectKind::Triangle, {a, b, c}),
                               MeasurementOf(ObjectKind::CircleSize, {circle})}) {
    for (const MarkLabel& label : m->Marks().labels) labels.push_back(label);
  }
  ASSERT_EQ(labels.size(), 5u);
  Graphics& graphics = platform.graphics;
  for (const MarkLabel& label : labels) {
    graphics.ClearScreen();
    graphics.SetColour(kLightmagenta);
    graphics.WriteText(label.left, label.top, label.text);
    const auto written = Screen();
    graphics.ClearScreen();
    graphics.CopyPixels(label.pixels);
    EXPECT_EQ(Screen(), written) << label.text;
    EXPECT_GT(MarkedPixels(), 0) << label.text;
  }
}

// The pointer on a label or on an arc finds the measurement; elsewhere it does not.
TEST_F(MeasurementObjectTest, NearItsLabelsAndArcs) {
  PointObject* a = Free(0.5, 0);
  PointObject* o = Free(0, 0);
  PointObject* c = Free(0, 0.5);
  MeasurementObject* angle = MeasurementOf(ObjectKind::Angle, {a, o, c});
  const MeasurementMarks marks = angle->Marks();
  ASSERT_EQ(marks.arcs.size(), 1u);
  ASSERT_EQ(marks.labels.size(), 1u);
  EXPECT_EQ(marks.labels[0].text, "90.000");
  const MarkLabel& label = marks.labels[0];
  PointAtPixel((label.left + label.right) / 2, (label.top + label.bottom) / 2);
  EXPECT_TRUE(angle->IsNear());
  const MarkArc& arc = marks.arcs[0];
  const double middle = (arc.start + arc.end) / 2.0 * M_PI / 180;
  PointAtPixel(arc.x + static_cast<int>(std::lround(arc.radius * std::cos(middle))),
               arc.y - static_cast<int>(std::lround(arc.radius * std::sin(middle))));
  EXPECT_TRUE(angle->IsNear());
  PointAtPixel(arc.x - 40, arc.y + 40);  // the other side of the vertex
  EXPECT_FALSE(angle->IsNear());
}

}  // namespace
}  // namespace gyro
