// Starting and closing graphics mode, registration and error reporting.
#include <gtest/gtest.h>

#include <set>

#include "graphics_fixture.h"

namespace gyro {
namespace {

// The screen is filled with colour 9 and the drawing state moved off its defaults before Start, so
// the checks after Start can tell a real reset from values that were never touched.
TEST(GraphicsMode, StartOpensAClearedScreenAndCloseLeavesGraphicsMode) {
  Framebuffer screen;
  screen.Fill(9);
  ScreenOnlyBackend backend;
  Graphics graphics(screen, backend);
  EXPECT_EQ(graphics.CurrentMode(), -1);
  EXPECT_EQ(graphics.Result(), GraphicsError::NotInitialised);
  EXPECT_EQ(graphics.Result(), GraphicsError::Ok);  // reading resets it

  graphics.SetColour(3);
  graphics.SetWriteMode(WriteMode::ExclusiveOr);
  graphics.SetTextJustify(HorizontalJustify::Right, VerticalJustify::Bottom);
  ASSERT_EQ(graphics.Start(), GraphicsError::Ok);
  EXPECT_TRUE(backend.open);
  EXPECT_TRUE(graphics.InGraphicsMode());
  EXPECT_EQ(graphics.CurrentMode(), Graphics::kMode640x480);
  EXPECT_EQ(graphics.Result(), GraphicsError::Ok);
  // All 307200 pixels (640 by 480) must be colour 0, so nothing of the earlier fill survives.
  EXPECT_EQ(PixelsOfColour(screen, 0).size(), static_cast<std::size_t>(kScreenWidth) * kScreenHeight);
  EXPECT_EQ(graphics.MaxX(), 639);
  EXPECT_EQ(graphics.MaxY(), 479);
  // The defaults: white, copy, left and top.
  EXPECT_EQ(graphics.GetColour(), 15);
  // The same single pixel is drawn twice to tell the write modes apart: in exclusive-or the second
  // line would undo the first (15 ^ 15 = 0), while in copy mode it stays 15.
  graphics.Line(10, 10, 10, 10);
  graphics.Line(10, 10, 10, 10);
  EXPECT_EQ(screen.Get(10, 10), 15);
  // The dot at (10, 10) has to go first, or InkOf would report its row as the top of the text.
  screen.Fill(0);
  graphics.SetTextStyle(Font::Small, TextDirection::Horizontal, 4);
  graphics.WriteText(50, 50, "H");
  EXPECT_EQ(InkOf(screen, 0).top, 50);

  graphics.Close();
  EXPECT_FALSE(backend.open);
  EXPECT_FALSE(graphics.InGraphicsMode());
  EXPECT_EQ(graphics.CurrentMode(), -1);
  EXPECT_EQ(graphics.Result(), GraphicsError::NotInitialised);
}

// The backend refuses to open whenever its failureReason is set, and passes that text back through
// OpenScreen's argument, which is where LastReason gets it.
TEST(GraphicsMode, AScreenThatCannotBeOpenedIsNotDetectedWithItsReason) {
  Framebuffer screen;
  ScreenOnlyBackend backend;
  backend.failureReason = "no display";
  Graphics graphics(screen, backend);
  EXPECT_EQ(graphics.Start(), GraphicsError::NotDetected);
  // Start's return value does not use up the stored error; it can still be read once through
  // Result.
  EXPECT_EQ(graphics.Result(), GraphicsError::NotDetected);
  EXPECT_FALSE(graphics.InGraphicsMode());
  EXPECT_EQ(graphics.LastReason(), "no display");
  const std::string message = graphics.DescribeError(GraphicsError::NotDetected);
  // A find result of 0 means the description begins with the general message; the backend's reason
  // is looked for separately.
  EXPECT_EQ(message.find(Graphics::ErrorMessage(GraphicsError::NotDetected)), 0u);
  EXPECT_NE(message.find("no display"), std::string::npos);
  // The stored reason belongs to NotDetected alone: another error is described by its plain
  // message even while a reason is held.
  EXPECT_EQ(graphics.DescribeError(GraphicsError::FontNotFound),
            Graphics::ErrorMessage(GraphicsError::FontNotFound));
  graphics.Close();  // harmless when never started
}

// The set drops duplicates, so two errors sharing a message would leave fewer than six entries.
TEST(GraphicsMode, EveryErrorHasItsOwnMessage) {
  std::set<std::string> messages;
  for (GraphicsError error :
       {GraphicsError::Ok, GraphicsError::NotInitialised, GraphicsError::NotDetected,
        GraphicsError::InvalidDriver, GraphicsError::FontNotFound, GraphicsError::InvalidFont}) {
    std::string message = Graphics::ErrorMessage(error);
    EXPECT_FALSE(message.empty());
    messages.insert(message);
  }
  EXPECT_EQ(messages.size(), 6u);
}

TEST(GraphicsRegistration, LinkedDriverAndFontsRegister) {
  Framebuffer screen;
  ScreenOnlyBackend backend;
  Graphics graphics(screen, backend);
  EXPECT_EQ(graphics.RegisterLinkedDriver(), GraphicsError::Ok);
  EXPECT_TRUE(graphics.DriverRegistered());
  for (Font font : {Font::Small, Font::Triplex, Font::SansSerif}) {
    EXPECT_EQ(graphics.RegisterLinkedFont(font), GraphicsError::Ok);
    EXPECT_TRUE(graphics.FontRegistered(font));
  }
  // A value that names no font gives InvalidFont, as distinct from FontNotFound, which is for a
  // known font without data.
  EXPECT_EQ(graphics.RegisterLinkedFont(static_cast<Font>(7)), GraphicsError::InvalidFont);
  EXPECT_EQ(graphics.Result(), GraphicsError::InvalidFont);
}

TEST(GraphicsRegistration, AFontMissingFromTheFontSetIsNotFound) {
  FontSet withoutTriplex = EmbeddedFonts();
  // Font values index the set's slots, so a default-constructed font here empties the Triplex slot
  // and leaves the others alone.
  withoutTriplex.fonts[static_cast<int>(Font::Triplex)] = StrokedFont{};
  Framebuffer screen;
  ScreenOnlyBackend backend;
  Graphics graphics(screen, backend, withoutTriplex);
  EXPECT_EQ(graphics.RegisterLinkedFont(Font::Small), GraphicsError::Ok);
  EXPECT_EQ(graphics.RegisterLinkedFont(Font::Triplex), GraphicsError::FontNotFound);
  EXPECT_EQ(graphics.Result(), GraphicsError::FontNotFound);
  EXPECT_FALSE(graphics.FontRegistered(Font::Triplex));
  // One failed registration does not stop a later font from registering.
  EXPECT_EQ(graphics.RegisterLinkedFont(Font::SansSerif), GraphicsError::Ok);
  // Text in the missing font draws nothing and measures nothing.
  graphics.SetTextStyle(Font::Triplex, TextDirection::Horizontal, 4);
  graphics.WriteText(10, 10, "Gyrograph");
  EXPECT_EQ(graphics.TextWidth("Gyrograph"), 0);
  EXPECT_TRUE(InkOf(screen, 0).Empty());
}

}  // namespace
}  // namespace gyro
