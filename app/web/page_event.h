#pragma once

#include <cstdint>

// One input event as the page forwards it to the program, already in picture-area terms: the
// page knows the browser's events, the program's rules for them live in its AreaInputRule. The
// page writes these fields as 32-bit integers in this order, which the build hands it with the
// kinds (app/web/tools).
struct PageEvent {
  enum Kind : std::int32_t {
    character = 1,     // a: the character code typed, 0..max_character
    move = 2,          // a, b: interior pixel; buttons: held (left 1, right 2, middle 4); shift
    press = 3,         // a, b: interior pixel; button: 0 left, 1 middle, 2 right
    release = 4,       // as press
    second_press = 5,  // a, b: interior pixel of a left press the browser counts as a double-click's second
    let_go = 6,        // the browser took the pointer away (a touch turned into a gesture): no click
  };
  // The highest character code a character event carries: the area's characters are one byte.
  static constexpr std::int32_t max_character = 255;

  std::int32_t kind;
  std::int32_t a;
  std::int32_t b;
  std::int32_t button;
  std::int32_t buttons;
  std::int32_t shift;  // shift 1, ctrl 2, alt 4
};
