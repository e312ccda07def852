#pragma once

#include "tests/harness/hands.h"

// Floods the program while one long pause runs: `moves` pointer moves over the top-left corner
// of the interior (each would make the pace very fast), with a Space typed after every
// `moves_per_space` of them (each a step request), then, last of all, a "-" (run backward) and
// one move to the bottom-right visible pixel (the slowest visible pace). Handled in order, only
// the last request and the last pace act: one pass later the cycle runs backward, slowly.
struct FloodFigures {
  long moves = 0;
  long spaces = 0;
  long events = 0;
};
FloodFigures play_input_flood(Hands& input, long moves, long moves_per_space);
