/*
 * Plays the flood described in its header and counts the events it sends.
 */
#include "tests/harness/input_flood.h"

#include "tests/harness/window_layout.h"

FloodFigures play_input_flood(Hands& input, long moves, long moves_per_space) {
  using namespace window_layout;
  FloodFigures figures;
  for (long move = 0; move < moves; ++move) {
    // A small zig-zag in the corner: every move lands on a new pixel.
    input.point_at_interior(static_cast<int>(move % 16), static_cast<int>(move / 16 % 16));
    ++figures.moves;
    if ((move + 1) % moves_per_space == 0) {
      input.type(" ");
      ++figures.spaces;
    }
  }
  input.type("-");
  input.point_at_interior(kVisibleFrameColumns - 1, kVisibleFrameRows - 1);
  input.sync();
  // One event per move, press and release per space, then 2 for "-" and 1 for the last move. For
  // 100 moves with a space every 10, that gives 100 + 20 + 3 = 123.
  figures.events = figures.moves + 2 * figures.spaces + 3;
  return figures;
}
