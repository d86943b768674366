#pragma once
// An erase draws in the background colour, the black of the disk. A point's name can reach
// out of the disk onto the screen's blue (an ideal point's always does), and there the erase
// must leave the blue that is there, not a black letter.
#include <functional>
#include <string>

#include "display/display.h"

namespace gyro {

// Runs erase, which draws in the background colour within the box from (left, top) to
// (right, bottom), both included; then gives the blue back to every pixel of the box that it
// changed outside the disk.
void EraseInDisk(Display& display, int left, int top, int right, int bottom,
                 const std::function<void()>& erase);
// The text written as Graphics::WriteText writes it, in the current colour, as such an erase.
void EraseTextInDisk(Display& display, int x, int y, const std::string& text);

}  // namespace gyro
