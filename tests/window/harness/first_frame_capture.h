#pragma once

#include <optional>

#include "tests/window/harness/frame_probe.h"
#include "tests/window/harness/program_session.h"

// Catches the first frame the program puts on screen, however briefly it stays there (the
// start-up replaces it within a few milliseconds), and leaves the program paused with that
// frame on screen, in the middle of its start-up.
//
// The session must have been started with Start::kHeldAtWindowCreation. The program then runs
// one round trip to the server at a time: while the server is held, the program stops at its
// next request that needs an answer (every present waits for one); it is then paused (SIGSTOP)
// and the server let go, so the server carries out exactly what the program sent so far and
// nothing more. The screen is read, the server held again, the program continued, and so on
// until a frame is on screen. The caller continues the program with program.resume().
struct FirstFrame {
  int frame = -1;
  InteriorComparison comparison;  // against that frame, read while the program was paused
};
std::optional<FirstFrame> run_to_first_frame(ProgramSession& session);
