#pragma once

#include <windows.h>
#include <windowsx.h>

#include <cstdint>

#include "app/pointer_rule.h"

namespace win32_decoding {

inline unsigned held_shift_keys(WPARAM keys, bool alt_held) {
  return ((keys & MK_SHIFT) ? ShiftKeys::shift : 0) | ((keys & MK_CONTROL) ? ShiftKeys::ctrl : 0) |
         (alt_held ? ShiftKeys::alt : 0);
}

}  // namespace win32_decoding

// Decodes Picture1's window messages into the picture area's input, and only decodes: what the
// input does is the pointer rule's and the handlers' business. Input is the window's
// PointerRule in the program and a recorder in tests. Returns what the window must do about the
// pointer: Windows holds it for a window only when asked to.
//
// Picture1 is a child window whose client area is the interior, inside the sunken edge that
// Windows draws around it, so message coordinates are interior pixels as they come. Windows
// sends nothing for the pointer over the edge, which is not client area.
template <class Input>
PointerHold decode_message(UINT message, WPARAM wparam, LPARAM lparam, bool alt_held, Input& input) {
  using namespace win32_decoding;
  // Signed: left of and above the interior, where a held pointer may go, they are negative.
  const int c = GET_X_LPARAM(lparam);
  const int r = GET_Y_LPARAM(lparam);
  constexpr PressKind ordinary = PressKind::ordinary;
  // Windows' own double-click, by its own time and distance, from the times and places the
  // presses were made, however late the program fetches them.
  constexpr PressKind second = PressKind::second_of_double_click;
  switch (message) {
    case WM_CHAR: {
      // The character as typed, in UTF-16: those of 0..255 are the key handler's. A held key's
      // repeats may come together in one message, which then counts them.
      if (wparam > 0xFF) break;
      const auto code = static_cast<std::int16_t>(wparam);
      const unsigned repeats = static_cast<unsigned>(lparam & 0xFFFF);
      for (unsigned i = 0; i < (repeats == 0 ? 1 : repeats); ++i) input.character(code);
      break;
    }

    case WM_MOUSEMOVE: {
      const std::uint32_t buttons =
          held_buttons((wparam & MK_LBUTTON) != 0, (wparam & MK_RBUTTON) != 0, (wparam & MK_MBUTTON) != 0);
      return input.move(c, r, buttons, held_shift_keys(wparam, alt_held));
    }

    case WM_LBUTTONDOWN: return input.press(PointerButton::left, c, r, ordinary);
    case WM_LBUTTONDBLCLK: return input.press(PointerButton::left, c, r, second);
    case WM_RBUTTONDOWN: return input.press(PointerButton::right, c, r, ordinary);
    case WM_RBUTTONDBLCLK: return input.press(PointerButton::right, c, r, second);
    case WM_MBUTTONDOWN: return input.press(PointerButton::middle, c, r, ordinary);
    case WM_MBUTTONDBLCLK: return input.press(PointerButton::middle, c, r, second);

    case WM_LBUTTONUP: return input.release(PointerButton::left, c, r);
    case WM_RBUTTONUP: return input.release(PointerButton::right, c, r);
    case WM_MBUTTONUP: return input.release(PointerButton::middle, c, r);

    // Another window took the pointer, the program lost the focus, or the window let go itself.
    case WM_CAPTURECHANGED: return input.capture_lost();

    default:
      break;
  }
  return PointerHold::keep;
}
