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

// A redraw asks about every point of the figure with point-sized marks spread over the
// screen, some of them piled up: the answer is still the one of asking every mark in turn,
// on both sides of the borders between the parts of the screen the marks are sorted into.
TEST(MarkUnionTest, PointSizedMarksOverTheScreenAnswerAsAskingEveryMark) {
  const Framebuffer screen;
  std::mt19937 random(11);
  std::uniform_int_distribution<int> x(-10, 650), y(-10, 490), width(0, 30), height(0, 16);
  auto pointSized = [&] {
    const int left = x(random), top = y(random);
    return Box{left, top, left + width(random), top + height(random)};
  };
  struct Case {
    int spread, piled;
  };
  const Case cases[] = {{100, 0}, {400, 0}, {400, 60}, {40, 400}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.spread << " spread marks, " << c.piled << " piled");
    std::vector<Box> boxes;
    for (int i = 0; i < c.spread; ++i) boxes.push_back(pointSized());
    for (int i = 0; i < c.piled; ++i) boxes.push_back(Box{300, 200, 320, 212});
    const std::vector<PointMark> marks = Marks(screen, boxes);
    std::vector<const PointMark*> pointers;
    for (const PointMark& mark : marks) pointers.push_back(&mark);
    const std::size_t questions = 3 * boxes.size();
    const MarkUnion all(pointers, questions);
    int overlapping = 0, apart = 0;
    for (std::size_t question = 0; question < questions; ++question) {
      // Every other question sits one pixel off a mark's corner, where a border may fall.
      Box asked = pointSized();
      if (question % 2 == 1 && !marks.empty()) {
        const PointMark& near = marks[question % marks.size()];
        const int dx = static_cast<int>(question % 3) - 1, dy = static_cast<int>(question % 5) % 3 - 1;
        const int left = near.Left() + (dx > 0 ? near.Width() : dx < 0 ? -6 : 0);
        const int top = near.Top() + (dy > 0 ? near.Height() : dy < 0 ? -4 : 0);
        asked = Box{left, top, left + 5, top + 3};
      }
      const std::vector<PointMark> one = Marks(screen, {asked});
      if (one[0].Empty()) continue;
      bool expected = false;
      for (const PointMark& mark : marks) expected |= one[0].Overlaps(mark);
      ASSERT_EQ(all.Overlaps(one[0]), expected) << "question " << question;
      (expected ? overlapping : apart) += 1;
    }
    EXPECT_GT(overlapping, 0);
    EXPECT_GT(apart, 0);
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
