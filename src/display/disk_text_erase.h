#pragma once
// An erase draws in the background colour, the black of the disk. A point's name can reach
// out of the disk onto the screen's blue (an ideal point's always does), and there the erase
// must leave the blue that is there, not a black letter.
#include <concepts>
#include <memory>
#include <string>
#include <type_traits>

#include "display/display.h"

namespace gyro {

// The caller's erase, called while EraseInDisk runs and not kept: it refers to the callable
// rather than copying it, so that handing over a lambda allocates nothing.
class EraseCall {
 public:
  template <class Erase>
    requires std::invocable<Erase&> && (!std::same_as<std::remove_cvref_t<Erase>, EraseCall>)
  EraseCall(Erase&& erase)
      : target_(const_cast<void*>(static_cast<const void*>(std::addressof(erase)))),
        call_([](void* target) { (*static_cast<std::remove_reference_t<Erase>*>(target))(); }) {}
  void operator()() const { call_(target_); }

 private:
  void* target_;
  void (*call_)(void*);
};

// Runs erase, which draws in the background colour within the box from (left, top) to
// (right, bottom), both included; then gives the blue back to every pixel of the box that it
// changed outside the disk.
void EraseInDisk(Display& display, int left, int top, int right, int bottom, EraseCall erase);
// The text written as Graphics::WriteText writes it, in the current colour, as such an erase.
void EraseTextInDisk(Display& display, int x, int y, const std::string& text);

}  // namespace gyro
