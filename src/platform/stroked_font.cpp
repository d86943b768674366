#include "platform/stroked_font.h"

#include <algorithm>
#include <cctype>

#include "platform/hershey_data.h"

namespace gyro {

namespace {

// The .jhf files put the baseline of every font at y 9.
constexpr int kHersheyBaseline = 9;
constexpr int kPrintableGlyphs = 95;  // ' ' to '~'; the files' 96th glyph is not used
// greek.jhf follows the Latin keyboard (A alpha, B beta, C chi, D delta, ...), so capital
// theta sits at the place of 'Q': the outline of 'O' with a bar across its middle.
constexpr std::size_t kGreekThetaIndex = 'Q' - ' ';

int Coordinate(char c) { return static_cast<unsigned char>(c) - 'R'; }

bool ParseCount(std::string_view field, int& count) {
  count = 0;
  bool digits = false;
  for (char c : field) {
    if (c == ' ' && !digits) continue;
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    count = count * 10 + (c - '0');
    digits = true;
  }
  return digits;
}

Glyph DecodeGlyph(std::string_view pairs) {
  Glyph glyph;
  glyph.left = Coordinate(pairs[0]);
  glyph.right = Coordinate(pairs[1]);
  bool penDown = false;
  for (std::size_t i = 2; i + 1 < pairs.size(); i += 2) {
    if (pairs[i] == ' ' && pairs[i + 1] == 'R') {
      penDown = false;
      continue;
    }
    if (!penDown) glyph.strokes.emplace_back();
    penDown = true;
    glyph.strokes.back().points.emplace_back(Coordinate(pairs[i]),
                                             Coordinate(pairs[i + 1]) - kHersheyBaseline);
  }
  // Triplex 'J' comes with no width at all; such a glyph gets the extent of its strokes and
  // a margin like its neighbours', so that it does not run into the next character.
  if (glyph.right <= glyph.left && !glyph.strokes.empty()) {
    constexpr int kMargin = 2;
    glyph.left = glyph.right = glyph.strokes[0].points[0].first;
    for (const GlyphStroke& stroke : glyph.strokes) {
      for (auto [x, y] : stroke.points) {
        glyph.left = std::min(glyph.left, x);
        glyph.right = std::max(glyph.right, x);
      }
    }
    glyph.left -= kMargin;
    glyph.right += kMargin;
  }
  return glyph;
}

std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

bool Blank(std::string_view line) {
  return line.find_first_not_of(" \t") == std::string_view::npos;
}

StrokedFont FontFromFile(std::string name, const char* printableFile,
                         const std::vector<Glyph>& greek) {
  if (greek.size() <= kGreekThetaIndex) return StrokedFont{std::move(name), {}};
  return MakeStrokedFont(std::move(name), ParseHersheyGlyphs(printableFile),
                         greek[kGreekThetaIndex]);
}

FontSet BuildEmbeddedFonts() {
  std::vector<Glyph> greek = ParseHersheyGlyphs(kHersheyGreek);
  FontSet set;
  set.fonts[static_cast<int>(Font::Small)] = FontFromFile("Small", kHersheyFutural, greek);
  set.fonts[static_cast<int>(Font::Triplex)] = FontFromFile("Triplex", kHersheyRowmant, greek);
  set.fonts[static_cast<int>(Font::SansSerif)] =
      FontFromFile("SansSerif", kHersheyFuturam, greek);
  return set;
}

}  // namespace

std::vector<Glyph> ParseHersheyGlyphs(std::string_view text, bool* complete) {
  std::vector<Glyph> glyphs;
  std::vector<std::string_view> lines = Lines(text);
  bool ok = true;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (Blank(lines[i])) continue;
    int count = 0;
    if (lines[i].size() < 8 || !ParseCount(lines[i].substr(5, 3), count) || count < 1) {
      ok = false;
      break;
    }
    std::string pairs(lines[i].substr(8));
    const std::size_t wanted = 2 * static_cast<std::size_t>(count);
    while (pairs.size() < wanted && i + 1 < lines.size()) pairs += lines[++i];
    if (pairs.size() < wanted) {
      ok = false;
      break;
    }
    pairs.resize(wanted);
    glyphs.push_back(DecodeGlyph(pairs));
  }
  if (complete != nullptr) *complete = ok;
  return glyphs;
}

StrokedFont MakeStrokedFont(std::string name, const std::vector<Glyph>& printable,
                            const Glyph& theta) {
  StrokedFont font{std::move(name), {}};
  if (printable.size() < kPrintableGlyphs) return font;
  font.glyphs.resize(256);
  for (int i = 0; i < kPrintableGlyphs; ++i) font.glyphs[' ' + i] = printable[i];
  font.glyphs[kThetaByte] = theta;
  return font;
}

const FontSet& EmbeddedFonts() {
  // Built once from the embedded data and never changed afterwards.
  static const FontSet fonts = BuildEmbeddedFonts();
  return fonts;
}

}  // namespace gyro
