#pragma once

#include <cstdint>

#include "app/pointer_coordinates.h"

// What a window must do about the pointer after an event: hold it from the first press inside
// the interior until the last of those buttons is up, so that a drag is followed outside, or
// let go of it.
enum class PointerHold { keep, capture, release };

// A pointer button by number, as the handlers' Button mask orders them. A mouse's further
// buttons are 4, 5, ...: they hold a drag like any other, but never click.
enum class PointerButton : std::uint8_t { left = 1, right = 2, middle = 3 };

// A button's bit in a mask of held buttons: bit n - 1 for button n, so left 1, right 2 and
// middle 4, the handlers' own Button mask. A number beyond 32 has none.
constexpr std::uint32_t button_bit(PointerButton button) {
  const unsigned n = static_cast<unsigned>(button);
  return n >= 1 && n <= 32 ? std::uint32_t{1} << (n - 1) : 0;
}

// The mask of the handlers' buttons held, from whether each of the three is: the one mask a
// window's decoder hands to move(). A mouse's further buttons have no bit in it.
constexpr std::uint32_t held_buttons(bool left, bool right, bool middle) {
  return (left ? button_bit(PointerButton::left) : 0) | (right ? button_bit(PointerButton::right) : 0) |
         (middle ? button_bit(PointerButton::middle) : 0);
}

// The shift keys' bits in a mask of held keys: the handlers' own Shift mask.
struct ShiftKeys {
  static constexpr unsigned shift = 1, ctrl = 2, alt = 4;
};

// Whether a press is the second of a left double-click is the one thing each window judges its
// own way, and the rule only takes its word for it. A double-click is told by when and where
// the two presses were made, and the program fetches input only between animation passes, so
// presses made seconds apart may be fetched together: only what saw the presses happen can
// tell. The X window judges by the X server's own press times and places (DoubleClickRule), the
// Windows one takes Windows' WM_LBUTTONDBLCLK (by the user's own double-click settings), and a
// browser has its own count of clicks.
enum class PressKind { ordinary, second_of_double_click };

// The picture area's input rules, the same for every window, which only decodes its platform's
// events into the calls below: interior pixel (c, r) counted from the interior's top-left,
// negative to the left of it and above it, button numbers and masks of what is held. Each call
// reaches Picture1's handlers with their exact arguments, or not at all, and says what the
// window must do about the pointer.
//
// Handlers is the main window VembaKidney in the program and a recorder in tests.
template <class Handlers>
class PointerRule {
 public:
  explicit PointerRule(Handlers& handlers) : handlers_(handlers) {}

  // A character typed, 0..255.
  PointerHold character(std::int16_t code) {
    handlers_.Picture1_KeyPress(code);
    return PointerHold::keep;
  }

  // The pointer at (c, r), with these buttons (held_buttons) and shift keys (ShiftKeys) held. It
  // reaches the handler over the interior, and anywhere while a button pressed over it is held;
  // a report of the place last reported is no move (windows report the pointer again where it
  // already was: after a press, as a window appears under it, as the pointer enters).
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

 private:
  static bool clicks(PointerButton button) { return button == PointerButton::left || button == PointerButton::right; }

  Handlers& handlers_;
  // Buttons pressed over the interior and not yet released (button_bit masks).
  std::uint32_t pressed_inside_ = 0;
  // Of those, the ones whose release over the interior makes a click.
  std::uint32_t click_armed_ = 0;
  // Where the last move put the pointer, whether or not it reached the handler.
  bool moved_ = false;
  int last_c_ = 0, last_r_ = 0;
};
