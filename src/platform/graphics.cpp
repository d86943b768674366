/*
 * Draws lines, shapes, fills, text and saved regions into the shared framebuffer and, when a
 * device screen is attached, sends it a command for the same drawing. A call has the rasteriser or
 * text code produce pixels or spans, writes them here, and then passes the command on through
 * ToDevice. Outlines and text go through CopyPlot, FlipPlot or PlotOutline; fills go through
 * FillSpan, which does not look at the write mode. Colours, fill style, write mode and font are
 * held between calls, and Command copies the drawing colours and modes as they stand at that
 * moment, so settings must precede the drawing they affect. TakeRegion has to come before PutBack
 * or PaintChanged, which meet in Restore and compare the screen with the saved pixels.
 */
#include "platform/graphics.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "platform/flood_region.h"
#include "platform/pixel_run.h"
#include "platform/raster.h"
#include "platform/stroked_text.h"

namespace gyro {

namespace {

// Masking also gives negative numbers a valid index: 16 becomes 0, 17 becomes 1 and -1 becomes 15.
int PaletteIndex(int colour) { return colour & 0x0F; }

// Guards the array lookups by font, since an enum value cast from an arbitrary integer could lie
// outside the arrays.
bool ValidFont(Font font) {
  int index = static_cast<int>(font);
  return index >= static_cast<int>(Font::Small) && index <= static_cast<int>(Font::SansSerif);
}

// Plots for the rasteriser, which hands them back with their state: one colour set, with a
// record of whether any value changed, or one colour flipped in. Runs come along a row
// (stride 1) or down a column; once a pixel has changed, the rest are written without being
// read.
struct CopyPlot {
  std::uint8_t* pixels;
  std::uint8_t colour;
  // Collects the differing bits of old and new values, so it stays 0 exactly as long as no write
  // has altered a pixel.
  std::uint8_t changes = 0;
  void operator()(std::ptrdiff_t pixel) {
    // The comparison must come before the write. A pixel of 3 under colour 5 adds 3 ^ 5 = 6, while
    // a pixel already 5 adds 0.
    changes |= pixels[pixel] ^ colour;
    pixels[pixel] = colour;
  }
  bool Changed() const { return changes != 0; }
  void Write(std::ptrdiff_t pixel) { pixels[pixel] = colour; }
  // The stride is a type with a constant value, so the choice between a row and a column is made
  // at compile time. The count may be 0 in the column branch, where both loops then do nothing.
  template <class Stride>
  void Run(std::ptrdiff_t first, std::ptrdiff_t count, Stride stride) {
    std::uint8_t* const p = pixels + first;
    const std::uint8_t value = colour;
    if constexpr (Stride::value == 1) {
      // The run has to be compared before Fill overwrites it. Once changes is nonzero the answer
      // is known and the comparison is skipped.
      if (changes == 0) changes = pixel_run::AnyDiffers(p, count, value);
      pixel_run::Fill(p, count, value);
    } else {
      // The index is shared by both loops: the first compares and writes up to and including the
      // first differing pixel, and the second carries on from there with plain writes.
      std::ptrdiff_t i = 0;
      for (; changes == 0 && i < count; ++i) {
        // A plain assignment loses nothing here, because the loop runs only while changes is still
        // 0.
        changes = static_cast<std::uint8_t>(p[i * stride] ^ value);
        p[i * stride] = value;
      }
      for (; i < count; ++i) p[i * stride] = value;
    }
  }
};

// Flipping with a nonzero colour alters a pixel whatever it held, so this plot records only that
// it was used. The caller must rule out colour 0, which flips nothing.
struct FlipPlot {
  std::uint8_t* pixels;
  std::uint8_t colour;
  bool any = false;
  void operator()(std::ptrdiff_t pixel) {
    pixels[pixel] ^= colour;
    any = true;
  }
  template <class Stride>
  void Run(std::ptrdiff_t first, std::ptrdiff_t count, Stride stride) {
    std::uint8_t* const p = pixels + first;
    const std::uint8_t value = colour;
    if constexpr (Stride::value == 1) {
      pixel_run::Flip(p, count, value);
    } else {
      for (std::ptrdiff_t i = 0; i < count; ++i) p[i * stride] ^= value;
    }
    any = true;
  }
};

// The heavy cross-hatch: diagonals two pixels wide in both directions, repeating every eight
// pixels on the screen's own grid, so that neighbouring fills line up.
bool HatchPixel(int x, int y) {
  // In C++ the remainder of a negative number is not positive, so 8 * 480 = 3840 is added to keep
  // x - y, at least -479 on the screen, above zero without shifting the pattern. Pixel (1, 0) is
  // hatch because 1 % 8 < 2; pixel (0, 3) is not, as its two remainders are 3 and 5.
  return (x + y) % 8 < 2 || (x - y + 8 * kScreenHeight) % 8 < 2;
}

}  // namespace

// The screen, backend and fonts are kept as references and the device as a pointer, none of them
// owned, so they must outlive this object. A null device means drawing on the framebuffer alone.
Graphics::Graphics(Framebuffer& screen, Backend& backend, const FontSet& fonts,
                   DeviceScreen* device)
    : screen_(screen), backend_(backend), fonts_(fonts), device_(device) {}

// Takes the settings at the time of the call, so later changes to them do not reach a command
// already made. Callers then overwrite the fields their primitive treats differently, such as
// exclusiveOr for drawing that always copies.
DeviceCommand Graphics::Command(DeviceCommandKind kind) const {
  DeviceCommand command;
  command.kind = kind;
  command.exclusiveOr = writeMode_ == WriteMode::ExclusiveOr;
  command.hatch = fillStyle_ != FillStyle::Solid;
  command.colour = static_cast<std::uint8_t>(colour_);
  command.fillColour = static_cast<std::uint8_t>(fillColour_);
  command.background = static_cast<std::uint8_t>(background_);
  return command;
}

GraphicsError Graphics::RegisterLinkedDriver() {
  // The driver is the rasteriser itself, always linked in.
  driverRegistered_ = true;
  return lastError_ = GraphicsError::Ok;
}

GraphicsError Graphics::RegisterLinkedFont(Font font) {
  // This test must come first, because the next lines use the font as an array index.
  if (!ValidFont(font)) return lastError_ = GraphicsError::InvalidFont;
  if (fonts_.fonts[static_cast<int>(font)].Empty()) return lastError_ = GraphicsError::FontNotFound;
  fontRegistered_[static_cast<int>(font)] = true;
  return lastError_ = GraphicsError::Ok;
}

bool Graphics::FontRegistered(Font font) const {
  return ValidFont(font) && fontRegistered_[static_cast<int>(font)];
}

// On a screen that is already open this does not open it again, but still resets the settings
// below and clears the picture. If opening fails, the settings keep their former values and
// reason_ holds what the backend wrote there.
GraphicsError Graphics::Start() {
  reason_.clear();
  if (!started_ && !backend_.OpenScreen(reason_)) return lastError_ = GraphicsError::NotDetected;
  started_ = true;
  colour_ = 15;
  background_ = 0;
  fillStyle_ = FillStyle::Solid;
  fillColour_ = 15;
  writeMode_ = WriteMode::Copy;
  font_ = Font::Small;
  textSize_ = 1;
  horizontal_ = HorizontalJustify::Left;
  vertical_ = VerticalJustify::Top;
  // Clears only after background_ is reset, because ClearScreen paints with that colour.
  ClearScreen();
  return lastError_ = GraphicsError::Ok;
}

// The early return makes a second Close harmless and keeps CloseScreen paired with a successful
// OpenScreen. The settings and the framebuffer's pixels are left as they are.
void Graphics::Close() {
  if (!started_) return;
  backend_.CloseScreen();
  started_ = false;
}

// The error is copied before the reset, so a second call in a row answers Ok.
GraphicsError Graphics::Result() {
  GraphicsError error = lastError_;
  lastError_ = GraphicsError::Ok;
  return error;
}

std::string Graphics::ErrorMessage(GraphicsError error) {
  switch (error) {
    case GraphicsError::Ok:
      return "No error";
    case GraphicsError::NotInitialised:
      return "Graphics mode is not started";
    case GraphicsError::NotDetected:
      return "No graphics screen available";
    case GraphicsError::InvalidDriver:
      return "Graphics driver cannot be registered";
    case GraphicsError::FontNotFound:
      return "Font data not found";
    case GraphicsError::InvalidFont:
      return "No such font";
  }
  // Reached only by a value that is none of the enumerators, for instance one cast from an
  // integer.
  return "Unknown graphics error";
}

std::string Graphics::DescribeError(GraphicsError error) const {
  std::string text = ErrorMessage(error);
  if (error == GraphicsError::NotDetected && !reason_.empty()) text += ": " + reason_;
  return text;
}

int Graphics::CurrentMode() {
  if (started_) return kMode640x480;
  lastError_ = GraphicsError::NotInitialised;
  return -1;
}

void Graphics::ClearScreen() {
  screen_.Fill(static_cast<std::uint8_t>(background_));
  DeviceCommand command = Command(DeviceCommandKind::Clear);
  // Command filled in the drawing colour, but a clear paints the background, so the field is
  // replaced.
  command.colour = static_cast<std::uint8_t>(background_);
  ToDevice(std::move(command));
}

void Graphics::SetColour(int colour) { colour_ = PaletteIndex(colour); }

void Graphics::SetFillStyle(FillStyle style, int colour) {
  fillStyle_ = style;
  fillColour_ = PaletteIndex(colour);
}

// Pixels already on the screen keep their colour; the new value shows in the next ClearScreen and
// in the gaps of later hatched fills.
void Graphics::SetBackgroundColour(int colour) { background_ = PaletteIndex(colour); }

void Graphics::PlotOutline(std::vector<int>& pixels) {
  // Setting a pixel twice gives the same as once; only exclusive-or needs each pixel once.
  Framebuffer::Pixels& screen = screen_.WritablePixels();
  const auto colour = static_cast<std::uint8_t>(colour_);
  bool changed = false;
  if (writeMode_ == WriteMode::ExclusiveOr) {
    // A pixel listed twice would flip back: 5 ^ 3 = 6, then 6 ^ 3 = 5. The caller's list is itself
    // sorted and shortened.
    SortUnique(pixels);
    for (int pixel : pixels) screen[pixel] ^= colour;
    // With duplicates gone, each listed pixel really changes unless the colour is 0, so no
    // comparison per pixel is needed.
    changed = colour != 0 && !pixels.empty();
  } else {
    for (int pixel : pixels) {
      changed |= screen[pixel] != colour;
      screen[pixel] = colour;
    }
  }
  if (changed) screen_.MarkChanged();
}

// Paints columns x1 to x2, both included, without clipping. The caller must pass a row and columns
// inside the screen with x1 not beyond x2, or the indices run into other rows or past the array.
void Graphics::FillSpan(int y, int x1, int x2) {
  Framebuffer::Pixels& screen = screen_.WritablePixels();
  if (fillStyle_ == FillStyle::Solid) {
    // One value for the whole run: painted as a block, which large bars need.
    const auto value = static_cast<std::uint8_t>(fillColour_);
    // The end is one past x2: for y = 2, x1 = 10 and x2 = 12 the range runs from 1290 up to but
    // not including 1293.
    const auto first = screen.begin() + y * kScreenWidth + x1;
    const auto last = screen.begin() + y * kScreenWidth + x2 + 1;
    // A run that already has the colour is left alone, so the version does not grow and no
    // unchanged frame is presented for it.
    if (std::find_if(first, last, [value](std::uint8_t p) { return p != value; }) == last) return;
    std::fill(first, last, value);
    screen_.MarkChanged();
    return;
  }
  bool changed = false;
  for (int x = x1; x <= x2; ++x) {
    const bool hatch = fillStyle_ == FillStyle::Solid || HatchPixel(x, y);
    // The gaps of the hatch are painted in the background colour, not left as they were, so a
    // hatched fill covers what lay beneath it.
    const auto value = static_cast<std::uint8_t>(hatch ? fillColour_ : background_);
    std::uint8_t& pixel = screen[y * kScreenWidth + x];
    changed |= pixel != value;
    pixel = value;
  }
  if (changed) screen_.MarkChanged();
}

void Graphics::Bar(int x1, int y1, int x2, int y2) {
  barSpans_.clear();
  BarSpans(x1, y1, x2, y2, barSpans_);
  for (const Span& span : barSpans_) FillSpan(span.y, span.x1, span.x2);
  DeviceCommand command = Command(DeviceCommandKind::Bar);
  // FillSpan has copied whatever the write mode, so the device must not flip either.
  command.exclusiveOr = false;
  command.number[0] = x1, command.number[1] = y1, command.number[2] = x2, command.number[3] = y2;
  ToDevice(std::move(command));
}

// The plot is handed over by value, so the record of changes lives in the copy that raster
// returns. A raster that returned a fresh plot instead of the one it drew with would lose the
// change.
template <class Raster>
void Graphics::CopyColour(Raster raster) {
  const CopyPlot done = raster(CopyPlot{screen_.WritablePixels().data(),
                                        static_cast<std::uint8_t>(colour_)});
  if (done.changes != 0) screen_.MarkChanged();
}

void Graphics::Line(int x1, int y1, int x2, int y2) {
  // NAN marks the precise position as unknown, leaving only the whole pixel coordinates.
  const ScreenPoint ends[2] = {{x1, y1, NAN, NAN}, {x2, y2, NAN, NAN}};
  Polyline(ends, 2);
}

void Graphics::Polyline(const ScreenPoint* points, int count) {
  // No pixel list: a line meets each of its pixels once, so it plots straight away; in
  // exclusive-or a corner two chords share flips twice.
  if (writeMode_ == WriteMode::Copy) {
    CopyColour([&](CopyPlot plot) { return RasterPolyline(points, count, plot); });
  } else {
    const FlipPlot done = RasterPolyline(
        points, count,
        FlipPlot{screen_.WritablePixels().data(), static_cast<std::uint8_t>(colour_)});
    // Flipping with colour 0 leaves every pixel as it was, so it does not count as a change.
    if (done.colour != 0 && done.any) screen_.MarkChanged();
  }
  // Fewer than two points make no chord, so there is nothing for the device to draw.
  if (device_ == nullptr || count < 2) return;
  // One command for all of it: the device draws each chord as the screen did.
  DeviceCommand command = Command(DeviceCommandKind::Polyline);
  command.corners = device_->SpareCorners(static_cast<std::size_t>(count));
  command.corners.assign(points, points + count);
  ToDevice(std::move(command));
}

void Graphics::Rectangle(int x1, int y1, int x2, int y2) {
  outline_.clear();
  RasterRectangle(x1, y1, x2, y2, outline_);
  PlotOutline(outline_);
  DeviceCommand command = Command(DeviceCommandKind::Rectangle);
  command.number[0] = x1, command.number[1] = y1, command.number[2] = x2, command.number[3] = y2;
  ToDevice(std::move(command));
}

void Graphics::Circle(int x, int y, int radius) { Circle({x, y, NAN, NAN}, radius, NAN); }

// Copying can plot straight away, since setting a pixel twice does no harm. Exclusive-or first
// collects the pixels in outline_, so that PlotOutline can drop repeats before flipping.
void Graphics::Circle(const ScreenPoint& centre, int radius, double preciseRadius) {
  const int x = centre.x, y = centre.y;
  if (writeMode_ == WriteMode::Copy) {
    CopyColour([&](CopyPlot plot) { return RasterCircle(x, y, radius, plot); });
  } else {
    outline_.clear();
    RasterCircle(x, y, radius, outline_);
    PlotOutline(outline_);
  }
  if (device_ == nullptr) return;
  DeviceCommand command = Command(DeviceCommandKind::Circle);
  command.number[0] = x, command.number[1] = y, command.number[2] = radius;
  // A precise circle only when all of it is known: a centre without a radius would not fit.
  if (std::isfinite(centre.preciseX) && std::isfinite(centre.preciseY) &&
      std::isfinite(preciseRadius) && preciseRadius >= 0) {
    command.precise[0] = centre.preciseX, command.precise[1] = centre.preciseY;
    command.precise[2] = preciseRadius;
  }
  ToDevice(std::move(command));
}

void Graphics::EllipseArc(int x, int y, int startAngle, int endAngle, int xRadius,
                          int yRadius) {
  outline_.clear();
  RasterEllipseArc(x, y, startAngle, endAngle, xRadius, yRadius, outline_);
  PlotOutline(outline_);
  DeviceCommand command = Command(DeviceCommandKind::EllipseArc);
  command.number[0] = x, command.number[1] = y, command.number[2] = startAngle;
  command.number[3] = endAngle, command.number[4] = xRadius, command.number[5] = yRadius;
  ToDevice(std::move(command));
}

// The fill comes first so that the outline ends up on top. In exclusive-or the outline therefore
// flips the fresh fill: over fill colour 15, colour 4 leaves 15 ^ 4 = 11.
void Graphics::FillEllipse(int x, int y, int xRadius, int yRadius) {
  std::vector<Span> spans;
  EllipseSpans(x, y, xRadius, yRadius, spans);
  for (const Span& span : spans) FillSpan(span.y, span.x1, span.x2);
  outline_.clear();
  RasterFullEllipse(x, y, xRadius, yRadius, outline_);
  PlotOutline(outline_);
  DeviceCommand command = Command(DeviceCommandKind::FillEllipse);
  command.number[0] = x, command.number[1] = y, command.number[2] = xRadius;
  command.number[3] = yRadius;
  ToDevice(std::move(command));
}

// A seed outside the screen or on the border colour fills nothing and sends no command.
void Graphics::FloodFill(int x, int y, int borderColour) {
  const int border = PaletteIndex(borderColour);
  if (x < 0 || x >= kScreenWidth || y < 0 || y >= kScreenHeight) return;
  if (screen_.Get(x, y) == border) return;
  // The device screen fills its own region from its own seed; both are bounded alike.
  DeviceCommand command = Command(DeviceCommandKind::FloodFill);
  command.number[0] = x, command.number[1] = y, command.number[2] = border;
  // The whole region is gathered before anything is painted, so the fill's own colours cannot act
  // as borders or otherwise steer the search.
  std::vector<Span> region;
  FloodRegion(screen_.pixels().data(), kScreenWidth, kScreenHeight, x, y,
              static_cast<std::uint8_t>(border), region);
  for (const Span& span : region) FillSpan(span.y, span.x1, span.x2);
  ToDevice(std::move(command));
}

void Graphics::PutPixel(int x, int y, int colour) {
  screen_.Set(x, y, static_cast<std::uint8_t>(PaletteIndex(colour)));
  // Set ignores pixels outside the screen by itself, but the index sent to the device would name a
  // wrong pixel: (640, 0) gives 640, which is (0, 1).
  if (device_ == nullptr || x < 0 || x >= kScreenWidth || y < 0 || y >= kScreenHeight) return;
  DeviceCommand command = Command(DeviceCommandKind::Pixels);
  command.exclusiveOr = false;
  command.colour = static_cast<std::uint8_t>(PaletteIndex(colour));
  command.pixels = device_->SparePixels(1);
  command.pixels.push_back(y * kScreenWidth + x);
  ToDevice(std::move(command));
}

void Graphics::PutPixelBlock(int left, int top, int columns, int rows, const int* colours) {
  if (columns <= 0 || rows <= 0) return;
  DeviceCommand command = Command(DeviceCommandKind::PixelBlock);
  command.exclusiveOr = false;
  command.number[0] = left, command.number[1] = top;
  command.number[2] = columns, command.number[3] = rows;
  if (device_ != nullptr) command.image = device_->SpareImage(static_cast<std::size_t>(columns) * rows);
  // The image holds the full block, including pixels that Set drops at the screen's edge, so that
  // row * columns + column stays valid for a partly visible block.
  command.image.resize(static_cast<std::size_t>(columns) * rows);
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const int index = PaletteIndex(colours[row * columns + column]);
      screen_.Set(left + column, top + row, static_cast<std::uint8_t>(index));
      command.image[static_cast<std::size_t>(row * columns + column)] =
          static_cast<std::uint8_t>(index);
    }
  }
  // A block wholly outside the screen sends nothing. With left = -3 and columns = 3 the sum is 0,
  // so its last column is -1 and still outside.
  if (left >= kScreenWidth || top >= kScreenHeight || left + columns <= 0 || top + rows <= 0) {
    return;
  }
  ToDevice(std::move(command));
}

void Graphics::PutPixelOn(int x, int y, int colour, int under) {
  // Needed before Get, which answers 0 outside the screen and would wrongly match when under is 0.
  if (x < 0 || x >= kScreenWidth || y < 0 || y >= kScreenHeight) return;
  if (screen_.Get(x, y) != PaletteIndex(under)) return;
  screen_.Set(x, y, static_cast<std::uint8_t>(PaletteIndex(colour)));
  DeviceCommand command = Command(DeviceCommandKind::PixelsOn);
  command.exclusiveOr = false;
  command.colour = static_cast<std::uint8_t>(PaletteIndex(colour));
  // For this command the background field carries the colour to be replaced, not the screen's
  // background.
  command.background = static_cast<std::uint8_t>(PaletteIndex(under));
  if (device_ != nullptr) command.pixels = device_->SparePixels(1);
  command.pixels.push_back(y * kScreenWidth + x);
  ToDevice(std::move(command));
}

void Graphics::FillRowBetween(int row, int from, int to, int border) {
  if (row < 0 || row >= kScreenHeight) return;
  from = std::max(from, 0);
  to = std::min(to, kScreenWidth - 1);
  const int colour = PaletteIndex(border);
  // The two scans move inwards to the outermost border pixels, which are painted over too. With
  // borders at 100 and 200 the columns 100 to 200 are filled; with a single one only that pixel
  // is. Without a border, first stops at to + 1 while last stays at to, and the next test returns.
  int first = from, last = to;
  while (first <= to && screen_.Get(first, row) != colour) ++first;
  while (last > first && screen_.Get(last, row) != colour) --last;
  if (first > last) return;
  // FillSpan reads the style from the member, so it is switched to solid for this one row and must
  // be put back afterwards.
  const FillStyle style = fillStyle_;
  fillStyle_ = FillStyle::Solid;
  FillSpan(row, first, last);
  fillStyle_ = style;
  DeviceCommand command = Command(DeviceCommandKind::RowsBetween);
  // The device scans the same columns for its own border pixels.
  command.number[0] = row, command.number[1] = from, command.number[2] = to;
  // Here the background field carries the border colour the device has to look for.
  command.background = static_cast<std::uint8_t>(colour);
  ToDevice(std::move(command));
}

ScreenRegion Graphics::TakeRegion(int left, int top, int right, int bottom) {
  ScreenRegion region;
  TakeRegion(left, top, right, bottom, region);
  return region;
}

void Graphics::TakeRegion(int left, int top, int right, int bottom, ScreenRegion& region) {
  // The id links this region to the device's copy, as Restore sends the same number back. An empty
  // region uses one up as well.
  region.id = nextRegion_++;
  region.left = std::max(left, 0);
  region.top = std::max(top, 0);
  region.right = std::min(right, kScreenWidth - 1);
  region.bottom = std::min(bottom, kScreenHeight - 1);
  region.pixels.clear();
  if (region.left > region.right || region.top > region.bottom) {
    // Makes the box empty in its columns even when only its rows were, as with top = 500 and
    // bottom = 479, because Restore recognises an empty region by left > right alone.
    region.right = region.left - 1;
    return;
  }
  CopyBox(screen_.pixels().data(), kScreenWidth, region.left, region.top, region.right,
          region.bottom, region.pixels);
  DeviceCommand command = Command(DeviceCommandKind::TakeRegion);
  command.number[0] = region.left, command.number[1] = region.top;
  command.number[2] = region.right, command.number[3] = region.bottom;
  command.number[4] = region.id;
  ToDevice(std::move(command));
}

// Sets only pixels that lie in a span, inside the region, and differ from their saved value.
// PutBack gives them that value again and PaintChanged gives them the colour.
void Graphics::Restore(const ScreenRegion& region, bool paint, int colour,
                       const std::vector<Span>& where) {
  if (region.left > region.right) return;
  DeviceCommand command = Command(paint ? DeviceCommandKind::PaintChanged : DeviceCommandKind::PutBack);
  command.exclusiveOr = false;
  command.colour = static_cast<std::uint8_t>(PaletteIndex(colour));
  command.number[4] = region.id;
  // The box of the pixels, which the log takes as what this command reads.
  command.number[0] = kScreenWidth, command.number[1] = kScreenHeight;
  // The box starts inside out, from (640, 480) to (-1, -1), so that the first run sets all four
  // sides through min and max. It stays that way when no run meets the region.
  command.number[2] = -1, command.number[3] = -1;
  // The runs are listed only for a device screen to draw again; two entries a run at most.
  const bool listed = device_ != nullptr;
  if (listed) {
    command.pixels = device_->SparePixels(2 * where.size());
    command.pixels.reserve(2 * where.size());
  }
  std::uint8_t* screen = screen_.WritablePixels().data();
  const std::uint8_t painted = command.colour;
  const std::size_t width = static_cast<std::size_t>(region.right - region.left + 1);
  bool changed = false;
  for (const Span& span : where) {
    // Spans from a caller may reach beyond the region, and there are no saved pixels there to
    // compare with.
    if (span.y < region.top || span.y > region.bottom) continue;
    const int from = std::max(span.x1, region.left), to = std::min(span.x2, region.right);
    if (from > to) continue;
    command.number[0] = std::min(command.number[0], from);
    command.number[1] = std::min(command.number[1], span.y);
    command.number[2] = std::max(command.number[2], to);
    command.number[3] = std::max(command.number[3], span.y);
    std::uint8_t* row = screen + static_cast<std::size_t>(span.y) * kScreenWidth;
    if (listed) {
      command.pixels.push_back(span.y * kScreenWidth + from);
      command.pixels.push_back(span.y * kScreenWidth + to);
    }
    // Saved rows lie one after another, width pixels each. In a region from column 10 to 19 the
    // pixel at column 12, two rows below the top, is entry 2 * 10 + 2 = 22.
    const std::uint8_t* before =
        region.pixels.data() + static_cast<std::size_t>(span.y - region.top) * width;
    for (int x = from; x <= to; ++x) {
      const std::uint8_t was = before[x - region.left];
      // Skipping pixels that still hold their saved value is what limits PaintChanged to the
      // changed ones.
      if (row[x] == was) continue;
      const std::uint8_t now = paint ? painted : was;
      // A changed pixel may already have the paint colour, and writing it again is no reason to
      // present a new frame.
      changed |= row[x] != now;
      row[x] = now;
    }
  }
  if (changed) screen_.MarkChanged();
  ToDevice(std::move(command));
}

namespace {

// The runs of each row of the region where holds(x, y).
std::vector<Span> SpansWhere(const ScreenRegion& region, const std::function<bool(int, int)>& holds) {
  std::vector<Span> spans;
  for (int y = region.top; y <= region.bottom; ++y) {
    for (int x = region.left; x <= region.right; ++x) {
      if (!holds(x, y)) continue;
      // A run grows only if it ends just left of x in the same row. If holds is true at columns 4,
      // 5, 6 and 9, the row gives the runs 4 to 6 and 9 to 9. Comparing y keeps a run from
      // continuing into the next row.
      if (!spans.empty() && spans.back().y == y && spans.back().x2 == x - 1) {
        spans.back().x2 = x;
      } else {
        spans.push_back({y, x, x});
      }
    }
  }
  return spans;
}

}  // namespace

void Graphics::PutBack(const ScreenRegion& region, const std::function<bool(int, int)>& where) {
  // The colour 0 is only a filler, since without painting each pixel takes its saved value.
  Restore(region, false, 0, SpansWhere(region, where));
}

void Graphics::PaintChanged(const ScreenRegion& region, int colour,
                            const std::function<bool(int, int)>& where) {
  Restore(region, true, colour, SpansWhere(region, where));
}

void Graphics::PaintChanged(const ScreenRegion& region, int colour, const std::vector<Span>& where) {
  Restore(region, true, colour, where);
}

int Graphics::GetPixel(int x, int y) const { return screen_.Get(x, y); }

void Graphics::SetTextStyle(Font font, TextDirection /*direction*/, int size) {
  // An invalid font leaves both the font and the size as they were, which also keeps CurrentFont's
  // index within the array.
  if (!ValidFont(font)) {
    lastError_ = GraphicsError::InvalidFont;
    return;
  }
  font_ = font;
  textSize_ = size < 1 ? 1 : (size > 10 ? 10 : size);
}

void Graphics::SetTextJustify(HorizontalJustify horizontal, VerticalJustify vertical) {
  horizontal_ = horizontal;
  vertical_ = vertical;
}

const StrokedFont& Graphics::CurrentFont() const { return fonts_.fonts[static_cast<int>(font_)]; }

// Works in long long, so that subtracting the size from a coordinate near the limit of an int
// cannot overflow. Halves are rounded down: for x = 100 and width 15, centred text starts at 93
// and right-justified text at 85. Left and Top need no shift.
void Graphics::TextCorner(int x, int y, const std::string& text, long long& left,
                          long long& top) const {
  const int width = TextWidth(text);
  const int height = StrokedTextHeight(ScaleOf(font_, textSize_));
  left = x;
  top = y;
  if (horizontal_ == HorizontalJustify::Centre) left -= width / 2;
  if (horizontal_ == HorizontalJustify::Right) left -= width;
  if (vertical_ == VerticalJustify::Centre) top -= height / 2;
  if (vertical_ == VerticalJustify::Bottom) top -= height;
}

// Two ways lead to the pixels: grid-fitted text arrives as single pixels, other text as strokes
// that RasterLine turns into pixels. A pixel may be reported more than once, so the receiver
// should set pixels, not flip them.
template <class Pixel>
void Graphics::EachTextPixel(long long left, long long top, const std::string& text,
                             Pixel pixel) {
  const TextScale scale = ScaleOf(font_, textSize_);
  if (scale.gridFitted) {
    EachGridTextPixel(CurrentFont(), scale, left, top, text, gridFitCache_,
                      [&pixel](long long x, long long y) {
                        // Clipping has to happen before the index is formed, because a column of
                        // 640 would otherwise turn into column 0 of the next row.
                        if (x >= 0 && x < kScreenWidth && y >= 0 && y < kScreenHeight) {
                          pixel(static_cast<int>(y * kScreenWidth + x));
                        }
                      });
    return;
  }
  StrokeText(
      CurrentFont(), scale, left, top, text,
      [&pixel](int x1, int y1, int x2, int y2) {
        RasterLine(x1, y1, x2, y2, [&pixel](int p) { pixel(p); });
      },
      &gridFitCache_);
}

void Graphics::WriteText(int x, int y, const std::string& text) {
  long long left = 0, top = 0;
  TextCorner(x, y, text, left, top);
  CopyColour([&](CopyPlot plot) {
    // The plot is captured by reference, so its record of changes survives in the plot returned to
    // CopyColour.
    EachTextPixel(left, top, text, [&plot](int pixel) { plot(pixel); });
    return plot;
  });
  TextToDevice(left, top, text);
}

void Graphics::TextToDevice(long long left, long long top, const std::string& text) {
  if (device_ == nullptr) return;
  DeviceCommand command = Command(DeviceCommandKind::Text);
  command.exclusiveOr = false;
  // Held as StrokeText holds them, in range of an int.
  command.number[0] = static_cast<int>(std::clamp(left, -(1LL << 30), 1LL << 30));
  command.number[1] = static_cast<int>(std::clamp(top, -(1LL << 30), 1LL << 30));
  command.text = text;
  // The command holds a pointer into the font set, not a copy, so the set must stay alive as long
  // as the command may be drawn.
  command.font = &CurrentFont();
  command.textScale = ScaleOf(font_, textSize_);
  ToDevice(std::move(command));
}

void Graphics::TextPixels(int x, int y, const std::string& text, std::vector<int>& out) {
  long long left = 0, top = 0;
  TextCorner(x, y, text, left, top);
  out.clear();
  EachTextPixel(left, top, text, [&out](int pixel) { out.push_back(pixel); });
}

void Graphics::CopyLogicalPixels(const std::vector<int>& pixels) {
  CopyColour([&](CopyPlot plot) {
    // The indices are used without a range check, so each must lie from 0 to 640 * 480 - 1, as
    // those from TextPixels do.
    for (int pixel : pixels) plot(pixel);
    return plot;
  });
}

void Graphics::CopyPixels(const std::vector<int>& pixels) {
  CopyLogicalPixels(pixels);
  // Only pixels are known here: the device screen draws them as blocks.
  if (device_ == nullptr || pixels.empty()) return;
  DeviceCommand command = Command(DeviceCommandKind::Pixels);
  command.exclusiveOr = false;
  command.pixels = device_->SparePixels(pixels.size());
  command.pixels.assign(pixels.begin(), pixels.end());
  ToDevice(std::move(command));
}

// The framebuffer takes the ready pixels, which saves tracing the glyphs again. Only the corner is
// worked out anew, as the device draws from text and position.
void Graphics::CopyTextPixels(const std::vector<int>& pixels, int x, int y,
                              const std::string& text) {
  CopyLogicalPixels(pixels);
  long long left = 0, top = 0;
  TextCorner(x, y, text, left, top);
  TextToDevice(left, top, text);
}

int Graphics::TextWidth(const std::string& text) const {
  const TextScale scale = ScaleOf(font_, textSize_);
  // Chooses by the same flag as EachTextPixel, so that the measured width, and the justification
  // built on it, belongs to the form of text that is drawn.
  if (scale.gridFitted) return GridTextWidth(CurrentFont(), scale, text, gridFitCache_);
  return StrokedTextWidth(CurrentFont(), scale, text);
}

int Graphics::TextHeight(const std::string& /*text*/) const {
  return StrokedTextHeight(ScaleOf(font_, textSize_));
}

}  // namespace gyro
