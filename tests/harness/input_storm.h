#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

#include "tests/harness/hands.h"

// Random input for a fixed time: printable characters and other keys (never Escape), pointer
// moves anywhere on the tests' screen around the window, drags from inside the window to far outside it, left and right
// clicks. Left presses are kept well apart, so that no two of them make a double-click, which
// would end the program.
struct StormFigures {
  long actions = 0;
  long events = 0;  // key, button and motion events played
};

// About `actions_per_second` actions (an action is one to six input events). `check` is called about
// every 200 ms; the storm stops early when it returns false.
StormFigures play_input_storm(Hands& input, std::chrono::milliseconds duration, std::uint32_t seed,
                              int actions_per_second, const std::function<bool()>& check);
