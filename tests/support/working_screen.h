#pragma once
// The working screen as the program sets it up before anything is drawn: graphics mode, the
// mouse found, the world window, the pointer limited to the screen, the Small font at size 4.
#include <gtest/gtest.h>

#include "display/display.h"
#include "display/mouse_layer.h"
#include "display/world_window.h"

namespace gyro {

inline void SetUpWorkingScreen(Display& display) {
  Graphics& graphics = display.graphics();
  ASSERT_EQ(graphics.RegisterLinkedDriver(), GraphicsError::Ok);
  ASSERT_EQ(graphics.RegisterLinkedFont(Font::Small), GraphicsError::Ok);
  ASSERT_EQ(graphics.Start(), GraphicsError::Ok);
  ASSERT_TRUE(MousePresent(display));
  SetWorldWindow(display, Real(-1.01), Real(1.1), Real(0.375));
  SetPointerRange(display, 0, 0, 639, 479);
  graphics.SetTextStyle(Font::Small, TextDirection::Horizontal, 4);
}

}  // namespace gyro
