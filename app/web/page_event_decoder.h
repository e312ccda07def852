#pragma once

#include <cstdint>

#include "app/pointer_coordinates.h"
#include "app/web/page_event.h"

// Turns the page's input events into calls of the picture area's handlers with their exact
// arguments, and only that: what a key or a move does is the handlers' business. Handlers is
// the main window VembaKidney in the program and a recorder in tests.
class PageEventDecoder {
 public:
  template <class Handlers>
  void decode(const PageEvent& event, Handlers& handlers);

 private:
  // The page's button number (0 left, 1 middle, 2 right) as the handler's mask bit.
  static std::uint32_t mask_of(std::int32_t button) {
    switch (button) {
      case 0: return 1;
      case 1: return 4;
      case 2: return 2;
      default: return 0;
    }
  }
  static constexpr std::uint32_t kLeft = 1, kRight = 2;

  // Buttons pressed over the interior and not yet released. While any is held the area keeps
  // receiving pointer moves, also from outside the interior (the page holds the pointer).
  std::uint32_t pressed_inside_ = 0;
  // Of those, the ones whose release over the interior makes a click: the second press of a
  // double-click delivers the double-click instead.
  std::uint32_t click_armed_ = 0;
  // Where the last move delivered put the pointer: a report of the same place again is left
  // out, since each move is a call of the handler.
  bool moved_ = false;
  int last_c_ = 0, last_r_ = 0;
};

template <class Handlers>
void PageEventDecoder::decode(const PageEvent& event, Handlers& handlers) {
  switch (event.kind) {
    case PageEvent::character:
      if (event.a >= 0 && event.a <= 255) {
        const auto KeyAscii = static_cast<std::int16_t>(event.a);
        handlers.Picture1_KeyPress(KeyAscii);
      }
      break;

    case PageEvent::move: {
      if (!inside_interior(event.a, event.b) && pressed_inside_ == 0) break;
      if (moved_ && event.a == last_c_ && event.b == last_r_) break;
      moved_ = true;
      last_c_ = event.a;
      last_r_ = event.b;
      const auto Button = static_cast<std::int16_t>(event.buttons & 7);
      const auto Shift = static_cast<std::int16_t>(event.shift & 7);
      const float X = interior_x(event.a);
      const float Y = interior_y(event.b);
      handlers.Picture1_MouseMove(Button, Shift, X, Y);
      break;
    }

    case PageEvent::press:
      if (!inside_interior(event.a, event.b)) break;
      pressed_inside_ |= mask_of(event.button);
      click_armed_ |= mask_of(event.button);
      break;

    case PageEvent::second_press:
      // The browser's own double-click: judged by its own clock and distance, on the press that
      // the page has just forwarded.
      if (!inside_interior(event.a, event.b)) break;
      click_armed_ &= ~kLeft;
      handlers.Picture1_DblClick();
      break;

    case PageEvent::release: {
      const std::uint32_t button = mask_of(event.button);
      const bool armed = (click_armed_ & button) != 0;
      pressed_inside_ &= ~button;
      click_armed_ &= ~button;
      const bool left_or_right = button == kLeft || button == kRight;
      if (armed && left_or_right && inside_interior(event.a, event.b)) handlers.Picture1_Click();
      break;
    }

    case PageEvent::let_go:
      pressed_inside_ = 0;
      click_armed_ = 0;
      break;

    default:
      break;
  }
}
