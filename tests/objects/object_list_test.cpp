/*
 * Runs the object list through short scripts of steps and then checks the items met from the head,
 * the item under the cursor and whether the list is empty. The list carries its cursor inside
 * itself, so the table test reads the cursor first and walks a copy, which leaves the list as the
 * steps left it. Two further tests cover what a copy shares with its source and the walk from the
 * last node back to the head. The tests call ListInit before other list calls and end with
 * ListClear on the original alone, since a copy shares its nodes.
 */
#include "objects/object_list.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

namespace gyro {
namespace {

// Items are compared by identity and never looked at, so letters stand for objects here.
class Letters {
 public:
  ConstructionObject* Of(char letter) {
    // The same letter gives the same address, so adding A twice puts two equal items in the list.
    // The letter must lie in 0 to 127, the bounds of storage_.
    return reinterpret_cast<ConstructionObject*>(&storage_[static_cast<std::size_t>(letter)]);
  }
  char LetterOf(const ConstructionObject* item) const {
    // Finds the letter by comparing addresses, the reverse of Of; a pointer that Of never gave out
    // ends as '?'.
    for (std::size_t i = 0; i < 128; ++i) {
      if (reinterpret_cast<const ConstructionObject*>(&storage_[i]) == item) {
        return static_cast<char>(i);
      }
    }
    return '?';
  }

 private:
  // The element type gives each slot its own address, aligned for any ordinary object.
  std::max_align_t storage_[128];
};

// Steps: "A" adds A, "-A" removes A, "last", "back" and "noback" (ListPrevious answering true
// and false), "next", "reset", "clear".
struct ListCase {
  const char* title;
  std::vector<std::string> steps;
  std::string walk;  // from the head, on a copy
  char cursor;       // the item under the cursor afterwards; '-' past the end
};

class ObjectListTableTest : public ::testing::TestWithParam<ListCase> {};

TEST_P(ObjectListTableTest, WalkAndCursorAfterTheSteps) {
  const ListCase& c = GetParam();
  Letters letters;
  ObjectList list;
  ListInit(list);
  for (const std::string& step : c.steps) {
    // The words are tested before the single letters: in the last branch, "last" would add the
    // item 'l'.
    if (step == "last") {
      ListToLast(list);
    } else if (step == "back" || step == "noback") {
      // The answer is checked at this very step, so a wrong one is caught even if later steps
      // bring the cursor right.
      EXPECT_EQ(ListPrevious(list), step == "back");
    } else if (step == "next") {
      ListNext(list);
    } else if (step == "reset") {
      ListReset(list);
    } else if (step == "clear") {
      ListClear(list);
    } else if (step[0] == '-') {
      ListRemove(letters.Of(step[1]), list);
    } else {
      ListAdd(letters.Of(step[0]), list);
    }
  }
  // The end is asked about first, because past it there is no current item to turn into a letter.
  const char cursor = ListAtEnd(list) ? '-' : letters.LetterOf(ListCurrent(list));
  std::string walk;
  ObjectList copy = list;
  for (ListReset(copy); !ListAtEnd(copy); ListNext(copy))
    walk += letters.LetterOf(ListCurrent(copy));
  EXPECT_EQ(walk, c.walk);
  EXPECT_EQ(cursor, c.cursor);
  EXPECT_EQ(ListIsEmpty(list), c.walk.empty());
  ListClear(list);
}

// Adding at the head reverses the order of the letters. In the walk case A, B, C, D give DCBA,
// "reset" stands on D and "next" on C; removing C leaves DBA with the cursor on D, the node
// before.
const ListCase kListCases[] = {
    {"AddsGoInAtTheHead", {"A", "B", "C"}, "CBA", 'C'},
    {"RemovingTheHeadLeavesTheCursorOnTheNewHead", {"A", "B", "C", "-C"}, "BA", 'B'},
    {"RemovingTheLastLeavesTheCursorOnTheNodeBefore", {"A", "B", "C", "-A"}, "CB", 'B'},
    {"RemovingInsideLeavesTheCursorOnTheNodeBefore", {"A", "B", "C", "-B"}, "CA", 'C'},
    {"RemovingAnAbsentItemChangesNothingAndEndsTheCursor",
     {"A", "B", "C", "reset", "-X"},
     "CBA",
     '-'},
    {"RemovingTheOnlyItemEmptiesTheList", {"A", "-A"}, "", '-'},
    {"RemovingFromAnEmptyListDoesNothing", {"-A"}, "", '-'},
    {"OnlyTheFirstOfTwoEqualItemsGoes", {"A", "B", "A", "-A"}, "BA", 'B'},
    {"RemovalDuringAWalkStepsTheCursorBack",
     {"A", "B", "C", "D", "reset", "next", "-C"},
     "DBA",
     'D'},
    {"ToLast", {"A", "B", "C", "last"}, "CBA", 'A'},
    {"BackwardsFromTheLast", {"A", "B", "C", "last", "back"}, "CBA", 'B'},
    {"BackwardsToTheHead", {"A", "B", "C", "last", "back", "back"}, "CBA", 'C'},
    {"NoFurtherBackThanTheHead", {"A", "B", "C", "last", "back", "back", "noback"}, "CBA", 'C'},
    {"BackFromPastTheEndIsTheLast",
     {"A", "B", "C", "reset", "next", "next", "next", "back"},
     "CBA",
     'A'},
    {"NextPastTheEndStaysThere", {"A", "reset", "next", "next"}, "A", '-'},
    {"BackOnAnEmptyList", {"noback"}, "", '-'},
    {"ToLastOnAnEmptyList", {"last"}, "", '-'},
    {"ClearEmpties", {"A", "B", "C", "clear"}, "", '-'},
    {"AddAfterClear", {"A", "B", "C", "clear", "D"}, "D", 'D'},
};

INSTANTIATE_TEST_SUITE_P(Edges, ObjectListTableTest, ::testing::ValuesIn(kListCases),
                         [](const ::testing::TestParamInfo<ListCase>& info) {
                           // The title becomes part of the test's name, so it must be unique and
                           // made of letters, digits and underscores.
                           return std::string(info.param.title);
                         });

TEST(ObjectListTest, ACopySharesTheNodesButHasItsOwnCursor) {
  Letters letters;
  ObjectList list;
  ListInit(list);
  ListAdd(letters.Of('A'), list);
  ListAdd(letters.Of('B'), list);
  ObjectList copy = list;
  ListNext(copy);
  EXPECT_EQ(ListCurrent(copy), letters.Of('A'));
  EXPECT_EQ(ListCurrent(list), letters.Of('B'));
  // Only the head held in list moves on to C; the copy's head is still B's node, where its reset
  // lands.
  ListAdd(letters.Of('C'), list);  // the copy still starts at the old head
  ListReset(copy);
  EXPECT_EQ(ListCurrent(copy), letters.Of('B'));
  ListClear(list);
}

TEST(ObjectListTest, BackwardsWalkFromTheLastMeetsEveryNodeOnce) {
  Letters letters;
  ObjectList list;
  ListInit(list);
  const std::string added = "ABCDEFG";
  for (char c : added) ListAdd(letters.Of(c), list);
  std::string seen;
  ListToLast(list);
  // The item is read before stepping back, since ListPrevious answers false at the head; testing
  // first would miss the last node. G is the head, so backwards gives the order of adding.
  do {
    seen += letters.LetterOf(ListCurrent(list));
  } while (ListPrevious(list));
  EXPECT_EQ(seen, added);
  ListClear(list);
}

}  // namespace
}  // namespace gyro
