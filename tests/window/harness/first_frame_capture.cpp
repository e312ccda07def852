/*
 * Steps the held program one round trip at a time until a frame appears, then compares that frame
 * with the whole interior while the program is still held. The window is looked up by caption
 * without waiting, and the probe is read only once the window is known.
 */
#include "tests/window/harness/first_frame_capture.h"

#include <chrono>

#include "tests/window/harness/window_layout.h"
#include "tests/window/harness/x_windows.h"

namespace {

// Creating the window, making its surface and showing it take a few dozen round trips.
constexpr int kMostRoundTrips = 400;

}  // namespace

std::optional<FirstFrame> run_to_first_frame(ProgramSession& session, RoundTripStepper& stepper) {
  ProgramUnderTest& program = session.program;
  for (int round_trip = 0; round_trip < kMostRoundTrips; ++round_trip) {
    if (stepper.step() == RoundTripStepper::Step::kEnded) return std::nullopt;
    if (program.window() == None) {
      if (auto window = wait_for_window(session.display(), window_layout::kCaption, std::chrono::milliseconds(0))) {
        program.set_window(*window);
      }
    }
    // Until the window is known, nothing has been drawn to read, so the probe waits. An ended
    // program, or 400 round trips without a match, gives nothing.
    if (program.window() == None) continue;
    if (const auto seen = session.probe.read()) return FirstFrame{*seen, session.probe.compare_whole_interior(*seen)};
  }
  return std::nullopt;
}
