// The testing build's hook: tells the test which frame is on screen and waits for its word.
//
// The program talks with the test on its standard streams: at each frame shown it writes
// "shown <l>", and then reads one of
//   go      go on to the next frame;
//   input   the test played input meanwhile: wait until it has all reached the program, then go on;
//   free    run on freely from now on, as the shipped program does: never wait, never report.
// Once the test closes its end the program runs on freely too.
#include <string>

#include "animation/frame_shown.h"
#include "tests/seam/seam_platform.h"

namespace {

bool test_listens = true;

}  // namespace

void frame_shown(int l) {
  if (!test_listens) return;
  seam::finish_drawing();
  seam::write_line("shown " + std::to_string(l));
  const std::optional<std::string> word = seam::read_line();
  if (!word || *word == "free") {
    test_listens = false;
    return;
  }
  if (*word == "input") seam::wait_for_input_marker();
}
