#pragma once
// The graphics library the program draws with: the 640 x 480 16-colour screen, its
// primitives in pixel coordinates, and the three stroked fonts. Everything is drawn into
// the Framebuffer by our own rasteriser; the backend only presents it.
#include <cstdint>
#include <string>

#include "platform/backend.h"
#include "platform/framebuffer.h"
#include "platform/stroked_font.h"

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
  Graphics(Framebuffer& screen, Backend& backend, const FontSet& fonts = EmbeddedFonts());

  // Start-up. Each answers Ok or the error, which also becomes the last error.
  GraphicsError RegisterLinkedDriver();
  GraphicsError RegisterLinkedFont(Font font);
  GraphicsError Start();  // graphics mode with automatic detection
  void Close();           // back to the text screen
  // The last error, which reading resets to Ok.
  GraphicsError Result();
  static std::string ErrorMessage(GraphicsError error);
  // The current graphics mode; while not in graphics mode, Result() then reports an error.
  int CurrentMode();
  bool InGraphicsMode() const { return started_; }

  int MaxX() const { return kScreenWidth - 1; }
  int MaxY() const { return kScreenHeight - 1; }
  void AspectRatio(int& xAspect, int& yAspect) const { xAspect = yAspect = 10000; }

  // Fills the screen with the background colour.
  void ClearScreen();

  void SetColour(int colour);
  int GetColour() const { return colour_; }
  void SetFillStyle(FillStyle style, int colour);
  void SetBackgroundColour(int colour);
  int GetBackgroundColour() const { return background_; }
  void SetWriteMode(WriteMode mode) { writeMode_ = mode; }

  // Outlines use the current colour and write mode; fills use the fill style.
  void Bar(int x1, int y1, int x2, int y2);        // filled, no outline
  void Rectangle(int x1, int y1, int x2, int y2);  // outline
  void Line(int x1, int y1, int x2, int y2);
  void Circle(int x, int y, int radius);
  // Angles in degrees, counter-clockwise from the positive x axis.
  void EllipseArc(int x, int y, int startAngle, int endAngle, int xRadius, int yRadius);
  void FillEllipse(int x, int y, int xRadius, int yRadius);  // filled and outlined
  void FloodFill(int x, int y, int borderColour);
  void PutPixel(int x, int y, int colour);
  int GetPixel(int x, int y) const;

  void SetTextStyle(Font font, TextDirection direction, int size);
  void SetTextJustify(HorizontalJustify horizontal, VerticalJustify vertical);
  void WriteText(int x, int y, const std::string& text);  // bytes of code page 437
  int TextWidth(const std::string& text) const;
  int TextHeight(const std::string& text) const;

  const Framebuffer& screen() const { return screen_; }

 private:
  Framebuffer& screen_;
  Backend& backend_;
  const FontSet& fonts_;
  bool driverRegistered_ = false;
  bool fontRegistered_[4] = {false, false, false, false};
  bool started_ = false;
  GraphicsError lastError_ = GraphicsError::Ok;
  int colour_ = 15;
  int background_ = 0;
  FillStyle fillStyle_ = FillStyle::Solid;
  int fillColour_ = 15;
  WriteMode writeMode_ = WriteMode::Copy;
  Font font_ = Font::Small;
  int textSize_ = 1;
  HorizontalJustify horizontal_ = HorizontalJustify::Left;
  VerticalJustify vertical_ = VerticalJustify::Top;
};

}  // namespace gyro
