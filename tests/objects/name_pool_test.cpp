/*
 * Exercises a pool of one-letter names: which letter it hands out next, and what reserving and
 * releasing do to its flags. Each test declares its own pool and clears it before use, so nothing
 * carries over from one test to another. Allocation gives the first free letter in the order a to
 * z, then A to Z.
 */
#include "objects/name_pool.h"

#include <gtest/gtest.h>

#include <string>

namespace gyro {
namespace {

TEST(NamePoolTest, AllocatesSmallLettersThenCapitalsAndRepeatsZWhenFull) {
  NamePool pool;
  NamePoolClear(pool);
  std::string given;
  // The 52 letters are gone after 52 calls, so the 53rd gives Z a second time and the string ends
  // in ZZ.
  for (int i = 0; i < 53; ++i) given += NamePoolAllocate(pool);
  EXPECT_EQ(given, "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZZ");
  EXPECT_EQ(NamePoolAllocate(pool), "Z");
  NamePoolClear(pool);
  EXPECT_EQ(NamePoolAllocate(pool), "a");
}

TEST(NamePoolTest, ReleaseAndReserveTouchOnlyOneLetterNames) {
  struct Case {
    const char* name;
    bool usedAfterReserve;
  };
  const Case cases[] = {{"c", true},   {"Q", true},  {"", false}, {"ab", false},
                        {"cc", false}, {"1", false}, {"é", false}};
  for (const Case& c : cases) {
    NamePool pool;
    NamePoolClear(pool);
    NamePoolReserve(pool, c.name);
    EXPECT_EQ(NamePoolIsUsed(pool, c.name), c.usedAfterReserve) << c.name;
    // Counting the flags also catches a reserve that marks some other letter, which asking about
    // the name alone would not show.
    int used = 0;
    for (bool flag : pool.used) used += flag ? 1 : 0;
    EXPECT_EQ(used, c.usedAfterReserve ? 1 : 0) << c.name;
  }
}

TEST(NamePoolTest, ReleasedLetterIsTheNextOneGiven) {
  NamePool pool;
  NamePoolClear(pool);
  for (int i = 0; i < 4; ++i) NamePoolAllocate(pool);  // a b c d
  NamePoolRelease(pool, "ab");
  NamePoolRelease(pool, "");
  EXPECT_EQ(NamePoolAllocate(pool), "e");  // nothing was freed by those
  NamePoolRelease(pool, "c");
  EXPECT_FALSE(NamePoolIsUsed(pool, "c"));
  EXPECT_TRUE(NamePoolIsUsed(pool, "d"));
  // The freed c comes before the untouched f, because the search goes by letter order and not
  // onward from the last one given.
  EXPECT_EQ(NamePoolAllocate(pool), "c");
  EXPECT_EQ(NamePoolAllocate(pool), "f");
}

TEST(NamePoolTest, CaseMatters) {
  NamePool pool;
  NamePoolClear(pool);
  EXPECT_EQ(NamePoolAllocate(pool), "a");
  EXPECT_TRUE(NamePoolIsUsed(pool, "a"));
  EXPECT_FALSE(NamePoolIsUsed(pool, "A"));
  EXPECT_FALSE(NamePoolIsUsed(pool, "aa"));
  NamePoolReserve(pool, "A");
  NamePoolRelease(pool, "a");
  EXPECT_TRUE(NamePoolIsUsed(pool, "A"));
  EXPECT_EQ(NamePoolAllocate(pool), "a");
}

}  // namespace
}  // namespace gyro
