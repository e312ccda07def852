#pragma once

#include <windows.h>
#include <windowsx.h>

#include <cstdint>

#include "app/area_input.h"

namespace win32_decoding {

inline unsigned held_shift_keys(WPARAM keys, bool alt_held) {
  return ((keys & MK_SHIFT) ? ShiftKeys::shift : 0) | ((keys & MK_CONTROL) ? ShiftKeys::ctrl : 0) |
         (alt_held ? ShiftKeys::alt : 0);
}

}  // namespace win32_decoding

// Decodes Picture1's window messages into the picture area's input, and only decodes: what the
// input does, and what the window must do about the pointer (Windows holds it for a window only
// when asked to), is the input rule's business.
//
// Picture1 is a child window whose client area is the interior, inside the sunken edge that
// Windows draws around it, so message coordinates are interior pixels as they come. Windows
// sends nothing for the pointer over the edge, which is not client area.
inline AreaInputs decode_message(UINT message, WPARAM wparam, LPARAM lparam, bool alt_held) {
  using namespace win32_decoding;
  // Signed: left of and above the interior, where a held pointer may go, they are negative.
  const int c = GET_X_LPARAM(lparam);
  const int r = GET_Y_LPARAM(lparam);
  constexpr PointerButton left = PointerButton::left, right = PointerButton::right, middle = PointerButton::middle;
  // Windows' own double-click, by its own time and distance, from the times and places the
  // presses were made, however late the program fetches them.
  constexpr PressKind second = PressKind::second_of_double_click;
  switch (message) {
    case WM_CHAR: {
      // The character as typed, in UTF-16: those of 0..255 are the key handler's. A held key's
      // repeats may come together in one message, which then counts them.
      if (wparam > 0xFF) break;
      const auto repeats = static_cast<std::uint16_t>(lparam & 0xFFFF);
      return AreaInput::character(static_cast<std::int16_t>(wparam), repeats == 0 ? 1 : repeats);
    }

    case WM_MOUSEMOVE: {
      const std::uint32_t buttons =
          held_buttons((wparam & MK_LBUTTON) != 0, (wparam & MK_RBUTTON) != 0, (wparam & MK_MBUTTON) != 0);
      return AreaInput::move(c, r, buttons, held_shift_keys(wparam, alt_held));
    }

    case WM_LBUTTONDOWN: return AreaInput::press(left, c, r);
    case WM_LBUTTONDBLCLK: return AreaInput::press(left, c, r, second);
    case WM_RBUTTONDOWN: return AreaInput::press(right, c, r);
    case WM_RBUTTONDBLCLK: return AreaInput::press(right, c, r, second);
    case WM_MBUTTONDOWN: return AreaInput::press(middle, c, r);
    case WM_MBUTTONDBLCLK: return AreaInput::press(middle, c, r, second);

    case WM_LBUTTONUP: return AreaInput::release(left, c, r);
    case WM_RBUTTONUP: return AreaInput::release(right, c, r);
    case WM_MBUTTONUP: return AreaInput::release(middle, c, r);

    // Another window took the pointer, the program lost the focus, or the window let go itself.
    case WM_CAPTURECHANGED: return AreaInput::capture_lost();

    default:
      break;
  }
  return {};
}
