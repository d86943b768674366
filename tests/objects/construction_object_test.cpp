/*
 * Checks what construction objects store about themselves and how they are linked: kind, colour,
 * name, parents, children and membership of the object list. Figures are built on the fixture's
 * shared context, list and simulated screen, then changed through setters or deletion. The effects
 * are read back from the objects, from the pixels and from the backend's count of hides. That
 * count runs on through a test, so a test that uses it takes a reading after building its figure
 * and compares against that.
 */
#include "objects/construction_object.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "object_fixture.h"

namespace gyro {
namespace {

// Walks from the reset position to the end, so the vector keeps list order and an empty list gives
// an empty vector.
std::vector<ConstructionObject*> Items(ObjectList list) {
  std::vector<ConstructionObject*> items;
  for (ListReset(list); !ListAtEnd(list); ListNext(list)) items.push_back(ListCurrent(list));
  return items;
}

using ConstructionObjectTest = ObjectTest;

// Enumerator values index the name tables directly, so an enumerator added or moved without its
// name shifts the entries after it. Colours go through PaletteIndex instead of a plain cast.
TEST_F(ConstructionObjectTest, NameTablesReadAsTheDrawingFileWritesThem) {
  EXPECT_EQ(KindNames[static_cast<int>(ObjectKind::IdealPoint)], "IdealPoint");
  EXPECT_EQ(KindNames[static_cast<int>(ObjectKind::Ray)], "Ray");
  EXPECT_EQ(DefinitionNames[static_cast<int>(Definition::Center_PointOnCirc)],
            "Center_PointOnCirc");
  EXPECT_EQ(DefinitionNames[static_cast<int>(Definition::EndPoint2ofLine)], "EndPoint2ofLine");
  EXPECT_EQ(DefinitionNames[static_cast<int>(Definition::IntersectOfCircles)],
            "IntersectOfCircles");
  EXPECT_EQ(ColourNames[PaletteIndex(Colour::Lightred)], "Lightred");
  EXPECT_EQ(ColourNames[PaletteIndex(Colour::Darkgray)], "Darkgray");
  EXPECT_EQ(ColourNames[PaletteIndex(Colour::Lightmagenta)], "Lightmagenta");
}

// The objects under test are built with new rather than the fixture's helpers, so that their state
// straight after construction can be seen.
TEST_F(ConstructionObjectTest, EachKindStartsWithItsKindAndDefaultColourAndIsNotShown) {
  PointObject* p = Free(0.1, 0.2, "P");
  PointObject* q = Free(-0.3, 0.1, "Q");
  IdealPointObject* e =
      new IdealPointObject(context, Parents({}), Z(0, 1), Definition::Coordinate, "E");
  // An empty name is replaced by the parents' names joined in parent order, which is why the ray
  // from Q through P below becomes "QP".
  LineObject* line = new LineObject(context, Parents({p, q}), Definition::TwoPoints, "");
  LineSegObject* seg = new LineSegObject(context, Parents({p, q}), Definition::TwoPoints, "");
  RayObject* ray = new RayObject(context, Parents({q, p}), Definition::VertexAndOtherPoint, "");
  CircleObject* circle =
      new CircleObject(context, Parents({p}), Definition::FixedRadius, Real(0), "");
  struct Case {
    ConstructionObject* object;
    ObjectKind kind;
    Colour colour;
    std::string name;
  };
  const Case cases[] = {
      {e, ObjectKind::IdealPoint, Colour::Lightcyan, "E"},
      {line, ObjectKind::Line, Colour::White, "PQ"},
      {seg, ObjectKind::LineSeg, Colour::White, "PQ"},
      {ray, ObjectKind::Ray, Colour::White, "QP"},
      {circle, ObjectKind::Circle, Colour::Lightgreen, ""},  // circles take no joined name
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.object->GetKind(), c.kind) << c.name;
    EXPECT_EQ(c.object->GetColour(), c.colour) << c.name;
    EXPECT_EQ(c.object->GetName(), c.name);
    EXPECT_FALSE(c.object->IsShown()) << c.name;
    // Joins the list only after the checks, as nothing has added these objects to it yet.
    ListAdd(c.object, objects);
  }
  EXPECT_EQ(p->GetKind(), ObjectKind::Point);
  EXPECT_EQ(p->GetColour(), Colour::Yellow);
  EXPECT_EQ(circle->StoredRadiusFactor(), Real(1));  // radius 0
  EXPECT_EQ(circle->CentreObject(), p);
}

// The limit applies to given, joined and later set names alike. Two names of 12 characters join to
// 24, so the segment keeps all of the first and 8 of the second.
TEST_F(ConstructionObjectTest, NamesAreCutToTwentyCharacters) {
  PointObject* p = Free(0.1, 0.2, "abcdefghijkl");
  PointObject* q = Free(-0.3, 0.1, "mnopqrstuvwx");
  PointObject* long_name = Free(0.4, 0, "123456789012345678901234");
  EXPECT_EQ(long_name->GetName(), "12345678901234567890");
  EXPECT_EQ(Segment(p, q)->GetName(), "abcdefghijklmnopqrst");
  p->SetName("a name that goes on for far too long");
  EXPECT_EQ(p->GetName(), "a name that goes on ");
}

// The segment and the line take P and Q in opposite orders, yet both points list the line first:
// children follow creation, not their place among the parents.
TEST_F(ConstructionObjectTest, ParentsInOrderAndChildrenNewestFirst) {
  PointObject* p = Free(0.1, 0.2, "P");
  PointObject* q = Free(-0.3, 0.1, "Q");
  LineSegObject* seg = Segment(p, q);
  LineObject* line = LineThrough(q, p);
  EXPECT_EQ(seg->FirstParent(), p);
  EXPECT_EQ(seg->SecondParent(), q);
  EXPECT_EQ(Items(seg->GetParents()), (std::vector<ConstructionObject*>{p, q}));
  EXPECT_EQ(Items(p->GetChildren()), (std::vector<ConstructionObject*>{line, seg}));
  EXPECT_EQ(Items(q->GetChildren()), (std::vector<ConstructionObject*>{line, seg}));
  EXPECT_EQ(p->FirstParent(), nullptr);
  EXPECT_EQ(p->SecondParent(), nullptr);
}

TEST_F(ConstructionObjectTest, SettersOnlyChangeWhatTheirDefinitionStores) {
  PointObject* p = Free(0, 0, "P");
  PointObject* q = Free(0.5, 0, "Q");
  PointObject* mid = PointOf(Definition::Midpoint, {p, q}, "M");
  CircleObject* through = CircleThrough(p, q);
  CircleObject* fixed = FixedCircle(p, 0.5);
  // Read once the figure stands, so only drawing caused by the setters can change it.
  const long hidesBefore = backend.hides;
  const auto screenBefore = Screen();

  // A midpoint's place follows from its parents, so the set position is dropped and the stored one
  // stays zero.
  mid->SetPosition(Z(0.3, 0.3));
  EXPECT_TRUE(CEqual(mid->StoredPosition(), ComplexZero<Real>()));
  // Q at 0.5 from the centre 0 is at distance ln((1 + 0.5) / (1 - 0.5)) = ln 3, which the radius 2
  // must not replace.
  through->SetRadius(Real(2));
  EXPECT_EQ(RadiusFactor(through), Real(3));  // still through Q: e^ln3
  mid->SetColour(Colour::Yellow);             // the colour it has
  q->SetPosition(Z(0.5, 0));                  // where it is
  EXPECT_EQ(backend.hides, hidesBefore) << "something was drawn";
  EXPECT_EQ(Screen(), screenBefore);

  fixed->SetRadius(Real(0.5));  // unchanged, but shown again with its descendants
  EXPECT_GT(backend.hides, hidesBefore);
  fixed->SetRadius(Real(1));
  EXPECT_EQ(RadiusFactor(fixed), Exp(Real(1)));
}

TEST_F(ConstructionObjectTest, SetColourRedrawsTheObjectAndItsDescendants) {
  PointObject* p = Free(0.2, 0.1, "P");
  PointObject* q = Free(-0.4, 0.3, "Q");
  Segment(p, q);
  PointObject* mid = PointOf(Definition::Midpoint, {p, q});
  const long before = backend.hides;
  p->SetColour(Colour::Lightred);
  EXPECT_EQ(p->GetColour(), Colour::Lightred);
  EXPECT_EQ(PixelAt(p->StoredPosition()), PaletteIndex(Colour::Lightred));
  // Hide and show of P, the segment and the midpoint, and Q once more, over the segment.
  EXPECT_EQ(backend.hides - before, 7);
  // Q is no descendant of P, but the recoloured segment ends on it and would cover its pixel if Q
  // were not drawn again.
  EXPECT_EQ(PixelAt(q->StoredPosition()), PaletteIndex(Colour::Yellow));
  // The midpoint lies on the segment, so it has to be redrawn after it to stay visible.
  EXPECT_EQ(PixelAt(Position(mid)), PaletteIndex(Colour::Yellow));
}

TEST_F(ConstructionObjectTest, DeleteObjectUnlinksItFromParentsAndTheObjectList) {
  PointObject* p = Free(0.2, 0.1, "P");
  PointObject* q = Free(-0.4, 0.3, "Q");
  ConstructionObject* seg = Segment(p, q);
  ConstructionObject* doubled = PointOf(Definition::Midpoint, {p, p});
  EXPECT_EQ(Items(p->GetChildren()).size(), 3u);  // the midpoint twice

  // DeleteObject sets the caller's pointer to null on success, so it needs a variable of the base
  // type. A refusal leaves the pointer as it was.
  ConstructionObject* parent = p;
  EXPECT_FALSE(DeleteObject(parent, objects)) << "a point with children must stay";
  EXPECT_EQ(parent, p);

  EXPECT_TRUE(DeleteObject(seg, objects));
  EXPECT_EQ(seg, nullptr);
  // Both of the midpoint's entries among P's children must go, or the list checked next would not
  // be empty.
  EXPECT_TRUE(DeleteObject(doubled, objects));
  EXPECT_TRUE(ListIsEmpty(p->GetChildren()));
  EXPECT_TRUE(ListIsEmpty(q->GetChildren()));
  EXPECT_EQ(Items(objects), (std::vector<ConstructionObject*>{q, p}));
}

// Points that still have children go too, though DeleteObject refuses them one at a time.
TEST_F(ConstructionObjectTest, DeleteAllObjectsEmptiesTheList) {
  PointObject* p = Free(0.2, 0.1);
  PointObject* q = Free(-0.4, 0.3);
  LineThrough(p, q);
  CircleThrough(p, q);
  FixedCircle(q, 1);
  DeleteAllObjects(objects);
  EXPECT_TRUE(ListIsEmpty(objects));
  EXPECT_TRUE(ListAtEnd(objects));
}

}  // namespace
}  // namespace gyro
