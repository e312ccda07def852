#pragma once

#include <array>
#include <cstdint>

// The characters the picture area answers to and the request each stores in n. The handler
// looks at characters, not physical keys, so the keypad's "+" and the shifted "+" act alike.
struct KeyRequest {
  char character;
  std::int16_t code;
};

inline constexpr std::int16_t escape_key = 27;

inline constexpr std::array<KeyRequest, 7> key_requests{{
    {'-', -1},  // run backward
    {'+', 3},   // run forward
    {',', 3},   // as '+'
    {'/', -2},  // step back (a running cycle stops instead)
    {'*', 2},   // step forward (a running cycle stops instead)
    {' ', 2},   // as '*'
    {'.', 2},   // as '*'
}};
