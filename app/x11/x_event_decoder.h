#pragma once

#include <X11/Xlib.h>

#include <cstdint>
#include <optional>
#include <string_view>

#include "app/area_input.h"
#include "app/window_layout.h"
#include "app/x11/double_click.h"
#include "app/x11/text_input.h"
#include "app/x11/utf8_characters.h"

// What the window itself must do about an event that is not the picture area's input.
enum class WindowAction { none, repaint, close, answer_ping, focus_gained, focus_lost, keyboard_changed };

// The atoms of the messages the window manager sends the window.
struct WindowManagerAtoms {
  Atom protocols;       // WM_PROTOCOLS, the type of them all
  Atom delete_window;   // WM_DELETE_WINDOW: the close button, or the desktop's shortcut for it
  Atom ping;            // _NET_WM_PING: is the program still answering?
};

namespace x_decoding {

// X numbers the middle button 2 and the right one 3; 4 to 7 are the wheels' turns, which are no
// buttons of the picture area's; the mouse's further buttons, 8 and up, count on from 4.
inline std::optional<PointerButton> pointer_button(unsigned x_button) {
  switch (x_button) {
    case Button1: return PointerButton::left;
    case Button2: return PointerButton::middle;
    case Button3: return PointerButton::right;
    case 4: case 5: case 6: case 7: return std::nullopt;
    default: return static_cast<PointerButton>(x_button - 4);
  }
}

// The buttons and shift keys an X input event says were held as it happened.
inline std::uint32_t buttons_in(unsigned state) {
  return held_buttons((state & Button1Mask) != 0, (state & Button3Mask) != 0, (state & Button2Mask) != 0);
}
inline unsigned shift_keys_in(unsigned state) {
  return ((state & ShiftMask) ? ShiftKeys::shift : 0) | ((state & ControlMask) ? ShiftKeys::ctrl : 0) |
         ((state & Mod1Mask) ? ShiftKeys::alt : 0);
}

// The window's client area begins with Picture1's edge; the interior lies inside it.
inline int interior_c(int window_x) { return window_x - kEdgeWidth; }
inline int interior_r(int window_y) { return window_y - kEdgeWidth; }

}  // namespace x_decoding

// What an X event of the window amounts to: the picture area's input, and what the window must
// do itself.
struct DecodedXEvent {
  AreaInputs area_input;
  WindowAction action = WindowAction::none;
};

// Decodes an X event of the window into the picture area's input, and only decodes: what the
// input does is the input rule's and the handlers' business. typed is the text a key press types
// (the input method's, TextInput::typed) in UTF-8, and nothing for any other event.
//
// - A key press types characters; keys that type none (arrows, shift keys) deliver nothing. Key
//   releases are never asked for.
// - Pointer positions are the window's own coordinates of the event: from a press until the last
//   release the X server reports the pointer to the window it was pressed in, beyond the window's
//   edges too (negative to the left and above), so a drag is followed wherever it goes and the
//   rule's word on holding the pointer needs nothing of this window.
// - A left press is the second of a double-click by the server's own time and place of the
//   presses (DoubleClickRule), however late the program fetches them.
// - The window is unmapped (minimised, say) and with it the server's hold on the pointer: no
//   release can come to it any more.
inline DecodedXEvent decode_x_event(const XEvent& event, const WindowManagerAtoms& atoms,
                                    DoubleClickRule& double_clicks, std::string_view typed) {
  using namespace x_decoding;
  // Every character of a key's text has its place.
  static_assert(TextInput::max_typed_characters <= AreaInputs::capacity);
  DecodedXEvent decoded;
  switch (event.type) {
    case KeyPress:
      for_each_single_byte_character(typed, [&](int code) {
        decoded.area_input.push_back(AreaInput::character(static_cast<std::int16_t>(code)));
      });
      break;

    case MotionNotify: {
      const XMotionEvent& motion = event.xmotion;
      decoded.area_input = AreaInput::move(interior_c(motion.x), interior_r(motion.y), buttons_in(motion.state),
                                      shift_keys_in(motion.state));
      break;
    }

    case ButtonPress: {
      const XButtonEvent& press = event.xbutton;
      const std::optional<PointerButton> button = pointer_button(press.button);
      if (!button) break;
      const DoubleClickRule::Press stamped{static_cast<std::uint32_t>(press.time), press.x_root, press.y_root,
                                           press.button == Button1};
      const PressKind kind = double_clicks.clicks(stamped) == 2 ? PressKind::second_of_double_click : PressKind::ordinary;
      decoded.area_input = AreaInput::press(*button, interior_c(press.x), interior_r(press.y), kind);
      break;
    }

    case ButtonRelease: {
      const XButtonEvent& release = event.xbutton;
      const std::optional<PointerButton> button = pointer_button(release.button);
      if (button) decoded.area_input = AreaInput::release(*button, interior_c(release.x), interior_r(release.y));
      break;
    }

    case UnmapNotify:
      decoded.area_input = AreaInput::capture_lost();
      break;

    // Once the server has painted the exposed parts with the window's background; the last of
    // a series says it is done.
    case Expose:
      if (event.xexpose.count == 0) decoded.action = WindowAction::repaint;
      break;

    case FocusIn:
      decoded.action = WindowAction::focus_gained;
      break;
    case FocusOut:
      decoded.action = WindowAction::focus_lost;
      break;
    // Another keyboard layout, say: the keys type other characters from now on.
    case MappingNotify:
      decoded.action = WindowAction::keyboard_changed;
      break;

    case ClientMessage: {
      const XClientMessageEvent& message = event.xclient;
      if (message.message_type != atoms.protocols || message.format != 32) break;
      const auto protocol = static_cast<Atom>(message.data.l[0]);
      if (protocol == atoms.delete_window) decoded.action = WindowAction::close;
      if (protocol == atoms.ping) decoded.action = WindowAction::answer_ping;
      break;
    }

    default:
      break;
  }
  return decoded;
}
