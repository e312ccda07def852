#pragma once

#include <SDL.h>

#include <cstdint>

#include "app/pointer_coordinates.h"
#include "app/sdl/utf8_characters.h"

// What the window itself must do about an event that is not for the picture area's handlers.
enum class WindowAction { none, repaint, close };

// Translates SDL events into calls of the picture area's handlers with their exact arguments,
// and only translates: what a key or a move does is the handlers' business. Handlers is the
// main window VembaKidney in the program and a recorder in tests.
class EventDispatcher {
 public:
  template <class Handlers>
  WindowAction dispatch(const SDL_Event& event, Handlers& handlers);

 private:
  // Keys that type a control character but reach SDL as key-downs rather than as text.
  struct ControlKey {
    SDL_Keycode key;
    std::int16_t code;
  };
  static constexpr ControlKey kControlKeys[] = {
      {SDLK_ESCAPE, 27}, {SDLK_RETURN, 13}, {SDLK_KP_ENTER, 13}, {SDLK_BACKSPACE, 8}, {SDLK_TAB, 9},
  };

  // A window position as interior pixel (c, r).
  struct InteriorPixel {
    int c, r;
    bool inside() const { return inside_interior(c, r); }
  };
  static InteriorPixel interior_pixel(int window_x, int window_y) {
    return {window_x - kEdgeWidth, window_y - kEdgeWidth};
  }

  // The handler's button and shift masks: left 1, right 2, middle 4; shift 1, ctrl 2, alt 4.
  static std::int16_t button_mask(std::uint32_t sdl_state) {
    return static_cast<std::int16_t>(((sdl_state & SDL_BUTTON_LMASK) ? 1 : 0) | ((sdl_state & SDL_BUTTON_RMASK) ? 2 : 0) |
                                     ((sdl_state & SDL_BUTTON_MMASK) ? 4 : 0));
  }
  static std::int16_t shift_mask(SDL_Keymod mod) {
    return static_cast<std::int16_t>(((mod & KMOD_SHIFT) ? 1 : 0) | ((mod & KMOD_CTRL) ? 2 : 0) | ((mod & KMOD_ALT) ? 4 : 0));
  }

  // Buttons pressed over the interior and not yet released (SDL button masks). While any is
  // held the area keeps receiving pointer moves, also from outside the interior.
  std::uint32_t pressed_inside_ = 0;
  // Of those, the ones whose release over the interior makes a click: the second press of a
  // double-click delivers the double-click instead.
  std::uint32_t click_armed_ = 0;
};

template <class Handlers>
WindowAction EventDispatcher::dispatch(const SDL_Event& event, Handlers& handlers) {
  switch (event.type) {
    case SDL_TEXTINPUT:
      for_each_single_byte_character(event.text.text, [&](int code) {
        const auto KeyAscii = static_cast<std::int16_t>(code);
        handlers.Picture1_KeyPress(KeyAscii);
      });
      break;

    case SDL_KEYDOWN:
      for (const ControlKey& control : kControlKeys) {
        if (event.key.keysym.sym == control.key) handlers.Picture1_KeyPress(control.code);
      }
      break;

    case SDL_MOUSEMOTION: {
      const InteriorPixel at = interior_pixel(event.motion.x, event.motion.y);
      if (at.inside() || pressed_inside_ != 0) {
        const std::int16_t Button = button_mask(event.motion.state);
        const std::int16_t Shift = shift_mask(SDL_GetModState());
        const float X = interior_x(at.c);
        const float Y = interior_y(at.r);
        handlers.Picture1_MouseMove(Button, Shift, X, Y);
      }
      break;
    }

    case SDL_MOUSEBUTTONDOWN: {
      if (!interior_pixel(event.button.x, event.button.y).inside()) break;
      const std::uint32_t button = SDL_BUTTON(event.button.button);
      pressed_inside_ |= button;
      // The window counts 2 for the second press of a left double-click, judged by when and
      // where the user pressed (ServerPointerEvents).
      if (event.button.button == SDL_BUTTON_LEFT && event.button.clicks == 2) {
        click_armed_ &= ~button;
        handlers.Picture1_DblClick();
      } else {
        click_armed_ |= button;
      }
      break;
    }

    case SDL_MOUSEBUTTONUP: {
      const std::uint32_t button = SDL_BUTTON(event.button.button);
      const bool armed = (click_armed_ & button) != 0;
      pressed_inside_ &= ~button;
      click_armed_ &= ~button;
      const bool left_or_right = event.button.button == SDL_BUTTON_LEFT || event.button.button == SDL_BUTTON_RIGHT;
      if (armed && left_or_right && interior_pixel(event.button.x, event.button.y).inside()) handlers.Picture1_Click();
      break;
    }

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
