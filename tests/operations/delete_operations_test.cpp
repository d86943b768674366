// The DELETING OPTIONS group driven as a user drives it: one object of a kind at a time and
// only when nothing is built from it, or everything after the question.
#include <algorithm>
#include <utility>

#include "group_fixture.h"
#include "operations/destroy_everything.h"
#include "operations/operation_group_loop.h"
#include "shell/main_loop.h"
#include "shell/screen_layout.h"

namespace gyro {
namespace {

// Plays scripted clicks and keys against the delete group and inspects the figure, message box,
// name pool and screen at chosen points of the script. A test starts a fresh shell, builds its
// figure, queues input and checks in order, and then runs them. Most tests call the group
// procedure directly, while the last goes through the main loop. Because a script that runs out
// ends the run quietly, each test finishes by confirming that its queued checks ran.
constexpr int kGroup = 8;
constexpr const char* kCancelled =
    "Click LEFT on another DELETE operation, or RIGHT to move objects";

class DeleteOperationsTest : public GroupTest {
 protected:
  void Run() { RunGroup(kGroup, DeleteOperations); }
  // A click on a place where only this object, of its kind, lies.
  std::string ClickOn(ConstructionObject* object) {
    // The place is worked out when this is called, so the figure must be complete and the object
    // still alive. Other kinds may lie at the same spot, since an item picks one kind. If no place
    // is found the test fails but goes on with "0 0" instead of reading an empty result.
    const auto spot = SpotOnlyOn(object, kSameKindOnly);
    EXPECT_TRUE(spot) << object->GetName() << " has no place of its own";
    return "click " + (spot ? At(spot->first, spot->second) : std::string("0 0")) + "\nwait 20\n";
  }
  // Compares addresses without reading the object, so it can be asked about one that has already
  // been destroyed.
  bool InFigure(const ConstructionObject* object) {
    for (const ConstructionObject* o : Objects()) {
      if (o == object) return true;
    }
    return false;
  }
  // New objects go to the front of the list, so drawing during construction layers them in the
  // opposite order. Drawing again in list order makes overlaps match the fresh drawing that
  // PixelsBesidesTheFigure compares with.
  void ShowInListOrder() {
    for (ConstructionObject* object : Objects()) Show(object);
  }
  // Reads one pixel just left of the box's text origin, where the fill shows: for a box at (100,
  // 50) that is (97, 52).
  int FillOf(const TextBox& box) const { return Pixel(box.x - 3, box.y + 2); }
  // How often the message box has shown the text: a refusal gives way to the prompt as soon
  // as its second is over.
  int TimesShown(const std::string& text) const {
    // Matches whole trace lines, so a text that is merely part of a longer message is not counted.
    return static_cast<int>(std::count(trace.lines.begin(), trace.lines.end(), "message " + text));
  }
};

// For each kind, clicks first an object with a child, which must stay, and then one without, which
// must go while the item is still active.
TEST_F(DeleteOperationsTest, AnObjectGoesOnlyWhenNothingIsBuiltFromIt) {
  struct Case {
    int item;
    const char* prompt;
    const char* refusal;
    // Makes the figure; answers the object that has a child and one that has none.
    std::function<std::pair<ConstructionObject*, ConstructionObject*>()> figure;
    // True for points and ideal points. Deleting a line, segment, circle or ray must leave the
    // pool as it was, because the named points beneath it remain.
    bool releasesName;
  };
  auto point = [this](double x, double y, const char* name) { return Named(Z(x, y), name); };
  const Case cases[] = {
      {1, "Select point to be destroyed with mouse", "This point has children. Pick another.",
       [&] {
         PointObject* a = point(-0.5, 0.1, "a");
         PointObject* b = point(0.2, -0.5, "b");
         // PointOf does not go through Named, so the name has to be reserved here; otherwise the
         // pool would not match the figure.
         NamePoolReserve(shell->namePool, "c");
         PointOf(Definition::Midpoint, {a, b}, "c");
         return std::make_pair<ConstructionObject*, ConstructionObject*>(a, point(0.4, 0.5, "d"));
       },
       true},
      {2, "Pick the ideal point to be destroyed", "This point has children. Pick another.",
       [&] {
         NamePoolReserve(shell->namePool, "i");
         NamePoolReserve(shell->namePool, "j");
         IdealPointObject* i = FreeIdeal(30, "i");
         LineOf(Definition::TwoPoints, {i, point(-0.3, -0.2, "a")});
         return std::make_pair<ConstructionObject*, ConstructionObject*>(i, FreeIdeal(150, "j"));
       },
       true},
      {3, "Pick the line to be destroyed", "This line has children. Pick another.",
       [&] {
         LineObject* ab =
             LineOf(Definition::TwoPoints, {point(-0.5, 0.1, "a"), point(0.2, 0.5, "b")});
         NamePoolReserve(shell->namePool, "e");
         // The ideal end point e is the child that makes ab undeletable; cd gets none, although
         // its own points c and d now have a child.
         IdealOf(Definition::EndPoint1ofLine, ab, "e");
         LineObject* cd =
             LineOf(Definition::TwoPoints, {point(-0.2, -0.6, "c"), point(0.5, -0.2, "d")});
         return std::make_pair<ConstructionObject*, ConstructionObject*>(ab, cd);
       },
       false},
      {4, "Pick the line segment to be destroyed", "This line segment has children. Pick another.",
       [&] {
         LineSegObject* ab = Segment(point(-0.5, 0.1, "a"), point(0.2, 0.5, "b"));
         LineOf(Definition::PerpBisector, {ab});
         LineSegObject* cd = Segment(point(-0.2, -0.6, "c"), point(0.5, -0.2, "d"));
         return std::make_pair<ConstructionObject*, ConstructionObject*>(ab, cd);
       },
       false},
      {5, "Pick the circle to be destroyed", "This circle has children. Pick another.",
       [&] {
         CircleObject* c1 = FixedCircle(point(-0.3, 0.1, "a"), 0.5);
         CircleObject* c2 = FixedCircle(point(0.1, 0.1, "b"), 0.5);
         NamePoolReserve(shell->namePool, "c");
         PointOf(Definition::CircIntersectPlus, {c1, c2}, "c");
         CircleObject* c3 = FixedCircle(point(0.2, -0.6, "d"), 0.3);
         return std::make_pair<ConstructionObject*, ConstructionObject*>(c1, c3);
       },
       false},
      {6, "Pick the ray to be destroyed", "This ray has children. Pick another.",
       [&] {
         RayObject* r1 =
             RayOf(Definition::VertexAndOtherPoint, point(0.2, 0.5, "b"), point(-0.5, 0.1, "a"));
         // No operation builds on a ray; the refusal is the same for anything that does.
         NamePoolReserve(shell->namePool, "e");
         // r1 is given as both parents, so a single ray is enough to get a child.
         PointOf(Definition::IntersectOfLines, {r1, r1}, "e");
         RayObject* r2 =
             RayOf(Definition::VertexAndOtherPoint, point(0.5, -0.2, "d"), point(-0.2, -0.6, "c"));
         return std::make_pair<ConstructionObject*, ConstructionObject*>(r1, r2);
       },
       false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.item);
    // Must come before the figure is made, since the objects and their names belong to the new
    // shell.
    StartRun();
    // Named pointers rather than a structured binding: the browser build's compiler cannot
    // capture bindings in the lambdas below.
    const std::pair<ConstructionObject*, ConstructionObject*> figure = k.figure();
    ConstructionObject* const parent = figure.first;
    ConstructionObject* const childless = figure.second;
    ShowInListOrder();
    // Needed for the pixel comparison below, which would otherwise depend on what the pointer
    // passed over.
    WithoutHoverHighlighting();
    // A copy of the pool with the whole figure's names in it, from which the expected state after
    // the deletion is derived.
    const NamePool pool = shell->namePool;
    // Copied now because the object no longer exists when the later check needs its name.
    const std::string name = childless->GetName();
    backend->Append(Choose(kGroup, k.item) + ClickOn(parent));
    Check([&] {
      EXPECT_EQ(TimesShown(k.refusal), 1);
      EXPECT_EQ(Slept(), 1000) << "the refusal stays for a second";
      EXPECT_TRUE(InFigure(parent));
    });
    // The pointer is moved off the figure before the second click and again before the check, so
    // that the check sees the screen at rest.
    backend->Append("move 100 400\nwait 20\n" + ClickOn(childless) + "move 100 400\nwait 20\n");
    Check([&] {
      EXPECT_FALSE(InFigure(childless));
      EXPECT_TRUE(InFigure(parent));
      // Still the one second from the refusal: a successful deletion adds no pause.
      EXPECT_EQ(Slept(), 1000);
      EXPECT_EQ(shell->messageBox.text, k.prompt) << "the next pass asks for the next one";
      EXPECT_EQ(PixelsBesidesTheFigure(), 0) << "gone from the screen, the rest intact";
      // For item 1 the expected pool loses d and keeps a, b and c; for item 3 it keeps a to e
      // although the line cd is gone.
      NamePool expected = pool;
      if (k.releasesName) NamePoolRelease(expected, name);
      EXPECT_EQ(shell->namePool.used, expected.used) << "only a point's own name is freed";
    });
    backend->Append("key q\nwait 10");
    Run();
    ExpectEveryCheckRan();
  }
}

TEST_F(DeleteOperationsTest, AMidpointGoesBeforeItsParentAndItsNameIsGivenAgain) {
  StartRun();
  PointObject* a = Named(Z(-0.5, 0.1), "a");
  PointObject* b = Named(Z(0.2, -0.5), "b");
  NamePoolReserve(shell->namePool, "c");
  PointObject* c = PointOf(Definition::Midpoint, {a, b}, "c");
  Named(Z(0.4, 0.5), "d");
  shell->rememberedPoint = c;  // the panel measured from c last
  // Both clicks are worked out while a and c exist. The one on a is used twice, first to be
  // refused and then to succeed.
  const std::string atA = ClickOn(a), atC = ClickOn(c);
  backend->Append(Choose(kGroup, 1) + atA);
  Check([&] {
    EXPECT_EQ(TimesShown("This point has children. Pick another."), 1);
    EXPECT_TRUE(InFigure(a));
  });
  backend->Append(atC);
  Check([&] {
    EXPECT_FALSE(InFigure(c));
    EXPECT_EQ(shell->rememberedPoint, nullptr) << "the panel no longer measures from c";
  });
  backend->Append(atA);
  // The same click now works because the midpoint, the only child of a, has gone.
  Check([&] { EXPECT_FALSE(InFigure(a)); });
  backend->Append("key q\nwait 10");
  Run();
  ExpectEveryCheckRan();
  // One refusal in the whole run gives one second; the two deletions add nothing.
  EXPECT_EQ(Slept(), 1000);
  // After the run b and d are still in use, so the pool hands out the free names in order: a, c,
  // then e.
  EXPECT_EQ(NamePoolAllocate(shell->namePool), "a");
  EXPECT_EQ(NamePoolAllocate(shell->namePool), "c") << "the freed c goes to the next point";
  EXPECT_EQ(NamePoolAllocate(shell->namePool), "e");
}

TEST_F(DeleteOperationsTest, EscDuringAPickCancelsTheItem) {
  StartRun();
  PointObject* a = Named(Z(-0.5, 0.1), "a");
  const std::string atA = ClickOn(a);
  backend->Append(Choose(kGroup, 1) + "move 300 300\nwait 20\nkey Esc\nwait 50\n");
  Check([&] { EXPECT_EQ(shell->messageBox.text, kCancelled); });
  // This click would destroy a if item 1 were still active. The unchanged message also shows that
  // no new prompt appeared.
  backend->Append(atA + "wait 50\n");
  Check([&] {
    EXPECT_TRUE(InFigure(a)) << "no item is active";
    EXPECT_EQ(shell->messageBox.text, kCancelled);
  });
  backend->Append("key q\nwait 10");
  Run();
  ExpectEveryCheckRan();
}

// From the main menu, as a user gets there.
TEST_F(DeleteOperationsTest, EntireScreenDestroysEverythingOnlyAfterY) {
  struct Case {
    const char* key;
    bool destroys;
  };
  // PgDn comes as 0 and its scan code, 81, which is Q: it must not reach the main menu.
  for (const Case& k : {Case{"Y", true}, Case{"y", true}, Case{"N", false}, Case{"PgDn", false}}) {
    SCOPED_TRACE(k.key);
    StartRun();
    // The main loop reaches a group through this table, so the procedure has to be entered before
    // MainLoop runs.
    shell->groups.procedures[kGroup] = DeleteOperations;
    // Does nothing, so that objects under the pointer write no information during the run.
    shell->showObjectInfo = [](Shell&, const ConstructionObject*) {};
    PointObject* a = Named(Z(-0.5, 0.1), "a");
    PointObject* b = Named(Z(0.2, -0.5), "b");
    LineOf(Definition::TwoPoints, {a, b});
    Named(Z(0.4, 0.5), "c");
    ShowInListOrder();
    shell->rememberedPoint = b;
    // Puts a measurement in the panel so that the check can tell a reset panel from an untouched
    // one.
    SetMessage(display(), "Distance between a and b: 1.000", MenuItem(10, shell->panel));
    const auto places = Places();
    const int main = kMainMenu;
    // Opens the group from item 8 of the main menu, chooses item 7 and answers its question with
    // the key under test.
    backend->Append("click " + AtItem(main, 8) + "\nwait 50\n" + Choose(kGroup, 7) + "key " +
                    k.key + "\nmove 300 300\nwait 100\n");
    Check([&] {
      EXPECT_EQ(shell->ActiveGroup, 0);
      EXPECT_EQ(FillOf(shell->menus[main].boxes[0]), kGreen) << "back in the main menu";
      EXPECT_NE(FillOf(shell->menus[kQuitMenu].boxes[0]), kLightred) << "no quit question";
      EXPECT_EQ(shell->messageBox.text, kBackToOperationsMessage);
      if (k.destroys) {
        EXPECT_TRUE(Objects().empty());
        EXPECT_EQ(shell->panel.boxes[10].text, "No Distance");
        EXPECT_EQ(shell->rememberedPoint, nullptr);
        // With everything destroyed the pool is empty again and starts at a; after a refusal a, b
        // and c are still taken, so the next name is d.
        EXPECT_EQ(NamePoolAllocate(shell->namePool), "a") << "the next point is named a";
      } else {
        EXPECT_EQ(Places(), places);
        EXPECT_EQ(shell->panel.boxes[10].text, "Distance between a and b: 1.000");
        EXPECT_EQ(NamePoolAllocate(shell->namePool), "d");
      }
      EXPECT_EQ(PixelsBesidesTheFigure(), 0);
    });
    try {
      // Ends with ProgramStop when the script is used up, which is the expected way out here.
      MainLoop(*shell);
    } catch (const ProgramStop&) {
    }
    ExpectEveryCheckRan();
  }
}

}  // namespace
}  // namespace gyro
