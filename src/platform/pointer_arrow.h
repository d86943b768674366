#pragma once
// The pointer every backend draws over the presented frame: 'X' black, '.' white, ' '
// see-through, the hot spot at the top left.
namespace gyro {

inline constexpr int kArrowHeight = 19;
inline constexpr int kArrowWidth = 12;  // its longest row
inline constexpr const char* kArrow[kArrowHeight] = {
    "X",           "XX",          "X.X",         "X..X",        "X...X",
    "X....X",      "X.....X",     "X......X",    "X.......X",   "X........X",
    "X.........X", "X......XXXXX", "X...X..X",   "X..XX..X",    "X.X  X..X",
    "XX   X..X",   "X     X..X",  "      X..X",  "       XX",
};

}  // namespace gyro
