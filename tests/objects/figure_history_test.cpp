// The figure's history on objects built by hand: steps found at the seal, objects put back at
// their places in every list, moves and transformations bit for bit, the pool and the
// remembered point, steps that can no longer be redone, and the words of the messages.
#include "objects/figure_history.h"

#include <vector>

#include "object_fixture.h"
#include "objects/object_description.h"

namespace gyro {
namespace {

// Copies the pointers head first. New objects go in at the head, so the expected lists below read
// newest first.
std::vector<ConstructionObject*> Items(const ObjectList& list) {
  std::vector<ConstructionObject*> items;
  for (const ObjectListNode* node = list.head; node != nullptr; node = node->next) {
    items.push_back(node->item);
  }
  return items;
}

// The history is handed the fixture's pool and remembered pointer and writes to both during undo
// and redo, so the tests check them directly. It is declared after them, so it is initialized
// after them and destroyed before them.
class FigureHistoryTest : public ObjectTest {
 protected:
  // A point as the groups make one: a name from the pool, then the seal.
  PointObject* NamedPoint(double re, double im) {
    // The pool hands out a, b, c in turn, taking the earliest free name, and the expected messages
    // depend on that order.
    PointObject* point = Free(re, im, NamePoolAllocate(pool));
    history.Seal();
    return point;
  }

  NamePool pool;
  const ConstructionObject* remembered = nullptr;
  FigureHistory history{context, objects, pool, remembered};
};

TEST_F(FigureHistoryTest, ObjectsAddedBetweenSealsAreOneStepThatGoesAndComesBack) {
  PointObject* a = NamedPoint(0.1, 0.2);
  PointObject* b = NamedPoint(-0.3, 0.1);
  // Two objects of one choice, the second built on the first.
  LineObject* line = LineThrough(a, b);
  // The line takes no name from the pool, so the midpoint gets c while the line is described by
  // its parents as ab.
  PointObject* m = PointOf(Definition::Midpoint, {a, b}, NamePoolAllocate(pool));
  history.Seal();
  // One step for each sealed point, and one for the line and midpoint together.
  ASSERT_EQ(history.DoneCount(), 3u);

  const auto list = Items(objects);
  const auto aChildren = Items(a->GetChildren());
  EXPECT_EQ(history.Undo(), "line ab and midpoint c");
  EXPECT_EQ(Items(objects), (std::vector<ConstructionObject*>{b, a}));
  EXPECT_TRUE(ListIsEmpty(a->GetChildren()));
  EXPECT_FALSE(NamePoolIsUsed(pool, "c"));
  EXPECT_EQ(history.Redo(), "line ab and midpoint c");
  EXPECT_EQ(Items(objects), list);
  EXPECT_EQ(Items(a->GetChildren()), aChildren);
  EXPECT_TRUE(NamePoolIsUsed(pool, "c"));
  // Undo keeps the objects alive rather than rebuilding them, so the pointers taken before it
  // still hold, parents included.
  EXPECT_EQ(m->FirstParent(), a);
  EXPECT_EQ(line->SecondParent(), b);
  EXPECT_FALSE(history.Redo()) << "nothing left to redo";
}

// A deletion from the middle of the lists, of an object that names one parent twice: it
// comes back to the same place in the object list and in each children list.
TEST_F(FigureHistoryTest, ADeletedObjectComesBackToItsPlacesInEveryList) {
  PointObject* a = NamedPoint(0.1, 0.2);
  PointObject* b = NamedPoint(-0.3, 0.1);
  LineObject* older = LineThrough(a, b);
  // Naming a as both parents enters the midpoint twice in a's children, so both entries must leave
  // and return together.
  PointObject* twice = PointOf(Definition::Midpoint, {a, a}, NamePoolAllocate(pool));
  LineObject* newer = LineThrough(b, a);
  history.Seal();
  const auto list = Items(objects);
  const auto aChildren = Items(a->GetChildren());
  ASSERT_EQ(aChildren, (std::vector<ConstructionObject*>{newer, twice, twice, older}));
  // Sealing with the pointer set makes it part of the state before the deletion, which the undo
  // must restore.
  remembered = twice;
  history.Seal();

  // The caller hides the object, frees its name and clears the remembered pointer before TakeOut.
  // No seal follows, yet the next undo already finds the deletion.
  Hide(twice);
  NamePoolRelease(pool, "c");
  remembered = nullptr;
  history.TakeOut(twice, Colour::Yellow);
  EXPECT_EQ(Items(a->GetChildren()), (std::vector<ConstructionObject*>{newer, older}));
  EXPECT_EQ(history.Undo(), "deleting midpoint c");
  EXPECT_EQ(Items(objects), list);
  EXPECT_EQ(Items(a->GetChildren()), aChildren);
  EXPECT_EQ(remembered, twice);
  EXPECT_TRUE(NamePoolIsUsed(pool, "c"));
  EXPECT_EQ(history.Redo(), "deleting midpoint c");
  EXPECT_EQ(remembered, nullptr);
  EXPECT_EQ(Items(objects), (std::vector<ConstructionObject*>{newer, older, b, a}));
}

TEST_F(FigureHistoryTest, MovesAndTransformationsComeBackBitForBit) {
  PointObject* a = NamedPoint(0.1, 0.2);
  PointObject* b = NamedPoint(-0.3, 0.1);
  CircleObject* circle = FixedCircle(a, 0.3);
  history.Seal();
  // Copies taken before any change; comparing with them exactly would expose an undo that applied
  // an inverse motion and picked up rounding.
  const ExtComplex aAt = a->StoredPosition(), bAt = b->StoredPosition();
  const Real factor = circle->StoredRadiusFactor();

  // Both radius changes fall between BeginMove and EndMove, so one undo must return to the factor
  // of 0.3, not stop at 0.7.
  history.BeginMove(circle);
  circle->SetRadius(Real(0.7));
  circle->SetRadius(Real(0.45));
  history.EndMove();
  // Three moves of the whole figure before the seal are one step.
  const Transformation t = {DiskTranslation(Z(0.05, -0.02)), true};
  // Each transformation is announced before the points change. The circle is not transformed
  // itself, as its centre is a.
  for (int i = 0; i < 3; ++i) {
    history.NoteTransformation();
    a->Transform(t);
    b->Transform(t);
  }
  history.Seal();
  // Two points, the circle, its radius change and the transformation make five.
  ASSERT_EQ(history.DoneCount(), 5u);
  const ExtComplex aMoved = a->StoredPosition();

  EXPECT_EQ(history.Undo(), "moving the whole figure");
  // For a point the stored radius part is zero; for a circle the position part is empty and the
  // factor counts.
  EXPECT_TRUE(SameStoredGeometry(*StoredGeometryOf(a), {aAt, Real(0)}));
  EXPECT_TRUE(SameStoredGeometry(*StoredGeometryOf(b), {bAt, Real(0)}));
  EXPECT_EQ(history.Undo(), "moving circle");
  EXPECT_TRUE(SameStoredGeometry(*StoredGeometryOf(circle), {ExtComplex{}, factor}));
  EXPECT_TRUE(history.Redo());
  EXPECT_TRUE(history.Redo());
  EXPECT_TRUE(SameStoredGeometry(*StoredGeometryOf(a), {aMoved, Real(0)}));

  // A drag that ends where it began is no step.
  history.BeginMove(b);
  history.EndMove();
  EXPECT_EQ(history.DoneCount(), 5u);
}

TEST_F(FigureHistoryTest, ANewStepEndsWhatCouldBeRedoneAndDestroysItsObjects) {
  NamedPoint(0.1, 0.2);
  NamedPoint(-0.3, 0.1);
  // Undoing b also frees its name, so the next point is called b again.
  ASSERT_EQ(history.Undo(), "point b");
  ASSERT_EQ(context.markedPoints.size(), 2u) << "b is kept out of the figure";
  NamedPoint(0.4, -0.2);
  EXPECT_EQ(history.UndoneCount(), 0u);
  EXPECT_FALSE(history.Redo());
  // Had the old b survived the new step, three points would be marked.
  EXPECT_EQ(context.markedPoints.size(), 2u) << "b is destroyed, the new b marked";
  EXPECT_EQ(Items(objects).front()->GetName(), "b");
}

TEST_F(FigureHistoryTest, EverythingTakenComesBackWithItsNamesAndRenamingsGoBack) {
  PointObject* a = NamedPoint(0.1, 0.2);
  NamedPoint(-0.3, 0.1);
  NamePoolRelease(pool, "a");
  NamePoolReserve(pool, "P");
  a->SetName("P");
  // The object already carries its new name here, so the old one has to be passed in.
  history.NoteRenaming(a, "a");
  remembered = a;
  history.Seal();
  const auto list = Items(objects);

  // Unlike the single deletion above, the test releases no names and clears no pointer first:
  // TakeEverything does both.
  history.TakeEverything();
  EXPECT_TRUE(ListIsEmpty(objects));
  EXPECT_FALSE(NamePoolIsUsed(pool, "b"));
  EXPECT_EQ(remembered, nullptr);
  EXPECT_EQ(history.Undo(), "destroying everything");
  EXPECT_EQ(Items(objects), list);
  EXPECT_TRUE(NamePoolIsUsed(pool, "b"));
  EXPECT_EQ(remembered, a);
  EXPECT_EQ(history.Undo(), "renaming a to P");
  EXPECT_EQ(a->GetName(), "a");
  EXPECT_TRUE(NamePoolIsUsed(pool, "a"));
  EXPECT_EQ(history.Redo(), "renaming a to P");
  EXPECT_EQ(a->GetName(), "P");
  // The first redo repeated the renaming; this one takes everything out again.
  EXPECT_TRUE(history.Redo());
  EXPECT_TRUE(ListIsEmpty(objects));
}

TEST_F(ObjectTest, MessagesCallObjectsByTheirWordsAndNames) {
  PointObject* c = Free(0.1, 0.2, "c");
  PointObject* d = Free(-0.3, 0.1, "d");
  LineObject* line = LineThrough(c, d);
  // The ends are made unnamed and named further down, through a cast because the array holds const
  // pointers.
  const ConstructionObject* ends[] = {IdealOf(Definition::EndPoint1ofLine, line),
                                      IdealOf(Definition::EndPoint2ofLine, line)};
  PointObject* foot = PointOf(Definition::FootOfPerp, {c, line}, "f");
  PointObject* foot2 = PointOf(Definition::FootOfPerp, {d, line}, "g");
  LineObject* bisector = LineOf(Definition::PerpBisector, {Segment(c, d)});
  const_cast<ConstructionObject*>(ends[0])->SetName("e");
  const_cast<ConstructionObject*>(ends[1])->SetName("E");
  struct Case {
    std::vector<const ConstructionObject*> objects;
    std::string words;
  };
  // Objects of one kind share a plural word when they make up the whole list, as with the two
  // feet. In a mixed list each keeps its own word, so c and d stay "point c, point d". The
  // bisector's parent is a segment, yet it is still called by the segment's ends, cd.
  const std::vector<Case> cases = {
      {{c}, "point c"},
      {{line}, "line cd"},
      {{ends[0], ends[1]}, "ideal ends e and E"},
      {{foot, foot2}, "feet of perpendicular f and g"},
      {{c, line}, "point c and line cd"},
      {{c, d, foot}, "point c, point d and foot of perpendicular f"},
      {{bisector}, "perpendicular bisector cd"},
  };
  for (const Case& each : cases) EXPECT_EQ(DescribeObjects(each.objects), each.words);
}

}  // namespace
}  // namespace gyro
