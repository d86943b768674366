/*
 * A name is turned into its position in NameAlphabet, which is also the index of its flag in the
 * pool; a name without a position gets -1, which counts as not used and leaves the flags alone.
 */
#include "objects/name_pool.h"

namespace gyro {

namespace {

// The letter's index, or -1 when the name is not one of the 52 one-letter names.
int LetterIndex(std::string_view name) {
  if (name.size() != 1) return -1;
  const std::size_t at = NameAlphabet.find(name[0]);
  return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

}  // namespace

void NamePoolClear(NamePool& pool) { pool.used.fill(false); }

std::string NamePoolAllocate(NamePool& pool) {
  // The scan stops at index 51 even if that flag is set, so the index stays in range. With a, b
  // and c used it stops at 3 and gives "d".
  std::size_t letter = 0;
  while (pool.used[letter] && letter + 1 < pool.used.size()) ++letter;
  pool.used[letter] = true;
  return std::string(1, NameAlphabet[letter]);
}

bool NamePoolIsUsed(const NamePool& pool, std::string_view name) {
  const int letter = LetterIndex(name);
  return letter >= 0 && pool.used[static_cast<std::size_t>(letter)];
}

void NamePoolReserve(NamePool& pool, std::string_view name) {
  const int letter = LetterIndex(name);
  if (letter >= 0) pool.used[static_cast<std::size_t>(letter)] = true;
}

void NamePoolRelease(NamePool& pool, std::string_view name) {
  const int letter = LetterIndex(name);
  if (letter >= 0) pool.used[static_cast<std::size_t>(letter)] = false;
}

}  // namespace gyro
