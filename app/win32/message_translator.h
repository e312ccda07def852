#pragma once

#include <windows.h>
#include <windowsx.h>

#include <cstdint>

#include "app/pointer_coordinates.h"

// Translates the picture area's window messages into calls of its handlers with their exact
// arguments, and only translates: what a key or a move does is the handlers' business.
// Handlers is the main window VembaKidney in the program and a recorder in tests.
//
// Picture1 is a child window whose client area is the interior, inside the sunken edge that
// Windows draws around it, so message coordinates are interior pixels as they come. Windows
// sends nothing for the pointer over the edge, which is not client area.
class MessageTranslator {
 public:
  // What the picture area must do about the pointer after a message: hold it from a press
  // inside the interior until every button is up, so that a drag is followed outside.
  enum class PointerHold { keep, capture, release };

  template <class Handlers>
  PointerHold translate(UINT message, WPARAM wparam, LPARAM lparam, bool alt_held, Handlers& handlers);

  // The hold on the pointer was taken away (another window took it, or the program lost the
  // focus): no drag goes on and no press can make a click any more.
  void hold_lost() { pressed_inside_ = 0, click_armed_ = 0; }

 private:
  enum Button : unsigned { left = 1, right = 2, middle = 4 };

  static bool inside(int c, int r) { return inside_interior(c, r); }

  // The handler's button and shift masks: left 1, right 2, middle 4; shift 1, ctrl 2, alt 4.
  static std::int16_t button_mask(WPARAM keys) {
    return static_cast<std::int16_t>(((keys & MK_LBUTTON) ? 1 : 0) | ((keys & MK_RBUTTON) ? 2 : 0) | ((keys & MK_MBUTTON) ? 4 : 0));
  }
  static std::int16_t shift_mask(WPARAM keys, bool alt_held) {
    return static_cast<std::int16_t>(((keys & MK_SHIFT) ? 1 : 0) | ((keys & MK_CONTROL) ? 2 : 0) | (alt_held ? 4 : 0));
  }

  PointerHold press(Button button, int c, int r, bool double_click);
  template <class Handlers>
  PointerHold release(Button button, int c, int r, Handlers& handlers);

  // Buttons pressed over the interior and not yet released. While any is held the area holds
  // the pointer and keeps receiving its moves, also from outside the interior.
  unsigned pressed_inside_ = 0;
  // Of those, the left and right ones whose release over the interior makes a click: the second
  // press of a double-click delivers the double-click instead.
  unsigned click_armed_ = 0;
  // Where the last move was delivered. Windows also reports the pointer where it already was
  // (after a press, or when a window appears under it); only a real move reaches the handler.
  bool moved_ = false;
  int last_c_ = 0, last_r_ = 0;
};

inline MessageTranslator::PointerHold MessageTranslator::press(Button button, int c, int r, bool double_click) {
  if (!inside(c, r)) return PointerHold::keep;
  const bool first = pressed_inside_ == 0;
  pressed_inside_ |= button;
  if (double_click) {
    click_armed_ &= ~button;
  } else if (button != middle) {
    click_armed_ |= button;
  }
  return first ? PointerHold::capture : PointerHold::keep;
}

template <class Handlers>
MessageTranslator::PointerHold MessageTranslator::release(Button button, int c, int r, Handlers& handlers) {
  const bool was_pressed = (pressed_inside_ & button) != 0;
  const bool armed = (click_armed_ & button) != 0;
  pressed_inside_ &= ~button;
  click_armed_ &= ~button;
  if (armed && inside(c, r)) handlers.Picture1_Click();
  return was_pressed && pressed_inside_ == 0 ? PointerHold::release : PointerHold::keep;
}

template <class Handlers>
MessageTranslator::PointerHold MessageTranslator::translate(UINT message, WPARAM wparam, LPARAM lparam, bool alt_held,
                                                            Handlers& handlers) {
  // Signed: left of and above the interior, where a held pointer may go, they are negative.
  const int c = GET_X_LPARAM(lparam);
  const int r = GET_Y_LPARAM(lparam);
  switch (message) {
    case WM_CHAR: {
      // The character as typed, in UTF-16: those of 0..255 are the key handler's. A held key's
      // repeats may come together in one message, which then counts them.
      if (wparam > 0xFF) break;
      const auto KeyAscii = static_cast<std::int16_t>(wparam);
      const unsigned repeats = static_cast<unsigned>(lparam & 0xFFFF);
      for (unsigned i = 0; i < (repeats == 0 ? 1 : repeats); ++i) handlers.Picture1_KeyPress(KeyAscii);
      break;
    }

    case WM_MOUSEMOVE: {
      if (!inside(c, r) && pressed_inside_ == 0) break;
      if (moved_ && c == last_c_ && r == last_r_) break;
      moved_ = true, last_c_ = c, last_r_ = r;
      const std::int16_t Button = button_mask(wparam);
      const std::int16_t Shift = shift_mask(wparam, alt_held);
      const float X = interior_x(c);
      const float Y = interior_y(r);
      handlers.Picture1_MouseMove(Button, Shift, X, Y);
      break;
    }

    case WM_LBUTTONDOWN: return press(left, c, r, false);
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK: return press(right, c, r, false);
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK: return press(middle, c, r, false);

    // Windows' own double-click, by its own time and distance, from the times and places the
    // presses were made, however late the program fetches them. The first press and release
    // of the pair have delivered a click already.
    case WM_LBUTTONDBLCLK: {
      const PointerHold hold = press(left, c, r, true);
      if (inside(c, r)) handlers.Picture1_DblClick();
      return hold;
    }

    case WM_LBUTTONUP: return release(left, c, r, handlers);
    case WM_RBUTTONUP: return release(right, c, r, handlers);
    case WM_MBUTTONUP: return release(middle, c, r, handlers);

    default:
      break;
  }
  return PointerHold::keep;
}
