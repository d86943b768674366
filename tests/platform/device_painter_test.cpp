// The device painter against a plain painter written here: each command's pixels from
// per-pixel formulas (a line's exact rounding, an ellipse's columns and rows gathered in a
// set, a glyph's fitted pixels as blocks), painted one by one, at several scales.
#include "platform/device_painter.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <string>
#include <vector>

#include "platform/stroked_font.h"
#include "platform/stroked_text_grid_fit.h"
#include "platform/stroked_text_grid_glyphs.h"

namespace gyro {
namespace {

// The bound for device coordinates, 2^40. Doubles are held to it before they are cast or given to
// llround, since a value outside the range of long long has no defined result there.
constexpr long long kFar = 1LL << 40;

// Integer division truncates towards zero, so a negative quotient with a remainder is stepped down
// by one: -7 / 2 gives -3 and becomes -4. The sign test looks at n alone, which is why d must be
// positive.
long long FloorDivide(__int128 n, __int128 d) {  // d > 0
  __int128 q = n / d;
  if (n % d != 0 && n < 0) --q;
  return static_cast<long long>(q);
}

using Places = std::vector<std::pair<int, int>>;

// Fills, blocks and put-backs write pixels_ at once and list their pixels in filled. Lines,
// outlines and text are first gathered in a list, which Paint colours at its end, so an outline
// lies over its own fill. Add uses seen_ and generation_ to keep a pixel from entering that list
// twice.
class PlainPainter {
 public:
  // The stroke is the scale rounded to whole pixels but at least 1: scale 1.5 gives 2, and 4.25
  // gives 4.
  explicit PlainPainter(double k)
      : k_(k),
        width_(static_cast<int>(std::lround(kScreenWidth * k))),
        height_(static_cast<int>(std::lround(kScreenHeight * k))),
        stroke_(std::max(1, static_cast<int>(std::lround(k)))),
        pixels_(static_cast<std::size_t>(width_) * height_, 0),
        seen_(pixels_.size(), 0) {}

  const std::vector<std::uint8_t>& Pixels() const { return pixels_; }
  int Width() const { return width_; }

  // The pixels the command paints, each once, and their colours painted.
  Places Paint(const DeviceCommand& c) {
    // A new number makes every mark in seen_ stale without clearing the array. It must be raised
    // before the first Add, because the marks start at 0, as generation_ does, and would otherwise
    // count as already painted.
    ++generation_;
    filled.clear();
    Places touched;
    const int* n = c.number;
    // A precise coordinate counts if it is finite and below 1e12 in size; otherwise the whole
    // number stands in. With precise values -1e11, 5e11, NAN, INFINITY and whole numbers 0, 0,
    // 320, 100, the line runs from (-1e11, 5e11) to (320, 100), in logical units.
    auto at = [&](int i) {
      const double v = c.precise[i];
      return Nearest(std::isfinite(v) && std::abs(v) < 1e12 ? v : n[i]);
    };
    switch (c.kind) {
      case DeviceCommandKind::Line:
        Line(at(0), at(1), at(2), at(3), touched);
        break;
      case DeviceCommandKind::Rectangle: {
        // The corners may come in any order: 700, 900, -100, 400 becomes columns -100 to 700 and
        // rows 400 to 900. The four sides share one generation, so a corner pixel enters the list
        // once and exclusive-or does not cancel it.
        const long long x1 = Nearest(std::min(n[0], n[2])), x2 = Nearest(std::max(n[0], n[2]));
        const long long y1 = Nearest(std::min(n[1], n[3])), y2 = Nearest(std::max(n[1], n[3]));
        Line(x1, y1, x2, y1, touched);
        Line(x1, y2, x2, y2, touched);
        Line(x1, y1, x1, y2, touched);
        Line(x2, y1, x2, y2, touched);
        break;
      }
      case DeviceCommandKind::Circle: {
        // The whole-number radius decides whether anything is painted, even when a precise radius
        // is given.
        if (n[2] < 0) break;
        auto value = [&](int i, double logical) {
          return std::isfinite(c.precise[i]) && std::abs(c.precise[i]) < 1e12 ? c.precise[i]
                                                                              : logical;
        };
        // A radius is a length, so it is scaled without the half-pixel shift that Position gives
        // the centre. Neither is rounded here; Ellipse rounds each point of the outline instead.
        const double r = value(2, n[2]) * k_;
        Ellipse(Position(value(0, n[0])), Position(value(1, n[1])), r, r, touched);
        break;
      }
      case DeviceCommandKind::EllipseArc: {
        if (n[4] < 0 || n[5] < 0) break;
        Places outline;
        const double cx = Position(n[0]), cy = Position(n[1]), a = n[4] * k_, b = n[5] * k_;
        // The full outline is made first and then filtered by angle, so the arc's pixels are
        // exactly a subset of the ellipse's. Pixels off the arc are marked as seen but are not
        // painted.
        Ellipse(cx, cy, a, b, outline);
        for (auto p : outline) {
          if (OnArc(p.first, p.second, cx, cy, a, b, n[2], n[3])) touched.push_back(p);
        }
        break;
      }
      case DeviceCommandKind::FillEllipse: {
        if (n[2] < 0 || n[3] < 0) break;
        const double cx = Position(n[0]), cy = Position(n[1]), a = n[2] * k_, b = n[3] * k_;
        // The value is held to kFar before llround and to the screen after it, so a huge ellipse
        // costs no more rows than the screen has.
        const long long top = std::max<long long>(std::llround(std::max(cy - b, -1.0 * kFar)), 0);
        const long long bottom =
            std::min<long long>(std::llround(std::min(cy + b, 1.0 * kFar)), height_ - 1);
        for (long long y = top; y <= bottom; ++y) {
          const double v = b > 0 ? (y - cy) / b : 0;
          // A rounded row can lie just outside the ellipse, and the root of a negative number
          // would be NaN. At scale 1.5, centre row 300 and radius 60 become 450.25 and 90; the top
          // 360.25 rounds to row 360, where v is -90.25 / 90, so the half width is held to 0.
          const double half = a * std::sqrt(std::max(0.0, 1.0 - v * v));
          const long long x1 =
              std::max<long long>(std::llround(std::max(cx - half, -1.0 * kFar)), 0);
          const long long x2 =
              std::min<long long>(std::llround(std::min(cx + half, 1.0 * kFar)), width_ - 1);
          for (long long x = x1; x <= x2; ++x) Fill(c, static_cast<int>(x), static_cast<int>(y));
        }
        Ellipse(cx, cy, a, b, touched);
        break;
      }
      case DeviceCommandKind::Bar: {
        const long long left = std::max(Edge(std::min(n[0], n[2])), 0LL);
        // Both corners belong to the bar, so its last device column is the one before the next
        // logical pixel's edge. The 1LL makes the sum 64 bits wide, so a corner at the largest int
        // does not overflow.
        const long long right = std::min(Edge(std::max(n[0], n[2]) + 1LL) - 1, width_ - 1LL);
        const long long top = std::max(Edge(std::min(n[1], n[3])), 0LL);
        const long long bottom = std::min(Edge(std::max(n[1], n[3]) + 1LL) - 1, height_ - 1LL);
        for (long long y = top; y <= bottom; ++y) {
          for (long long x = left; x <= right; ++x)
            Fill(c, static_cast<int>(x), static_cast<int>(y));
        }
        break;
      }
      case DeviceCommandKind::Text:
        Text(c, touched);
        break;
      case DeviceCommandKind::Polyline: {
        // A line from each corner to the next, each painting its own pixels.
        auto corner = [&](double precise, int number) {
          return Nearest(std::isfinite(precise) && std::abs(precise) < 1e12 ? precise : number);
        };
        // Writing i + 1 < size() rather than subtracting from the unsigned size lets an empty
        // chain paint nothing. A chain of one corner paints nothing either.
        for (std::size_t i = 0; i + 1 < c.corners.size(); ++i) {
          // With a new generation for each line, a pixel shared by two lines, such as a joint,
          // enters the list twice. In exclusive-or the two paintings cancel there; under a single
          // generation the joint would stay coloured.
          ++generation_;
          const ScreenPoint& from = c.corners[i];
          const ScreenPoint& to = c.corners[i + 1];
          Line(corner(from.preciseX, from.x), corner(from.preciseY, from.y),
               corner(to.preciseX, to.x), corner(to.preciseY, to.y), touched);
        }
        break;
      }
      case DeviceCommandKind::PixelBlock:
        // Each logical pixel on the screen as the block of its device pixels, in its colour.
        for (int row = 0; row < n[3]; ++row) {
          for (int column = 0; column < n[2]; ++column) {
            const long long x = n[0] + column, y = n[1] + row;
            // Logical pixels off the screen are skipped, but they still take their place in the
            // image: the block at (-1, -1) with 3 columns shows its fifth colour at (0, 0).
            if (x < 0 || x >= kScreenWidth || y < 0 || y >= kScreenHeight) continue;
            const std::uint8_t colour = c.image[static_cast<std::size_t>(row * n[2] + column)];
            for (long long dy = std::max(Edge(y), 0LL); dy <= std::min(Edge(y + 1) - 1, height_ - 1LL); ++dy) {
              for (long long dx = std::max(Edge(x), 0LL); dx <= std::min(Edge(x + 1) - 1, width_ - 1LL); ++dx) {
                // The colour is written as it is, so the command's exclusiveOr has no effect on a
                // block.
                pixels_[static_cast<std::size_t>(dy) * width_ + dx] = colour;
                filled.push_back({static_cast<int>(dx), static_cast<int>(dy)});
              }
            }
          }
        }
        break;
      case DeviceCommandKind::TakeRegion:
        // The whole screen is copied, not just the box, so that PutBack can compare at the same
        // index. Taking a region under a number already in use replaces the earlier one.
        regions_[n[4]] = {n[0], n[1], n[2], n[3], pixels_};
        break;
      case DeviceCommandKind::PutBack:
      case DeviceCommandKind::PaintChanged:
        PutBack(c);
        break;
      default:
        ADD_FAILURE() << "no plain form for this command";
    }
    // Each entry in the list is applied in turn, so under exclusive-or a pixel listed twice
    // returns to its old colour.
    for (auto [x, y] : touched) {
      std::uint8_t& p = pixels_[static_cast<std::size_t>(y) * width_ + x];
      p = c.exclusiveOr ? static_cast<std::uint8_t>(p ^ c.colour) : c.colour;
    }
    return touched;
  }

  // The hatch pixels and fills, which paint no outline.
  Places filled;

 private:
  // Maps the centre of a logical pixel to device coordinates in which whole numbers are pixel
  // centres. At scale 3, logical 0 covers device pixels 0 to 2 and gives 1; at scale 2 it gives
  // 0.5, between two pixels.
  double Position(double logical) const { return (logical + 0.5) * k_ - 0.5; }
  // Halves go away from zero, so at scale 2 logical 0 (at 0.5) gives 1 and logical -1 (at -1.5)
  // gives -2. The clamp comes before the cast, which is undefined for a double out of range.
  long long Nearest(double logical) const {
    const double device = std::round(Position(logical));
    return static_cast<long long>(std::clamp(device, -1.0 * kFar, 1.0 * kFar));
  }
  // The first device pixel of a logical pixel. A block ends at Edge(x + 1) - 1, so neighbours meet
  // without gap or overlap: at scale 1.5 the edges of 0, 1, 2 are 0, 2, 3, so pixel 0 is two wide
  // and pixel 1 is one wide.
  long long Edge(long long x) const {
    return std::clamp(static_cast<long long>(std::floor(std::clamp(x, -kFar, kFar) * k_ + 0.5)),
                      -kFar, kFar);
  }
  // Each pixel once a command.
  void Add(long long x, long long y, Places& out) {
    // This test must come before seen_ is indexed. The shapes rely on it to clip, since they pass
    // pixels beyond the screen's edges.
    if (x < 0 || x >= width_ || y < 0 || y >= height_) return;
    std::uint32_t& seen = seen_[static_cast<std::size_t>(y) * width_ + x];
    if (seen == generation_) return;
    seen = generation_;
    out.push_back({static_cast<int>(x), static_cast<int>(y)});
  }
  void Fill(const DeviceCommand& c, int x, int y) {
    bool ink = true;
    if (c.hatch) {
      // The device pixel's centre is taken back to logical units, so the hatch keeps its logical
      // spacing at each scale: two sets of diagonal stripes, 2 wide and 8 apart.
      const double u = (x + 0.5) / k_, v = (y + 0.5) / k_;
      // fmod keeps the sign of its first argument. Adding eight screen heights keeps the second
      // one positive, as u - v is above minus one height. The first can still fall below 0: at
      // scale 2, pixel (0, 0) gives 0.25 + 0.25 - 1 = -0.5, which the next statement turns into
      // 7.5.
      const double along = std::fmod(u + v - 1.0, 8.0),
                   across = std::fmod(u - v + 8.0 * kScreenHeight, 8.0);
      ink = (along < 0 ? along + 8 : along) < 2 || across < 2;
    }
    // Pixels between the stripes are painted too, in the background colour, so the picture below
    // does not show through.
    pixels_[static_cast<std::size_t>(y) * width_ + x] = ink ? c.fillColour : c.background;
    filled.push_back({x, y});
  }

  // The thin line's minor coordinate is the exact one rounded, halves up; the stroke runs
  // across the major axis, centred.
  void Line(long long x1, long long y1, long long x2, long long y2, Places& out) {
    x1 = std::clamp(x1, -kFar, kFar), y1 = std::clamp(y1, -kFar, kFar);
    x2 = std::clamp(x2, -kFar, kFar), y2 = std::clamp(y2, -kFar, kFar);
    // A line at exactly 45 degrees counts as flat, so its stroke is widened down the columns.
    const bool flat = std::abs(x2 - x1) >= std::abs(y2 - y1);
    // The offset of the stroke's first pixel, truncated towards zero: strokes 1 and 2 start at 0,
    // strokes 3 and 4 at -1. An even stroke therefore has its extra pixel below or to the right.
    const int first = -(stroke_ - 1) / 2;
    auto widened = [&](long long major, long long minor) {
      for (int i = first; i < first + stroke_; ++i) {
        if (flat)
          Add(major, minor + i, out);
        else
          Add(minor + i, major, out);
      }
    };
    // A line of no length has a run of 0, which would be a division by zero below. It counts as
    // flat, so it paints a column one pixel wide and one stroke high.
    if (x1 == x2 && y1 == y2) return widened(x1, y1);
    long long major1 = flat ? x1 : y1, minor1 = flat ? y1 : x1;
    long long major2 = flat ? x2 : y2, minor2 = flat ? y2 : x2;
    // The ends are put in order along the major axis, which makes run positive as FloorDivide
    // needs. It also gives the same pixels whichever end the line is drawn from.
    if (major1 > major2) std::swap(major1, major2), std::swap(minor1, minor2);
    // The steps are cut to the screen and a stroke around it, so a line billions of pixels long
    // takes no more steps than a screen's length.
    const long long majorLast = (flat ? width_ : height_) - 1 + stroke_;
    const __int128 run = major2 - major1, rise = minor2 - minor1;
    for (long long m = std::max(major1, -1LL * stroke_); m <= std::min(major2, majorLast); ++m) {
      // This is floor(minor + rise * step / run + 1/2), put over 2 * run to stay in whole numbers.
      // From (0, 0) to (4, 2), step 1 gives (4 + 4) / 8 = 1, the half rounded up. The products
      // need 128 bits: a line from -2000000000 to 2000000000 both ways at scale 4.25 reaches about
      // 2.9e20.
      widened(m, FloorDivide(2 * minor1 * run + 2 * rise * (m - major1) + run, 2 * run));
    }
  }

  // One pixel a column over the flat part and one a row over the steep part, each part
  // reaching a pixel past the slope of 1, widened across.
  void Ellipse(double cx, double cy, double a, double b, Places& out) {
    // The radii are tested as !(a >= 0) so that NaN is turned away along with negative values.
    if (!(a >= 0) || !(b >= 0) || !std::isfinite(cx) || !std::isfinite(cy)) return;
    const int first = -(stroke_ - 1) / 2;
    const long double ca = cx, cb = cy, ra = a, rb = b;
    // So small an ellipse may hold no whole column or row: centre 0.5 with radius 0.1 spans 0.4 to
    // 0.6 and would paint nothing. It becomes a square of the stroke's size instead. This also
    // keeps two zero radii from dividing 0 by 0 below.
    if (ra < 0.5 && rb < 0.5) {
      for (int dy = first; dy < first + stroke_; ++dy) {
        for (int dx = first; dx < first + stroke_; ++dx)
          Add(std::llround(ca) + dx, std::llround(cb) + dy, out);
      }
      return;
    }
    // The outline's slope is 1 at a distance a * a / hypot from the centre. For radii 3 and 4 that
    // is 9 / 5 = 1.8 across and 16 / 5 = 3.2 down, so the reaches are 2.8 and 4.2, the latter held
    // to the radius 4. The extra pixel makes the two runs overlap, and Add drops the repeats.
    const long double hypot = std::sqrt(ra * ra + rb * rb);
    const long double flatReach = std::min(ra * ra / hypot + 1, ra);
    const long double steepReach = std::min(rb * rb / hypot + 1, rb);
    // The range is held near the screen before the cast, so a circle with a radius of 3e9 visits
    // no more columns than a small screenful.
    const long long fromX =
        static_cast<long long>(std::max<long double>(std::ceil(ca - flatReach), -stroke_));
    const long long toX = static_cast<long long>(
        std::min<long double>(std::floor(ca + flatReach), width_ - 1 + stroke_));
    for (long long x = fromX; x <= toX; ++x) {
      const long double u = ra > 0 ? (x - ca) / ra : 0;
      const long double h = rb * std::sqrt(std::max<long double>(0, 1 - u * u));
      for (long double y : {cb - h, cb + h}) {
        // The test also fails for NaN, and it keeps llround within its range.
        if (!(y > -kFar && y < kFar)) continue;
        for (int i = first; i < first + stroke_; ++i) Add(x, std::llround(y) + i, out);
      }
    }
    const long long fromY =
        static_cast<long long>(std::max<long double>(std::ceil(cb - steepReach), -stroke_));
    const long long toY = static_cast<long long>(
        std::min<long double>(std::floor(cb + steepReach), height_ - 1 + stroke_));
    // The same with the axes exchanged: one row at a time, left and right points, widened along
    // the row. It fills the steep sides, where one pixel a column would leave gaps.
    for (long long y = fromY; y <= toY; ++y) {
      const long double v = rb > 0 ? (y - cb) / rb : 0;
      const long double w = ra * std::sqrt(std::max<long double>(0, 1 - v * v));
      for (long double x : {ca - w, ca + w}) {
        if (!(x > -kFar && x < kFar)) continue;
        for (int i = first; i < first + stroke_; ++i) Add(std::llround(x) + i, y, out);
      }
    }
  }

  // Whether the pixel's parameter angle lies on the arc from start counter-clockwise to end.
  static bool OnArc(int x, int y, double cx, double cy, double a, double b, int start, int end) {
    // The subtraction is done in 64 bits, since the difference of two ints can overflow an int.
    const long long sweep = static_cast<long long>(end) - start;
    // A full turn has to be settled here: positive(360) is 0, so an arc from 0 to 360 would
    // otherwise shrink to its starting point. An arc with equal ends is not a full turn and keeps
    // just the pixels at that angle.
    if (sweep >= 360 || sweep <= -360 || (sweep != 0 && sweep % 360 == 0)) return true;
    auto positive = [](double degrees) {
      const double d = std::fmod(degrees, 360.0);
      return d < 0 ? d + 360.0 : d;
    };
    // Rows grow downwards while angles run counter-clockwise, so the vertical difference is turned
    // round.
    const double dx = x - cx, up = cy - y;
    // Scaling by the opposite radii gives the ellipse's parameter rather than the angle seen from
    // the centre. With radii 2 and 1, the point 1.414 across and 0.707 up has parameter 45
    // degrees, though it is seen at about 27. With a zero radius an argument would vanish, so the
    // plain angle is used.
    const double angle = a > 0 && b > 0 ? std::atan2(up * a, dx * b) : std::atan2(up, dx);
    const double fromStart = positive(angle * 180.0 / std::numbers::pi - positive(start));
    // Both angles are measured from the start, so an arc from 300 to 45 has a sweep of -255, which
    // becomes 105. The tolerance admits pixels at either end; one a hair before the start has
    // wrapped round to almost 360, hence the second test.
    return fromStart <= positive(static_cast<double>(sweep)) + 1e-9 || fromStart >= 360.0 - 1e-9;
  }

  // Each device pixel of each logical pixel of the runs that lies in the region's box and
  // differs from the screen as it was taken becomes what it was, or the colour.
  void PutBack(const DeviceCommand& c) {
    const auto found = regions_.find(c.number[4]);
    // A number that was not taken, or was already put back, changes nothing.
    if (found == regions_.end()) return;
    const Taken& taken = found->second;
    // The list holds pairs, the first and last pixel of a run, both included and numbered row by
    // row across the screen. With 640 columns, 70410 and 70450 are row 110, columns 10 to 50. The
    // row comes from the first pixel, so a run must not cross into the next row.
    for (std::size_t i = 0; i + 1 < c.pixels.size(); i += 2) {
      const int y = c.pixels[i] / kScreenWidth;
      for (int x = c.pixels[i] % kScreenWidth; x <= c.pixels[i + 1] - y * kScreenWidth; ++x) {
        if (x < taken.left || x > taken.right || y < taken.top || y > taken.bottom) continue;
        const long long bottom = std::min<long long>(Edge(y + 1), height_);
        const long long right = std::min<long long>(Edge(x + 1), width_);
        for (long long dy = std::max(Edge(y), 0LL); dy < bottom; ++dy) {
          for (long long dx = std::max(Edge(x), 0LL); dx < right; ++dx) {
            const std::size_t at = static_cast<std::size_t>(dy) * width_ + dx;
            // Equal pixels are left out so that PaintChanged colours just what was drawn over, and
            // so that filled lists just the pixels that differed, which PaintBoth uses to bound
            // the reported box.
            if (pixels_[at] == taken.pixels[at]) continue;
            pixels_[at] = c.kind == DeviceCommandKind::PaintChanged ? c.colour : taken.pixels[at];
            filled.push_back({static_cast<int>(dx), static_cast<int>(dy)});
          }
        }
      }
    }
    // A region serves one put back, even when its list of runs is empty.
    regions_.erase(found);
  }

  void Text(const DeviceCommand& c, Places& out) {
    if (c.font == nullptr) return;
    const StrokedFont& font = *c.font;
    const TextScale scale = c.textScale;
    long long pen = c.number[0];
    const long long top = c.number[1];
    // Read as unsigned, bytes such as 0xE9 index the glyphs from 0 to 255; as a signed char they
    // could be negative.
    for (unsigned char ch : c.text) {
      // A character beyond the font's table is skipped without moving the pen.
      if (ch >= font.glyphs.size()) continue;
      if (scale.gridFitted) {
        const int height = static_cast<int>(std::lround(StrokedTextHeight(scale) * k_));
        const int advance = static_cast<int>(std::floor(CharacterWidth(font, scale, ch) * k_));
        // The fit itself comes from the platform's own functions. Just the placing and the
        // thickening of its pixels are worked out here.
        const auto fitted =
            FitGlyphToGrid(GridGlyph(font.glyphs[ch], ch), ch, scale.x * k_, height, advance, k_);
        for (GridPixel p : fitted) {
          // Each fitted pixel grows right and down from its place, unlike the strokes in Line,
          // which are centred.
          for (int dy = 0; dy < stroke_; ++dy) {
            for (int dx = 0; dx < stroke_; ++dx)
              Add(Edge(pen) + p.x + dx, Edge(top) + p.y + dy, out);
          }
        }
      } else {
        const Glyph& glyph = font.glyphs[ch];
        auto x = [&](int unitX) { return Nearest(pen + (unitX - glyph.left) * scale.x); };
        // Unit 0 is the baseline and -kCapHeight the top of the capitals, which lands on the
        // text's top row. Only the parts beyond these two are stretched, below by descent and
        // above by ascent; both pieces meet the middle without a jump.
        auto y = [&](int unitY) {
          double shaped = unitY;
          if (unitY > 0) shaped = unitY * scale.descent;
          if (unitY < -kCapHeight) shaped = -kCapHeight + (unitY + kCapHeight) * scale.ascent;
          return Nearest(top + (shaped + kCapHeight) * scale.y);
        };
        for (const GlyphStroke& stroke : glyph.strokes) {
          const auto& p = stroke.points;
          // A stroke of a single point has no segment for the loop below, so it is drawn as a line
          // of no length.
          if (p.size() == 1)
            Line(x(p[0].first), y(p[0].second), x(p[0].first), y(p[0].second), out);
          for (std::size_t i = 1; i < p.size(); ++i) {
            Line(x(p[i - 1].first), y(p[i - 1].second), x(p[i].first), y(p[i].second), out);
          }
        }
      }
      // The pen moves in logical units in both branches, so rounding to device pixels does not
      // build up along the text.
      pen += CharacterWidth(font, scale, ch);
    }
  }

  // A region's logical box and the whole device screen as it was taken.
  struct Taken {
    // All four sides belong to the box, and they may lie off the screen.
    int left, top, right, bottom;
    std::vector<std::uint8_t> pixels;
  };
  std::map<int, Taken> regions_;
  // Members are initialised in the order declared here: the sizes need k_, pixels_ needs the
  // sizes, and seen_ needs the length of pixels_. Reordering them would read values not yet set.
  double k_;
  int width_, height_, stroke_;
  std::vector<std::uint8_t> pixels_;
  std::vector<std::uint32_t> seen_;
  std::uint32_t generation_ = 0;
};

// Numbers past the sixth are ignored, and those not given keep the command's defaults.
DeviceCommand Make(DeviceCommandKind kind, std::vector<int> numbers, std::uint8_t colour = 14) {
  DeviceCommand c;
  c.kind = kind;
  c.colour = colour;
  for (std::size_t i = 0; i < numbers.size() && i < 6; ++i) c.number[i] = numbers[i];
  return c;
}

DeviceCommand Precise(DeviceCommand c, std::vector<double> precise) {
  for (std::size_t i = 0; i < precise.size() && i < 4; ++i) c.precise[i] = precise[i];
  return c;
}

// The colours run row by row. There must be at least columns * rows of them, as the plain painter
// indexes them without a check.
DeviceCommand Block(int left, int top, int columns, int rows, std::vector<std::uint8_t> colours) {
  DeviceCommand c = Make(DeviceCommandKind::PixelBlock, {left, top, columns, rows});
  c.image = std::move(colours);
  return c;
}

DeviceCommand Filled(DeviceCommand c, std::uint8_t fill, bool hatch) {
  c.fillColour = fill;
  c.hatch = hatch;
  c.background = 1;
  return c;
}

// The command keeps a pointer to the font rather than a copy, so the font must outlive it.
DeviceCommand Written(const std::string& text, int left, int top, Font font, int size,
                      std::uint8_t colour) {
  DeviceCommand c = Make(DeviceCommandKind::Text, {left, top}, colour);
  c.text = text;
  c.font = &EmbeddedFonts().fonts[static_cast<int>(font)];
  c.textScale = ScaleOf(font, size);
  return c;
}

DeviceCommand Chain(std::vector<ScreenPoint> corners, std::uint8_t colour = 14) {
  DeviceCommand c = Make(DeviceCommandKind::Polyline, {}, colour);
  c.corners = std::move(corners);
  return c;
}

DeviceCommand ExclusiveOr(DeviceCommand c) {
  c.exclusiveOr = true;
  return c;
}

struct Sequence {
  std::vector<DeviceCommand> all;
  std::size_t picture;  // after this many, the picture that exclusive-or twice gives back
};

// Shapes of every kind over a varied picture, then exclusive-or shapes that cross it and
// each other.
Sequence Commands() {
  using K = DeviceCommandKind;
  // Close to the largest int, which is 2147483647, so that sums and products of coordinates are
  // tried far beyond the screen.
  const int big = 2000000000;
  std::vector<DeviceCommand> copied = {
      Filled(Make(K::Bar, {0, 0, 639, 479}), 1, false),
      Filled(Make(K::Bar, {300, 200, 10, 10}), 3, true),
      Filled(Make(K::Bar, {-big, 420, big, big}), 6, true),
      Filled(Make(K::FillEllipse, {400, 300, 120, 60}, 15), 0, false),
      Filled(Make(K::FillEllipse, {600, 40, 90, 3}, 12), 5, true),
      Make(K::Circle, {320, 240, 230}, 0),
      Filled(Make(K::FillEllipse, {100, 240, 0, 0}, 9), 2, false),
      Filled(Make(K::FillEllipse, {250, 100, 1, 30}, 9), 2, false),
      Make(K::Text, {}),  // no font: nothing
      Written("Gyrograph ABC xyz 0123", 20, 440, Font::Small, 4, 15),
      Written("Pq\xE9\x7F\xFF", -5, -3, Font::Small, 4, 10),
      Written("Construct", 30, 100, Font::Triplex, 4, 11),
      Written("S1 M", 620, 470, Font::SansSerif, 1, 13),
      // Markers' blocks: over the corners and edges of the screen, some pixels the colour
      // already there, and one with no columns.
      Block(-1, -1, 3, 3, {15, 0, 14, 1, 1, 2, 3, 4, 5}),
      Block(638, 478, 3, 3, {9, 9, 9, 10, 1, 11, 12, 13, 14}),
      Block(198, 150, 4, 2, {15, 15, 0, 0, 14, 1, 14, 1}),
      Block(300, 300, 0, 2, {}),
  };
  std::vector<DeviceCommand> crossing = {
      Make(K::Line, {20, 30, 600, 90}),
      Make(K::Line, {300, 5, 280, 470}),
      Make(K::Line, {10, 10, 400, 400}),
      Make(K::Line, {400, 10, 10, 400}),
      Make(K::Line, {600, 91, 20, 30}),
      Make(K::Line, {100, 100, 100, 100}),
      Make(K::Line, {639, 479, 639, 479}),
      Make(K::Line, {-1, -1, -1, -1}),
      Make(K::Line, {-big, -7, big, 300}),
      Make(K::Line, {5, -big, 7, big}),
      Make(K::Line, {-big, -big, big, big}),
      Make(K::Line, {0, 0, 639, 0}),
      Make(K::Line, {0, 479, 639, 479}),
      // Steep lines in the first and last columns: their runs end at the rows' ends, the last
      // at the screen's last pixel.
      Make(K::Line, {639, 0, 638, 479}),
      Make(K::Line, {0, 479, 1, 0}),
      Make(K::Line, {-500, -20, 900, -30}),
      Make(K::Line, {-3, 100, -1, 300}),
      Precise(Make(K::Line, {50, 400, 200, 350}), {50.4, 399.7, 199.6, 350.2}),
      Precise(Make(K::Line, {-1000000, 240, 320, 100}), {-1e6, 240.3, 320.2, 99.8}),
      Precise(Make(K::Line, {0, 0, 320, 100}), {-1e11, 5e11, NAN, INFINITY}),
      // Chords with long and short runs, of no length, sharing corners, at and across the
      // screen's edges, and precise corners.
      Chain({{10, 300, NAN, NAN}, {300, 310, NAN, NAN}, {600, 305, NAN, NAN}, {20, 320, NAN, NAN}}),
      Chain({{200, 10, NAN, NAN}, {205, 300, NAN, NAN}, {190, 20, NAN, NAN}}),
      Chain({{0, 200, NAN, NAN}, {50, 210, NAN, NAN}, {110, 220, NAN, NAN}, {180, 230, NAN, NAN},
             {210, 260, NAN, NAN}, {210, 260, NAN, NAN}, {240, 200, NAN, NAN}}),
      Chain({{100, 100, NAN, NAN}, {200, 100, NAN, NAN}, {200, 200, NAN, NAN},
             {100, 100, NAN, NAN}}),
      Chain({{0, 0, NAN, NAN}, {639, 0, NAN, NAN}, {639, 479, NAN, NAN}, {0, 479, NAN, NAN},
             {0, 1, NAN, NAN}}),
      Chain({{-50, 20, NAN, NAN}, {100, 30, NAN, NAN}, {700, 40, NAN, NAN}, {630, 490, NAN, NAN}}),
      Chain({{60, 400, 60.3, 399.6}, {250, 380, 249.7, 380.4}, {260, 300, 260.2, 299.5}}),
      Make(K::Rectangle, {40, 50, 300, 200}),
      Make(K::Rectangle, {700, 900, -100, 400}),
      Make(K::Rectangle, {5, 5, 5, 5}),
      Make(K::Circle, {320, 240, 200}),
      Make(K::Circle, {30, 40, 3}),
      Make(K::Circle, {200, 200, 0}),
      Make(K::Circle, {200, 210, 1}),
      Make(K::Circle, {630, 470, 60}),
      Make(K::Circle, {-1000000, 240, 1000300}),
      Make(K::Circle, {320, 240, -4}),
      Precise(Make(K::Circle, {320, 240, 229}), {320.2, 239.8, 229.2}),
      Precise(Make(K::Circle, {10, 10, 0}), {10.1, 9.9, 0.1}),
      // Columns that end on a half: 3-4-5 triangles about a centre on a half, one of them
      // reaching row -0.5, which rounds away from the screen.
      Precise(Make(K::Circle, {300, 300, 5}), {300, 300.5, 5}),
      Precise(Make(K::Circle, {300, 267, 335}), {300, 267.5, 335}),
      Precise(Make(K::Circle, {0, 0, 0}), {-3e9, 240, 3e9 + 200}),
      // Outlines just on the screen, a pixel from each edge, and just past it; small ones whose
      // two runs meet.
      Make(K::Circle, {4, 240, 3}),
      Make(K::Circle, {3, 250, 3}),
      Make(K::Circle, {320, 4, 3}),
      Make(K::Circle, {330, 3, 3}),
      Make(K::Circle, {635, 240, 3}),
      Make(K::Circle, {636, 250, 3}),
      Make(K::Circle, {320, 475, 3}),
      Make(K::Circle, {330, 476, 3}),
      Precise(Make(K::Circle, {100, 100, 1}), {100.3, 100.7, 0.6}),
      Precise(Make(K::Circle, {101, 100, 1}), {101, 100.5, 1}),
      Precise(Make(K::Circle, {104, 100, 2}), {103.75, 100.25, 1.5}),
      Make(K::EllipseArc, {200, 60, 0, 270, 2, 40}),
      Make(K::EllipseArc, {320, 240, 30, 250, 150, 90}),
      Make(K::EllipseArc, {100, 380, 300, 45, 80, 80}),
      Make(K::EllipseArc, {-20, 240, 0, 360, 100, 200}),
      Make(K::EllipseArc, {500, 100, 90, 90, 0, 40}),
      Make(K::EllipseArc, {500, 300, 10, 200, 40, 0}),
  };
  // The order is the varied picture, the crossing shapes in exclusive-or, the same in plain
  // colour, then two more rounds in exclusive-or.
  Sequence sequence{copied, 0};
  for (const DeviceCommand& c : crossing) sequence.all.push_back(ExclusiveOr(c));
  for (const DeviceCommand& c : crossing) sequence.all.push_back(c);
  // Must be read before the last two rounds are added. It is a count, so the picture is complete
  // after command picture - 1.
  sequence.picture = sequence.all.size();
  // The same again in exclusive-or, and once more: twice gives back the picture.
  for (int twice = 0; twice < 2; ++twice) {
    // Exclusive-or with the same colour twice restores a pixel: 1 ^ 14 is 15, and 15 ^ 14 is 1.
    // The order of shapes within a round does not matter.
    for (const DeviceCommand& c : crossing) sequence.all.push_back(ExclusiveOr(c));
  }
  return sequence;
}

// Paints the command with both painters: their pixels must agree, and the box the painter
// reports must hold every pixel that changed and lie within what the command touched (for a
// put back, the pixels it changed).
void PaintBoth(DevicePainter& painter, PlainPainter& plain, const DeviceCommand& command,
               bool* changedOut = nullptr) {
  // This has to be a copy, since the pixels are compared with it after the command has been
  // painted.
  const std::vector<std::uint8_t> before = painter.Pixels();
  const std::uint64_t changes = painter.Changes();
  Places touched = plain.Paint(command);
  painter.Paint(command);
  ASSERT_TRUE(painter.Pixels() == plain.Pixels()) << "a pixel differs from its plain definition";
  touched.insert(touched.end(), plain.filled.begin(), plain.filled.end());
  DeviceRect bounds;
  for (auto [x, y] : touched) {
    bounds = bounds.Empty() ? DeviceRect{x, y, x, y}
                            : DeviceRect{std::min(bounds.left, x), std::min(bounds.top, y),
                                         std::max(bounds.right, x), std::max(bounds.bottom, y)};
  }
  // Taking the box after each command makes the next one start afresh, so the checks below concern
  // this command alone.
  const DeviceRect box = painter.TakeChanged();
  bool changed = false;
  for (auto [x, y] : touched) {  // the screens are equal, so nothing else changed
    const std::size_t at = static_cast<std::size_t>(y) * plain.Width() + x;
    // Touching a pixel is not enough: one painted in the colour it already had does not count as
    // changed.
    if (before[at] == plain.Pixels()[at]) continue;
    changed = true;
    ASSERT_TRUE(x >= box.left && x <= box.right && y >= box.top && y <= box.bottom)
        << x << " " << y;
  }
  // The box must be empty and the change count unmoved exactly when no pixel took a new colour, as
  // when a bar repeats what is there.
  EXPECT_EQ(!box.Empty(), changed);
  EXPECT_EQ(painter.Changes() != changes, changed);
  if (!box.Empty()) {
    EXPECT_TRUE(box.left >= bounds.left && box.right <= bounds.right && box.top >= bounds.top &&
                box.bottom <= bounds.bottom);
  }
  if (changedOut != nullptr) *changedOut = changed;
}

TEST(DevicePainter, EveryCommandPaintsThePixelsOfItsPlainDefinition) {
  const Sequence sequence = Commands();
  const std::vector<DeviceCommand>& commands = sequence.all;
  // These scales give strokes of 1, 2, 2, 3 and 4 pixels. At 1.5 and 4.25, logical pixels also
  // differ in device size.
  for (double k : {1.0, 1.5, 2.0, 3.0, 4.25}) {
    DevicePainter painter;
    painter.Start(DeviceGrid::AtScale(k));
    PlainPainter plain(k);
    // Discards whatever Start reported as changed, so that the first command's box is its own.
    painter.TakeChanged();
    std::vector<std::uint8_t> afterCopies;
    for (std::size_t i = 0; i < commands.size(); ++i) {
      SCOPED_TRACE("command " + std::to_string(i) + " at scale " + std::to_string(k));
      // A failed ASSERT leaves just PaintBoth, so this wrapper is what stops the test at the first
      // command that differs.
      ASSERT_NO_FATAL_FAILURE(PaintBoth(painter, plain, commands[i]));
      if (i + 1 == sequence.picture) afterCopies = painter.Pixels();
    }
    EXPECT_TRUE(painter.Pixels() == afterCopies)
        << "exclusive-or twice did not give the picture back";
  }
}

// A region's runs put back over a picture drawn over in copy and in exclusive-or: runs along
// the screen's first and last columns and its last row, runs partly outside the region,
// overlapping ones, a region half off the screen, an empty list, a region never taken; then
// exclusive-or over what came back.
TEST(DevicePainter, PuttingBackRunsPaintsThePixelsOfTheirPlainDefinition) {
  using K = DeviceCommandKind;
  // Each row is {y, first column, last column}, turned into the pairs of pixel numbers that
  // PutBack reads. The region's number goes in the fifth place, where TakeRegion also has it.
  auto runs = [](K kind, int id, std::uint8_t colour, std::vector<std::array<int, 3>> rows) {
    DeviceCommand c = Make(kind, {0, 0, 0, 0, id}, colour);
    for (auto [y, x1, x2] : rows) {
      c.pixels.push_back(y * kScreenWidth + x1);
      c.pixels.push_back(y * kScreenWidth + x2);
    }
    return c;
  };
  const std::vector<DeviceCommand> over = {
      ExclusiveOr(Make(K::Line, {0, 90, 639, 150})),
      ExclusiveOr(Make(K::Line, {0, 479, 639, 400})),
      ExclusiveOr(Make(K::Line, {580, 479, 639, 455})),
      ExclusiveOr(Make(K::Circle, {320, 240, 230}, 9)),
      Written("OVER 123", 0, 105, Font::Triplex, 3, 12),
  };
  std::vector<DeviceCommand> commands = {
      Filled(Make(K::Bar, {0, 0, 639, 479}), 1, false),
      Filled(Make(K::Bar, {-50, 95, 330, 300}), 3, true),
      Filled(Make(K::FillEllipse, {320, 240, 200, 150}, 15), 0, false),
      Written("Gyrograph S1 M", 0, 110, Font::Small, 4, 14),
      Written("rim", 590, 450, Font::SansSerif, 3, 10),
      Make(K::TakeRegion, {-5, 100, 200, 140, 1}),
      Make(K::TakeRegion, {600, 440, 700, 500, 2}),
      Make(K::TakeRegion, {300, 200, 340, 230, 3}),
  };
  commands.insert(commands.end(), over.begin(), over.end());
  // Region 1 covers columns -5 to 200 and rows 100 to 140, so its run in row 139 comes back just
  // from column 150 to 200, and the one in row 141 does nothing. Region 2 likewise ignores columns
  // below 600.
  const std::vector<DeviceCommand> back = {
      runs(K::PutBack, 1, 0,
           {{100, 0, 639}, {110, 10, 50}, {110, 40, 90}, {120, 0, 0}, {139, 150, 300},
            {141, 0, 639}}),
      runs(K::PaintChanged, 2, 4, {{479, 590, 639}, {460, 600, 639}, {445, 600, 620}}),
      runs(K::PaintChanged, 3, 4, {}),
      runs(K::PutBack, 4, 0, {{120, 0, 639}}),
  };
  commands.insert(commands.end(), back.begin(), back.end());
  commands.insert(commands.end(), over.begin(), over.end());
  for (double k : {1.0, 1.5, 3.0, 4.25}) {
    DevicePainter painter;
    painter.Start(DeviceGrid::AtScale(k));
    PlainPainter plain(k);
    painter.TakeChanged();
    for (std::size_t i = 0; i < commands.size(); ++i) {
      SCOPED_TRACE("command " + std::to_string(i) + " at scale " + std::to_string(k));
      bool changed = false;
      ASSERT_NO_FATAL_FAILURE(PaintBoth(painter, plain, commands[i], &changed));
      // The two regions drawn over come back; the empty list and the region never taken
      // change nothing.
      const std::size_t backAt = commands.size() - over.size() - back.size();
      // The put-backs sit just before the final copy of over, so their first index is found by
      // counting from the end. Adding commands after them would move it.
      if (i >= backAt && i < backAt + back.size()) {
        EXPECT_EQ(changed, i < backAt + 2);
      }
    }
    // Regions 1, 2 and 3 have each had their command by now, so none may remain, including the one
    // whose list was empty.
    EXPECT_EQ(painter.OpenRegions(), 0u);
  }
}

}  // namespace
}  // namespace gyro
