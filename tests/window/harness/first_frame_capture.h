#pragma once

#include <optional>

#include "tests/window/harness/frame_probe.h"
#include "tests/window/harness/program_session.h"
#include "tests/window/harness/round_trip_stepper.h"

// Catches the first frame the program puts on screen, however briefly it would stay there (the
// start-up replaces it within a few milliseconds): the session must have been started with
// Start::kHeldAtWindowCreation, and the program is run one round trip to the server at a time
// (RoundTripStepper) until a frame is on screen. It is left held there, in the middle of its
// start-up; the stepper goes on from there.
struct FirstFrame {
  int frame = -1;
  InteriorComparison comparison;  // against that frame, read while the program was held
};
std::optional<FirstFrame> run_to_first_frame(ProgramSession& session, RoundTripStepper& stepper);
