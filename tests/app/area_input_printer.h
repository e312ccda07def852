/*
 * Gives gtest a printer for AreaInput, so a failing expectation shows each input as one line: its
 * kind, then that kind's fields.
 */
#pragma once

#include <ostream>

#include "app/area_input.h"

// The picture area's input as a test's failure message shows it.
inline void PrintTo(const AreaInput& input, std::ostream* out) {
  // Cast once up front so press and release print the button as a number, since an enum class has
  // no stream operator of its own.
  const auto button = static_cast<int>(input.button);
  switch (input.kind) {
    case AreaInput::Kind::character:
      *out << "character " << input.code << " x" << input.repeats;
      return;
    case AreaInput::Kind::move:
      *out << "move " << input.c << " " << input.r << " held " << input.buttons << " shift " << input.shift_keys;
      return;
    case AreaInput::Kind::press:
      *out << "press " << button << " " << input.c << " " << input.r
           << (input.press_kind == PressKind::second_of_double_click ? " second" : "");
      return;
    case AreaInput::Kind::release:
      *out << "release " << button << " " << input.c << " " << input.r;
      return;
    case AreaInput::Kind::capture_lost:
      *out << "capture lost";
      return;
  }
  *out << "unknown input";
}
