#pragma once

#include <cstdint>

#include "animation/picture_area_handlers.h"
#include "app/area_input.h"
#include "app/pointer_coordinates.h"

// What a window must do about the pointer after a piece of input: hold it from the first press
// inside the interior until the last of those buttons is up, so that a drag is followed outside,
// or let go of it.
enum class PointerHold { keep, capture, release };

// The picture area's input rules, the same for every window, which only decodes its platform's
// events into AreaInput: each piece reaches Picture1's handlers with their exact arguments, or
// not at all, and the rule says what the window must do about the pointer.
class AreaInputRule {
 public:
  explicit AreaInputRule(PictureAreaHandlers& handlers) : handlers_(handlers) {}

  PointerHold apply(const AreaInput& piece) {
    switch (piece.kind) {
      case AreaInput::Kind::character:
        // A character typed, 0..255, as many times as it was: straight to its handler.
        for (unsigned i = 0; i < piece.repeats; ++i) handlers_.Picture1_KeyPress(piece.code);
        return PointerHold::keep;
      case AreaInput::Kind::move: return move(piece.c, piece.r, piece.buttons, piece.shift_keys);
      case AreaInput::Kind::press: return press(piece.button, piece.c, piece.r, piece.press_kind);
      case AreaInput::Kind::release: return release(piece.button, piece.c, piece.r);
      case AreaInput::Kind::capture_lost: return capture_lost();
    }
    return PointerHold::keep;
  }

 private:
  // The pointer at (c, r), with these buttons and shift keys held. It reaches the handler over
  // the interior, and anywhere while a button pressed over it is held; a report of the place
  // last reported is no move (windows report the pointer again where it already was: after a
  // press, as a window appears under it, as the pointer enters).
  PointerHold move(int c, int r, std::uint32_t buttons, unsigned shift_keys) {
    const bool repeated = moved_ && c == last_c_ && r == last_r_;
    moved_ = true, last_c_ = c, last_r_ = r;
    if (repeated || (!inside_interior(c, r) && pressed_inside_ == 0)) return PointerHold::keep;
    const auto Button = static_cast<std::int16_t>(buttons & held_buttons(true, true, true));
    const auto Shift = static_cast<std::int16_t>(shift_keys);
    const float X = interior_x(c);
    const float Y = interior_y(r);
    handlers_.Picture1_MouseMove(Button, Shift, X, Y);
    return PointerHold::keep;
  }

  // A press over the interior holds the drag; a left or right one arms a click for its release,
  // unless it is the second press of a left double-click, which delivers the double-click.
  PointerHold press(PointerButton button, int c, int r, PressKind kind) {
    const std::uint32_t bit = button_bit(button);
    if (bit == 0 || !inside_interior(c, r)) return PointerHold::keep;
    const bool first = pressed_inside_ == 0;
    pressed_inside_ |= bit;
    const bool double_click = button == PointerButton::left && kind == PressKind::second_of_double_click;
    if (double_click || !clicks(button)) {
      click_armed_ &= ~bit;
    } else {
      click_armed_ |= bit;
    }
    // The first press and release of the pair have delivered a click already.
    if (double_click) handlers_.Picture1_DblClick();
    return first ? PointerHold::capture : PointerHold::keep;
  }

  // An armed button's release over the interior is a click; the last held button's release
  // ends the drag.
  PointerHold release(PointerButton button, int c, int r) {
    const std::uint32_t bit = button_bit(button);
    const bool was_pressed = (pressed_inside_ & bit) != 0;
    const bool armed = (click_armed_ & bit) != 0;
    pressed_inside_ &= ~bit;
    click_armed_ &= ~bit;
    if (armed && inside_interior(c, r)) handlers_.Picture1_Click();
    return was_pressed && pressed_inside_ == 0 ? PointerHold::release : PointerHold::keep;
  }

  // The hold on the pointer was taken away (another window took it, or the program lost the
  // focus): no drag goes on, and no release can make a click any more.
  PointerHold capture_lost() {
    pressed_inside_ = 0, click_armed_ = 0;
    return PointerHold::keep;
  }

  static bool clicks(PointerButton button) { return button == PointerButton::left || button == PointerButton::right; }

  PictureAreaHandlers& handlers_;
  // Buttons pressed over the interior and not yet released (button_bit masks).
  std::uint32_t pressed_inside_ = 0;
  // Of those, the ones whose release over the interior makes a click.
  std::uint32_t click_armed_ = 0;
  // Where the last move put the pointer, whether or not it reached the handler.
  bool moved_ = false;
  int last_c_ = 0, last_r_ = 0;
};
