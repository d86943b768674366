#pragma once
// The graphics library the program draws with: the 640 x 480 16-colour screen, its
// primitives in pixel coordinates, and the three stroked fonts. Everything is drawn into
// the Framebuffer by our own rasteriser; the backend only presents it. With a device screen,
// every primitive is drawn there too, at the device's scale.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/backend.h"
#include "platform/device_screen.h"
#include "platform/framebuffer.h"
#include "platform/screen_point.h"
#include "platform/screen_region.h"
#include "platform/stroked_font.h"
#include "platform/stroked_text_grid_fit.h"

namespace gyro {

enum class GraphicsError : int {
  Ok = 0,
  NotInitialised = -1,
  NotDetected = -2,       // no screen could be shown
  InvalidDriver = -4,     // the linked driver could not be registered
  FontNotFound = -8,      // a linked font could not be registered
  InvalidFont = -13,
};

enum class WriteMode { Copy, ExclusiveOr };
enum class FillStyle { Solid, HeavyCrossHatch };  // the library's fill patterns 1 and 8
enum class TextDirection { Horizontal };
enum class HorizontalJustify { Left, Centre, Right };
enum class VerticalJustify { Bottom, Centre, Top };

class Graphics {
 public:
  Graphics(Framebuffer& screen, Backend& backend, const FontSet& fonts = EmbeddedFonts(),
           DeviceScreen* device = nullptr);

  // Start-up. Each answers Ok or the error, which also becomes the last error.
  GraphicsError RegisterLinkedDriver();
  GraphicsError RegisterLinkedFont(Font font);
  // Graphics mode with automatic detection: opens the backend's screen (NotDetected when it
  // cannot), sets every drawing setting to its default and clears the screen.
  GraphicsError Start();
  void Close();  // back to the text screen
  // The last error, which reading resets to Ok.
  GraphicsError Result();
  // A fixed text for each error.
  static std::string ErrorMessage(GraphicsError error);
  // Why the backend could not open its screen at the last Start (empty otherwise).
  const std::string& LastReason() const { return reason_; }
  // ErrorMessage, followed for NotDetected by ": " and LastReason() when there is one.
  std::string DescribeError(GraphicsError error) const;
  bool DriverRegistered() const { return driverRegistered_; }
  bool FontRegistered(Font font) const;

  // The only mode: 640 x 480 with 16 colours.
  static constexpr int kMode640x480 = 2;
  // The current graphics mode; while not in graphics mode it answers -1 and Result() then
  // reports NotInitialised.
  int CurrentMode();
  bool InGraphicsMode() const { return started_; }

  int MaxX() const { return kScreenWidth - 1; }
  int MaxY() const { return kScreenHeight - 1; }
  void AspectRatio(int& xAspect, int& yAspect) const { xAspect = yAspect = 10000; }

  // Fills the screen with the background colour.
  void ClearScreen();

  // Colours outside 0 to 15 are taken modulo 16.
  void SetColour(int colour);
  int GetColour() const { return colour_; }
  void SetFillStyle(FillStyle style, int colour);
  void SetBackgroundColour(int colour);
  int GetBackgroundColour() const { return background_; }
  void SetWriteMode(WriteMode mode) { writeMode_ = mode; }
  WriteMode GetWriteMode() const { return writeMode_; }

  // Outlines use the current colour and write mode and touch each pixel once, so that drawing
  // one twice in exclusive-or mode restores the screen. Fills use the fill style (the hatch
  // in the fill colour on the background colour) and always copy. Everything is clipped to
  // the screen; coordinates far outside it are fine.
  void Bar(int x1, int y1, int x2, int y2);        // filled, no outline
  void Rectangle(int x1, int y1, int x2, int y2);  // outline
  void Line(int x1, int y1, int x2, int y2);
  // Line(points[i], points[i + 1]) for each consecutive pair, in that order.
  void Polyline(const ScreenPoint* points, int count);
  void Circle(int x, int y, int radius);
  // The same pixels as Circle(centre.x, centre.y, radius); the device screen draws the circle
  // of preciseRadius (logical pixels) around the precise centre.
  void Circle(const ScreenPoint& centre, int radius, double preciseRadius);
  // The outline from startAngle counter-clockwise to endAngle: degrees from the positive x
  // axis with y up, on the ellipse's parameter (x = a cos t, y = b sin t).
  void EllipseArc(int x, int y, int startAngle, int endAngle, int xRadius, int yRadius);
  void FillEllipse(int x, int y, int xRadius, int yRadius);  // filled and outlined
  // Fills the 4-connected region around (x, y) that is bounded by the border colour.
  void FloodFill(int x, int y, int borderColour);
  void PutPixel(int x, int y, int colour);  // always copies
  // PutPixel for each pixel of the block of columns x rows from (left, top), row by row,
  // each in its own colour: one call for a marker.
  void PutPixelBlock(int left, int top, int columns, int rows, const int* colours);
  // Sets the pixel to colour if it is the colour under, and on the device screen only those
  // of its device pixels that are.
  void PutPixelOn(int x, int y, int colour, int under);
  // Fills, in the fill colour, the row from its first to its last pixel of colour border
  // between the columns from and to (nothing without one); on the device screen each device
  // row between its own first and last such pixels.
  void FillRowBetween(int row, int from, int to, int border);

  // A box of the screen to put back later: PutBack sets each pixel (x, y) of the region for
  // which where(x, y) holds and that has changed since back to what it was; PaintChanged
  // sets such pixels to colour instead. On the device screen the same holds for each device
  // pixel of those pixels, so that fine detail comes back as it was. A region is put back
  // once.
  ScreenRegion TakeRegion(int left, int top, int right, int bottom);
  // The same into region, whose pixel buffer is used again.
  void TakeRegion(int left, int top, int right, int bottom, ScreenRegion& region);
  void PutBack(const ScreenRegion& region, const std::function<bool(int, int)>& where);
  void PaintChanged(const ScreenRegion& region, int colour,
                    const std::function<bool(int, int)>& where);
  // The same for the pixels of the rows' spans, which are faster to visit than a test of
  // each pixel of the box.
  void PaintChanged(const ScreenRegion& region, int colour, const std::vector<Span>& where);
  int GetPixel(int x, int y) const;

  // Sizes are 1 to 10 (others are clamped). Text is placed relative to its cell, which runs
  // from the top of the capitals down to the baseline and TextWidth across; descenders hang
  // below it. Drawn in the current colour, always copying.
  void SetTextStyle(Font font, TextDirection direction, int size);
  void SetTextJustify(HorizontalJustify horizontal, VerticalJustify vertical);
  void WriteText(int x, int y, const std::string& text);  // bytes of code page 437
  int TextWidth(const std::string& text) const;   // bytes without a glyph count 0
  int TextHeight(const std::string& text) const;  // the cell's height, whatever the text
  // The pixels (y * width + x) that WriteText(x, y, text) sets now, for a caller that writes
  // the same texts often; CopyPixels sets such pixels as WriteText would, in the current
  // colour.
  void TextPixels(int x, int y, const std::string& text, std::vector<int>& out);
  void CopyPixels(const std::vector<int>& pixels);
  // CopyPixels of pixels that TextPixels(x, y, text) gave with the text settings as they are
  // now; the device screen draws the text itself.
  void CopyTextPixels(const std::vector<int>& pixels, int x, int y, const std::string& text);

  const Framebuffer& screen() const { return screen_; }
  // The device screen drawn alongside, if any.
  DeviceScreen* device() const { return device_; }

 private:
  const StrokedFont& CurrentFont() const;
  // The text's pixels in the current font as pixel(y * kScreenWidth + x), with the top left
  // corner of its cell at (left, top).
  template <class Pixel>
  void EachTextPixel(long long left, long long top, const std::string& text, Pixel pixel);
  // Where WriteText puts the top left corner of the text's cell.
  void TextCorner(int x, int y, const std::string& text, long long& left, long long& top) const;
  // raster(plot) hands plot(pixel), which sets the pixel to the current colour, to a
  // rasteriser and answers what it hands back.
  template <class Raster>
  void CopyColour(Raster raster);
  void PlotOutline(std::vector<int>& pixels);
  void FillSpan(int y, int x1, int x2);
  // A command for the device screen with the current colours and write mode.
  DeviceCommand Command(DeviceCommandKind kind) const;
  // The text whose cell has its top left corner at (left, top), in the current font, drawn
  // on the device screen.
  void TextToDevice(long long left, long long top, const std::string& text);
  void CopyLogicalPixels(const std::vector<int>& pixels);
  void ToDevice(DeviceCommand&& command) {
    if (device_ != nullptr) device_->Draw(std::move(command));
  }
  void Restore(const ScreenRegion& region, bool paint, int colour,
               const std::vector<Span>& where);

  Framebuffer& screen_;
  Backend& backend_;
  const FontSet& fonts_;
  DeviceScreen* device_;
  int nextRegion_ = 1;
  // The working screen's small text, fitted once; measuring text fills it too.
  mutable GridFitCache gridFitCache_;
  bool driverRegistered_ = false;
  bool fontRegistered_[4] = {false, false, false, false};
  bool started_ = false;
  GraphicsError lastError_ = GraphicsError::Ok;
  std::string reason_;
  int colour_ = 15;
  int background_ = 0;
  FillStyle fillStyle_ = FillStyle::Solid;
  int fillColour_ = 15;
  WriteMode writeMode_ = WriteMode::Copy;
  Font font_ = Font::Small;
  int textSize_ = 1;
  HorizontalJustify horizontal_ = HorizontalJustify::Left;
  VerticalJustify vertical_ = VerticalJustify::Top;
  std::vector<int> outline_;  // kept between outlines, so that drawing one allocates nothing
  std::vector<Span> barSpans_;  // likewise between bars
};

}  // namespace gyro
