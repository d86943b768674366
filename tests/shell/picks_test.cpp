/*
 * Checks how the user picks objects of a figure with the mouse, by running the pick functions
 * against a scripted pointer and keyboard. Most tests are tables whose cases start a new shell,
 * build a figure and then append the script, because places such as @P are known only once the
 * objects exist. A pick polls the script until it ends by itself, and a script that runs out
 * throws ProgramStop, which Finishes turns into false. The results are read from the returned
 * objects, the flags and the messages in the trace.
 */
#include "shell/picks.h"

#include <algorithm>
#include <functional>

#include "display/text_box.h"
#include "figure_fixture.h"

namespace gyro {
namespace {

// The codes are written out as numbers so that the tests pin the values themselves. The wildcard
// kPointOrIdealPoint is not one of them.
constexpr int kPoint = 1, kIdealPoint = 2, kLine = 3, kLineSeg = 4, kCircle = 5, kRay = 6;

class PicksTest : public FigureTest {
 protected:
  // Runs a pick; false when it was still waiting when the script ran out.
  bool Finishes(const std::function<void()>& pick) {
    // A pick loops until something ends it, so the exception is the only way out of one that the
    // script leaves waiting.
    try {
      pick();
      return true;
    } catch (const ProgramStop&) {
      return false;
    }
  }
  std::vector<std::string> Messages() const {
    std::vector<std::string> messages;
    for (const std::string& line : trace.lines) {
      // rfind with position 0 tests for a prefix, and 8 is the length of "message " with its
      // space: "message Select line." gives "Select line.".
      if (line.rfind("message ", 0) == 0) messages.push_back(line.substr(8));
    }
    return messages;
  }
  std::string Name(const ConstructionObject* object) const {
    // A null pick gets a name too, so that the tables can expect "none" like any other result.
    return object != nullptr ? object->GetName() : "none";
  }
};

// The wildcard matches a point, an ideal point and itself, on either side of the comparison; other
// kinds match only their own code.
TEST_F(PicksTest, KindCodesMatchAndNameThemselves) {
  struct Case {
    int a, b;
    bool matches;
  };
  const Case matches[] = {
      {kPoint, kPoint, true},          {kLine, kLine, true},
      {kPoint, kIdealPoint, false},    {kLine, kLineSeg, false},
      {kPointOrIdealPoint, kPoint, true}, {kIdealPoint, kPointOrIdealPoint, true},
      {kPointOrIdealPoint, kLine, false}, {kRay, kPointOrIdealPoint, false},
      {kPointOrIdealPoint, kPointOrIdealPoint, true},
  };
  for (const Case& c : matches) EXPECT_EQ(KindMatches(c.a, c.b), c.matches) << c.a << " " << c.b;

  const std::pair<int, const char*> words[] = {
      {kPoint, "point"},   {kIdealPoint, "ideal point"}, {kLine, "line"},
      {kLineSeg, "line segment"}, {kCircle, "circle"},  {kRay, "ray"},
      {kPointOrIdealPoint, "point or ideal point"},
  };
  for (const auto& [kind, word] : words) EXPECT_EQ(KindWord(kind), word);
}

// The figure holds one point and one ideal point, so the combined kind counts 2: asking for 2
// succeeds and asking for 3 fails, while 2 of either kind alone is already too many.
TEST_F(PicksTest, EnoughObjectsCountsMatchingKindsAndSaysWhatIsMissing) {
  StartIdle();
  Free(Z(0.1, 0.1), "A");
  FreeIdeal(30, "I");
  struct Case {
    int kind, n;
    const char* message;  // none when there are enough
  };
  const Case cases[] = {
      {kPointOrIdealPoint, 2, nullptr},
      {kPoint, 1, nullptr},
      {kPoint, 2, "At least 2 POINT(s) must be plotted."},
      {kIdealPoint, 2, "At least 2 IDEAL POINT(s) must be plotted."},
      {kPointOrIdealPoint, 3, "At least 3 POINT or IDEAL POINT(s) must be plotted."},
      {kLine, 1, "At least 1 LINE(s) must be plotted."},
      {kLineSeg, 1, "At least 1 LINESEG(s) must be plotted."},
      {kCircle, 1, "At least 1 CIRCLE(s) must be plotted."},
      {kRay, 1, "At least 1 RAY(s) must be plotted."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.kind) + " " + std::to_string(c.n));
    // A known text in the box shows that a successful count writes no message.
    SetMessage(display(), "before", shell->messageBox);
    // Counting has to leave the list's cursor where it was, whether or not there are enough
    // objects.
    const ObjectListNode* cursor = shell->objectList.cursor;
    EXPECT_EQ(EnoughObjects(*shell, c.kind, c.n), c.message == nullptr);
    EXPECT_EQ(shell->messageBox.text, c.message != nullptr ? c.message : "before");
    EXPECT_EQ(shell->objectList.cursor, cursor);
  }
}

// SelectObj can end in three ways: with an object, with null and escFlag set after Esc, or with
// null and the flag clear when the pointer leaves the disk.
TEST_F(PicksTest, ASinglePickEndsWithAnObjectEscOrLeavingTheDisk) {
  struct Case {
    const char* name;
    int kind;
    const char* script;  // @P the place of two points on top of each other
    const char* picked;
    bool escFlag;
  };
  // The press need not begin on an object: dragging onto one with the button held picks it. A
  // press on an object of the wrong kind does not end the pick, and an Esc typed while the button
  // is down is passed over, so the last case still picks "new" with the flag clear.
  const Case cases[] = {
      {"held down from empty space onto the points", kPoint,
       "move 120 300\ndown left\nmove 130 300\nmove @P\nwait 10", "new", false},
      {"a press on a line goes on picking a point", kPoint,
       "move @L\ndown left\nwait 50\nup left\nkey Esc\nwait 10", "none", true},
      {"either kind of point", kPointOrIdealPoint, "move @I\ndown left\nwait 10", "ideal", false},
      {"Esc", kLine, "move 120 300\nkey Esc\nwait 10", "none", true},
      {"leaving the disk", kPoint, "move 120 300\nwait 50\nmove 600 300\nwait 10", "none", false},
      {"held down out of the disk onto the line's circle", kLine,
       "move 120 300\ndown left\nmove @O\nwait 10", "none", false},
      {"Esc is not looked at while the button is down", kPoint,
       "move 120 300\ndown left\nkey Esc\nwait 50\nmove @P\nwait 10", "new", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start("wait 1");
    PointObject* a = Free(Z(-0.2, -0.3), "A");
    PointObject* b = Free(Z(0.5, -0.1), "B");
    LineObject* line = LineOf(Definition::TwoPoints, {a, b});
    Free(Z(0.2, 0.4), "old");
    // It lies exactly on "old", and the cases expect the point added later to win.
    PointObject* newer = Free(Z(0.2, 0.4), "new");
    IdealPointObject* ideal = FreeIdeal(100, "ideal");
    // The line's carrying circle goes on outside the disk, where the line is hit too.
    const LineGeometryValues geometry = LineGeometry(line);
    const Real radius = EuclidDistance(geometry.End1, geometry.Centre);
    // Undefined means not found yet; the loop stops at the first finite value.
    ExtComplex outside = ComplexUndefined<Real>();
    // Walks once round the circle in steps of 1/573 radian, about a tenth of a degree: 3600 / 573
    // is 6.283, a full turn.
    for (int step = 0; step < 3600 && !IsFinite(outside); ++step) {
      const ExtComplex z = CAdd(geometry.Centre, CScale(radius, CCis(Real(step) / Real(573))));
      const Real r = Sqrt(CModSq(z));
      // The rim has radius 1, so this ring is just outside the disk.
      if (r > Real(1.03) && r < Real(1.06) && XOf(z) < 460) outside = z;
    }
    ASSERT_TRUE(IsFinite(outside));
    backend->Append(WithPlaces(c.script, {{"P", At(newer->StoredPosition())},
                                          {"L", AtSpotOf(line)},
                                          {"I", AtSpotOf(ideal)},
                                          {"O", At(outside)}}));
    bool escFlag = false;
    ConstructionObject* picked = nullptr;
    ASSERT_TRUE(Finishes([&] { picked = SelectObj(*shell, c.kind, escFlag); }));
    EXPECT_EQ(Name(picked), c.picked);
    EXPECT_EQ(escFlag, c.escFlag);
    if (picked != nullptr) {
      // The caller gets control back before the release, which is why scripts with two picks need
      // an "up left" between them.
      EXPECT_TRUE(ButtonDown(display(), 0)) << "returns with the button down";
    }
  }
}

// Unlike SelectObj, this pick survives leaving the disk: the second case waits outside and then
// still picks P.
TEST_F(PicksTest, APickOfAnObjectOrBEndsOnlyWithOneOfThem) {
  struct Case {
    const char* script;
    const char* result;
    bool bFlag;
  };
  const Case cases[] = {
      {"move 120 300\nwait 20\nkey b\nwait 10", "none", true},
      {"move 600 300\nwait 100\nmove @P\ndown left\nwait 10", "P", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    Start("wait 1");
    PointObject* p = Free(Z(0.3, 0.2), "P");
    backend->Append(WithPlaces(c.script, {{"P", AtSpotOf(p)}}));
    // Both outputs start out wrong for the b case, a flag of false and a non-null result, so the
    // call must write them both.
    bool bFlag = !c.bFlag;
    ConstructionObject* result = p;
    ASSERT_TRUE(Finishes([&] { SelectObjOrB(*shell, kPoint, result, bFlag); }));
    EXPECT_EQ(Name(result), c.result);
    EXPECT_EQ(bFlag, c.bFlag);
  }
}

// A first pick stays in its slot when the second one fails, and the result code tells at which
// pick Esc came.
TEST_F(PicksTest, SelectTwoPromptsForEachPickAndAnswersHowItEnded) {
  struct Case {
    const char* name;
    int k1, k2;
    const char* script;  // @P the point, @L the line
    int result;
    const char* first;
    const char* second;
    std::vector<std::string> prompts;
  };
  // The prompts say "first" and "second" when both kinds are equal and otherwise name the kind.
  // Too few objects give only the shortage message, and a pointer that starts outside the disk
  // gives no message.
  const Case cases[] = {
      {"a point, then a line", kPointOrIdealPoint, kLine,
       "move @P\ndown left\nup left\nmove @L\ndown left\nwait 10", kSelectBothFilled, "P", "PQ",
       {"Select point or ideal point with mouse.", "Select line."}},
      {"Esc during the first pick", kPoint, kPoint, "move 120 300\nkey Esc\nwait 10",
       kSelectEscFirst, "none", "none", {"Select first point with mouse."}},
      {"Esc during the second pick", kPoint, kPoint,
       "move @P\ndown left\nup left\nkey Esc\nwait 10", kSelectEscSecond, "P", "none",
       {"Select first point with mouse.", "Select second point."}},
      {"the same point twice", kPoint, kPoint, "move @P\ndown left\nup left\ndown left\nwait 10",
       kSelectNotFinished, "P", "none", {"Select first point with mouse.", "Select second point."}},
      {"leaving the disk during the second pick", kPoint, kLine,
       "move @P\ndown left\nup left\nmove 600 300\nwait 10", kSelectNotFinished, "P", "none",
       {"Select point with mouse.", "Select line."}},
      {"too few objects", kPoint, kCircle, "wait 10", kSelectNotFinished, "none", "none",
       {"At least 1 CIRCLE(s) must be plotted."}},
      {"pointer outside the disk", kPoint, kLine, "move 600 300\nwait 10", kSelectNotFinished,
       "none", "none", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start("wait 1");
    PointObject* p = Free(Z(-0.3, 0.3), "P");
    PointObject* q = Free(Z(0.5, 0.2), "Q");
    LineObject* line = LineOf(Definition::TwoPoints, {p, q});
    backend->Append(WithPlaces(c.script, {{"P", At(p->StoredPosition())}, {"L", AtSpotOf(line)}}));
    // The pointer is where the script's first step puts it.
    while (backend->StepsApplied() < 2) PointerX(display());
    // Drops what the set-up traced, so that Messages holds only what SelectTwo says.
    trace.lines.clear();
    ConstructionObject* first = nullptr;
    ConstructionObject* second = nullptr;
    bool escFlag = false;
    int result = -1;
    ASSERT_TRUE(Finishes([&] { result = SelectTwo(*shell, first, second, escFlag, c.k1, c.k2); }));
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(Name(first), c.first);
    EXPECT_EQ(Name(second), c.second);
    EXPECT_EQ(escFlag, c.result == kSelectEscFirst || c.result == kSelectEscSecond);
    EXPECT_EQ(Messages(), c.prompts);
  }
}

// The second press comes while the pointer is still on P, so the first call ends unfinished with P
// kept. The next call finds the first slot filled and goes straight to the second pick, where it
// gets Q.
TEST_F(PicksTest, ACallerThatCallsSelectTwoOncePerPassResumesAtTheSecondPick) {
  Start("wait 1");
  PointObject* p = Free(Z(-0.3, 0.3), "P");
  PointObject* q = Free(Z(0.5, 0.2), "Q");
  backend->Append(WithPlaces("move @P\ndown left\nup left\ndown left\nup left\nmove @Q\ndown left\nwait 10",
                             {{"P", AtSpotOf(p)}, {"Q", AtSpotOf(q)}}));
  // The slots must start as null, since a filled first slot makes SelectTwo skip the first pick.
  PickSlots picks{};
  bool escFlag = false;
  std::vector<int> results;
  ASSERT_TRUE(Finishes([&] {
    while (results.empty() || results.back() != kSelectBothFilled) {
      results.push_back(SelectTwo(*shell, picks[0], picks[1], escFlag, kPoint, kPoint));
    }
  }));
  EXPECT_EQ(results, (std::vector<int>{kSelectNotFinished, kSelectBothFilled}));
  EXPECT_EQ(Name(picks[0]), "P");
  EXPECT_EQ(Name(picks[1]), "Q");
  EXPECT_EQ(Messages().back(), "Select second point.");
  ClearPicks(picks);
  EXPECT_TRUE(std::all_of(picks.begin(), picks.end(), [](auto* slot) { return slot == nullptr; }));
}

}  // namespace
}  // namespace gyro
