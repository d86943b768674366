#include "objects/mark_union.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace gyro {
namespace {

struct Box {
  int left, top, right, bottom;  // both corners included, as PointMark::Take takes them
};

std::vector<PointMark> Marks(const Framebuffer& screen, const std::vector<Box>& boxes) {
  std::vector<PointMark> marks(boxes.size());
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    marks[i].Take(screen, boxes[i].left, boxes[i].top, boxes[i].right, boxes[i].bottom);
  }
  return marks;
}

// Whichever way is taken (a walk over the marks for few questions, the table for many), the
// answer is the one of asking every mark in turn, empty marks (taken with their corners
// crossed) included.
TEST(MarkUnionTest, AnswersAsAskingEveryMarkDoes) {
  const Framebuffer screen;
  std::mt19937 random(3);
  auto box = [&random](int spread) {
    std::uniform_int_distribution<int> at(-20, spread), size(-1, 40);
    const int left = at(random), top = at(random);
    return Box{left, top, left + size(random), top + size(random)};
  };
  struct Case {
    int count, spread;
    std::size_t questions;
  };
  std::vector<Case> cases;
  for (const int count : {0, 1, 5, 16, 200}) {
    for (const int spread : {30, 700}) {
      for (const std::size_t questions : {1u, 1000000u}) cases.push_back({count, spread, questions});
    }
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.count << " marks over " << c.spread << " pixels, "
                                    << c.questions << " questions");
    std::vector<Box> boxes;
    for (int i = 0; i < c.count; ++i) boxes.push_back(box(c.spread));
    const std::vector<PointMark> marks = Marks(screen, boxes);
    std::vector<const PointMark*> pointers;
    for (const PointMark& mark : marks) pointers.push_back(&mark);
    const MarkUnion all(pointers, c.questions);
    int overlapping = 0;
    for (int question = 0; question < 400; ++question) {
      const std::vector<PointMark> asked = Marks(screen, {box(c.spread)});
      if (asked[0].Empty()) continue;
      bool expected = false;
      for (const PointMark& mark : marks) expected |= asked[0].Overlaps(mark);
      ASSERT_EQ(all.Overlaps(asked[0]), expected) << "question " << question;
      overlapping += expected;
    }
    if (c.count >= 16) {
      EXPECT_GT(overlapping, 0);  // the cases ask both ways
    }
  }
}

TEST(MarkUnionTest, EdgesOfMarksPiledOnOnePixel) {
  const Framebuffer screen;
  std::vector<Box> pile(1000, Box{100, 100, 110, 105});
  pile.push_back(Box{700, 10, 720, 20});  // off the screen: takes nothing
  const std::vector<PointMark> marks = Marks(screen, pile);
  std::vector<const PointMark*> pointers;
  for (const PointMark& mark : marks) pointers.push_back(&mark);
  const MarkUnion all(pointers, pile.size());
  struct Case {
    Box asked;
    bool overlaps;
  };
  const Case cases[] = {
      {{110, 105, 120, 120}, true},   // shares the last corner pixel
      {{111, 100, 120, 105}, false},  // just right of it
      {{90, 90, 99, 120}, false},     // just left
      {{100, 106, 110, 110}, false},  // just below
      {{0, 0, 639, 479}, true},       // the whole screen
      {{630, 5, 650, 25}, false},     // near the mark that took nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.asked.left << "," << c.asked.top);
    EXPECT_EQ(all.Overlaps(Marks(screen, {c.asked})[0]), c.overlaps);
  }
}

}  // namespace
}  // namespace gyro
