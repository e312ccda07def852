#pragma once

#include <SDL.h>

#include <cstdint>

#include "app/pointer_rule.h"
#include "app/sdl/utf8_characters.h"
#include "app/window_layout.h"

// What the window itself must do about an event that is not the picture area's input.
enum class WindowAction { none, repaint, close };

namespace sdl_decoding {

// Keys that type a control character but reach SDL as key-downs rather than as text.
struct ControlKey {
  SDL_Keycode key;
  std::int16_t code;
};
inline constexpr ControlKey kControlKeys[] = {
    {SDLK_ESCAPE, 27}, {SDLK_RETURN, 13}, {SDLK_KP_ENTER, 13}, {SDLK_BACKSPACE, 8}, {SDLK_TAB, 9},
};

// SDL numbers the middle button 2 and the right one 3; further buttons keep their numbers.
inline PointerButton pointer_button(std::uint8_t sdl_button) {
  if (sdl_button == SDL_BUTTON_MIDDLE) return PointerButton::middle;
  if (sdl_button == SDL_BUTTON_RIGHT) return PointerButton::right;
  return static_cast<PointerButton>(sdl_button);
}

inline std::uint32_t held_buttons(std::uint32_t sdl_state) {
  return ((sdl_state & SDL_BUTTON_LMASK) ? button_bit(PointerButton::left) : 0) |
         ((sdl_state & SDL_BUTTON_RMASK) ? button_bit(PointerButton::right) : 0) |
         ((sdl_state & SDL_BUTTON_MMASK) ? button_bit(PointerButton::middle) : 0);
}

inline unsigned held_shift_keys(SDL_Keymod mod) {
  return ((mod & KMOD_SHIFT) ? ShiftKeys::shift : 0) | ((mod & KMOD_CTRL) ? ShiftKeys::ctrl : 0) |
         ((mod & KMOD_ALT) ? ShiftKeys::alt : 0);
}

// The window's client area begins with Picture1's edge; the interior lies inside it.
inline int interior_c(int window_x) { return window_x - kEdgeWidth; }
inline int interior_r(int window_y) { return window_y - kEdgeWidth; }

}  // namespace sdl_decoding

// Decodes an SDL event into the picture area's input, and only decodes: what the input does is
// the pointer rule's and the handlers' business. Input is the window's PointerRule in the
// program and a recorder in tests.
//
// The rule's word on holding the pointer needs nothing of this window: the X server itself
// holds the pointer for the window from a press until the last release (ServerPointerEvents
// keeps that hold when SDL lets go of it), so it is not acted on here.
template <class Input>
WindowAction decode_event(const SDL_Event& event, Input& input) {
  using namespace sdl_decoding;
  switch (event.type) {
    case SDL_TEXTINPUT:
      for_each_single_byte_character(event.text.text, [&](int code) { input.character(static_cast<std::int16_t>(code)); });
      break;

    case SDL_KEYDOWN:
      for (const ControlKey& control : kControlKeys) {
        if (event.key.keysym.sym == control.key) input.character(control.code);
      }
      break;

    case SDL_MOUSEMOTION:
      input.move(interior_c(event.motion.x), interior_r(event.motion.y), held_buttons(event.motion.state),
                 held_shift_keys(SDL_GetModState()));
      break;

    // The window counts 2 in `clicks` for the second press of a left double-click, judged by when
    // and where the user pressed (ServerPointerEvents).
    case SDL_MOUSEBUTTONDOWN:
      input.press(pointer_button(event.button.button), interior_c(event.button.x), interior_r(event.button.y),
                  event.button.clicks == 2 ? PressKind::second_of_double_click : PressKind::ordinary);
      break;

    case SDL_MOUSEBUTTONUP:
      input.release(pointer_button(event.button.button), interior_c(event.button.x), interior_r(event.button.y));
      break;

    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_EXPOSED) return WindowAction::repaint;
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) return WindowAction::close;
      break;

    case SDL_QUIT:
      return WindowAction::close;

    default:
      break;
  }
  return WindowAction::none;
}
