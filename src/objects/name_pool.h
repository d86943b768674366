#pragma once
// The one-letter names of points and ideal points: 52 used-flags for a to z and A to Z.
#include <array>
#include <string>
#include <string_view>

namespace gyro {

inline constexpr std::string_view NameAlphabet =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";

struct NamePool {
  std::array<bool, 52> used{};
};

void NamePoolClear(NamePool& pool);
// The first free letter, a to z then A to Z, marked used. With all 52 used, Z again.
std::string NamePoolAllocate(NamePool& pool);
// Only a name equal to one of the 52 letters (case matters) is ever used, reserved or released.
bool NamePoolIsUsed(const NamePool& pool, std::string_view name);
void NamePoolReserve(NamePool& pool, std::string_view name);
void NamePoolRelease(NamePool& pool, std::string_view name);

}  // namespace gyro
