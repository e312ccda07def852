/*
 * Plays pointer moves with periodic spaces through XTestInput and returns how many moves, spaces
 * and X events it played.
 */
#include "tests/window/harness/input_flood.h"

#include "tests/window/harness/window_layout.h"

FloodFigures play_input_flood(XTestInput& input, long moves, long moves_per_space) {
  using namespace window_layout;
  FloodFigures figures;
  for (long move = 0; move < moves; ++move) {
    // A small zig-zag in the corner: every move lands on a new pixel.
    input.move_to(interior_screen_x(static_cast<int>(move % 16)), interior_screen_y(static_cast<int>(move / 16 % 16)));
    ++figures.moves;
    if ((move + 1) % moves_per_space == 0) {
      input.type(' ');
      ++figures.spaces;
    }
  }
  input.type('-');
  input.move_to(interior_screen_x(kVisibleFrameColumns - 1), interior_screen_y(kVisibleFrameRows - 1));
  input.sync();
  // One event per move, two per space, and three for the closing '-' and move: 100 moves with a
  // space every 10 give 100 + 20 + 3 = 123.
  figures.x_events = figures.moves + 2 * figures.spaces + 3;
  return figures;
}
