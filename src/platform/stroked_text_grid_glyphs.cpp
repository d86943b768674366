#include "platform/stroked_text_grid_glyphs.h"

#include <utility>
#include <vector>

namespace gyro {
namespace {

// Glyphs redrawn for the grid, in font units, where the Hershey outline squeezed into a few
// pixels looks like another character.
struct Amendment {
  unsigned char c;
  int left, right;
  std::vector<std::vector<std::pair<int, int>>> strokes;
};

const std::vector<Amendment>& Amendments() {
  static const std::vector<Amendment> amendments = {
      // The two-storey a: a single bowl beside a stem reads as o on five columns.
      {'a', -9, 10, {{{-4, -14}, {3, -14}, {6, -11}, {6, 0}},
                     {{6, -7}, {-3, -7}, {-6, -4}, {-6, -2}, {-3, 0}, {6, 0}}}},
      // c open to the right from top to bottom, e's bar and its open lower right, so that
      // neither closes into o.
      {'c', -9, 9, {{{6, -14}, {-3, -14}, {-6, -11}, {-6, -3}, {-3, 0}, {6, 0}}}},
      {'e', -9, 9, {{{-6, -8}, {6, -8}, {6, -11}, {4, -14}, {-3, -14}, {-6, -11}, {-6, -3},
                     {-3, 0}, {5, 0}}}},
      // G's bar reaches into the middle and its stem down to the baseline, so that it is
      // not C.
      {'G', -10, 11, {{{8, -16}, {7, -18}, {5, -20}, {3, -21}, {-1, -21}, {-3, -20}, {-5, -18},
                       {-6, -16}, {-7, -13}, {-7, -8}, {-6, -5}, {-5, -3}, {-3, -1}, {-1, 0},
                       {3, 0}, {5, -1}, {7, -3}, {8, -5}},
                      {{-1, -8}, {8, -8}, {8, 0}}}},
      // Q's tail crosses the bowl and hangs below the baseline, so that it is not O.
      {'Q', -11, 11, {{{-2, -21}, {-4, -20}, {-6, -18}, {-7, -16}, {-8, -13}, {-8, -8}, {-7, -5},
                       {-6, -3}, {-4, -1}, {-2, 0}, {2, 0}, {4, -1}, {6, -3}, {7, -5}, {8, -8},
                       {8, -13}, {7, -16}, {6, -18}, {4, -20}, {2, -21}, {-2, -21}},
                      {{1, -5}, {8, 7}}}},
      // Arches that leave the stem at the x-height, so that n, h and u are not boxes.
      {'n', -9, 10, {{{-5, -14}, {-5, 0}}, {{-5, -11}, {-3, -11}, {0, -14}, {3, -14}, {6, -11}, {6, 0}}}},
      {'h', -9, 10, {{{-5, -21}, {-5, 0}}, {{-5, -11}, {-3, -11}, {0, -14}, {3, -14}, {6, -11}, {6, 0}}}},
      {'u', -9, 10, {{{-5, -14}, {-5, -2}, {-3, 0}, {3, 0}, {6, -3}}, {{6, -14}, {6, 0}}}},
      // v and x a column wider, so that their strokes meet on a middle column; x crosses
      // there, s has room for its three bends and w's middle stroke stands apart.
      {'v', -9, 9, {{{-6, -14}, {0, 0}, {6, -14}}}},
      {'x', -9, 9, {{{-6, -14}, {0, -8}, {6, 0}}, {{6, -14}, {0, -8}, {-6, 0}}}},
      {'s', -8, 9, {{{5, -14}, {-2, -14}, {-5, -11}, {-2, -8}, {2, -8}, {5, -6}, {5, -3}, {2, 0},
                     {-5, 0}}}},
      {'w', -11, 11, {{{-7, -14}, {-4, 0}, {0, -10}, {4, 0}, {7, -14}}}},
      // M's V and W's inverted V end halfway, so that neither is a row of upright strokes.
      {'M', -12, 12, {{{-8, 0}, {-8, -21}, {0, -16}, {8, -21}, {8, 0}}}},
      {'W', -12, 12, {{{-8, -21}, {-8, 0}, {0, -6}, {8, 0}, {8, -21}}}},
      // The asterisk of "**Entire Screen**" with arms on the diagonals, not a bar across.
      {'*', -9, 10, {{{0, -16}, {0, -6}}, {{-5, -16}, {5, -6}}, {{5, -16}, {-5, -6}}}},
      // Serifs on I and a foot on l, so that neither is the other nor |.
      {'I', -6, 6, {{{0, -21}, {0, 0}}, {{-3, -21}, {3, -21}}, {{-3, 0}, {3, 0}}}},
      {'l', -5, 7, {{{0, -21}, {0, -2}, {2, 0}, {4, 0}}}},
  };
  return amendments;
}

const Glyph* Amended(unsigned char c) {
  static const std::vector<Glyph> glyphs = [] {
    std::vector<Glyph> all(256);
    for (const Amendment& a : Amendments()) {
      Glyph& glyph = all[a.c];
      glyph.left = a.left;
      glyph.right = a.right;
      for (const auto& points : a.strokes) glyph.strokes.push_back({points});
    }
    return all;
  }();
  return glyphs[c].strokes.empty() ? nullptr : &glyphs[c];
}

}  // namespace

const Glyph& GridGlyph(const Glyph& hershey, unsigned char c) {
  const Glyph* amended = Amended(c);
  return amended != nullptr ? *amended : hershey;
}

}  // namespace gyro
