/*
 * Moves the program on by server round trips through WineRoundTripStepper until a round trip shows
 * image puts to the program's window, which marks a pass, and then reads the frame on screen from
 * the session's probe. Once a round trip reports the program ended, ended_ stays set and every
 * later call returns nothing.
 */
#include "tests/windows/harness/wine_pass_stepper.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "tests/window/harness/process_state.h"
#include "tests/window/harness/window_layout.h"
#include "tests/window/harness/x_windows.h"

namespace {

// Round trips a pass may take besides its present: with every X request a round trip, Wine's
// handling of a round of events makes a few dozen.
constexpr int kMostRoundTripsAPass = 400;
constexpr int kMostRoundTripsToTheWindow = 4000;

}  // namespace

WinePassStepper::WinePassStepper(WindowsSession& session) : session_(session), stepper_(session.server, session.program) {}

void WinePassStepper::run_until_window_shown() {
  // The caption is looked for with no wait after each round trip, so a look never blocks the
  // stepping.
  for (int round_trip = 0; session_.program.window() == None; ++round_trip) {
    // The bound counts round trips, not time, so a slow machine does not make it fail sooner.
    if (round_trip > kMostRoundTripsToTheWindow) throw std::runtime_error("the program's window did not come on screen");
    if (stepper_.step() == WineRoundTripStepper::Step::kEnded) {
      ended_ = true;
      return;
    }
    if (const auto window = wait_for_window(session_.display(), window_layout::kCaption, std::chrono::milliseconds(0))) {
      session_.program.set_window(*window);
      give_focus(session_.display(), *window);
    }
  }
}

bool WinePassStepper::run_until_shown(int frame, int most_passes) {
  run_until_window_shown();
  for (int pass = 0; pass < most_passes && !ended_; ++pass) {
    if (next() == frame) return true;
  }
  return false;
}

std::optional<int> WinePassStepper::next() {
  if (ended_) return std::nullopt;
  // Made at the first pass because it needs the window, which is known only once
  // run_until_window_shown or a kShown start has found it.
  if (!puts_) {
    if (session_.program.window() == None) throw std::logic_error("passes stepped before the program's window is known");
    puts_ = std::make_unique<ImagePuts>(session_.display(), session_.server.display_name(), session_.program.window());
  }
  // Read from the environment once per process.
  static const bool log = std::getenv("VEMBA_WINE_STEP_LOG") != nullptr;
  for (int round_trip = 0; round_trip < kMostRoundTripsAPass; ++round_trip) {
    if (stepper_.step() == WineRoundTripStepper::Step::kEnded) {
      ended_ = true;
      return std::nullopt;
    }
    // Any put since the last look counts as the pass's drawing; round trips without one are Wine's
    // event handling.
    const bool drawn = !puts_->since_last_look().empty();
    if (log) std::fprintf(stderr, "  round trip %d: %s %s\n", round_trip, drawn ? "drawn" : "-", stepper_.where().c_str());
    if (drawn) return shown();
  }
  throw std::runtime_error("the program made no pass in " + std::to_string(kMostRoundTripsAPass) + " round trips");
}

double WinePassStepper::cpu_seconds_per_pass(int passes) {
  const auto before = process_cpu_seconds(session_.program.pid());
  // The frames are ignored; whether the program ended is checked only after all passes.
  for (int pass = 0; pass < passes; ++pass) next();
  const auto after = process_cpu_seconds(session_.program.pid());
  if (!before || !after || ended_) throw std::runtime_error("the program ended while its passes were timed");
  // For example 0.5 seconds over 10 passes gives 0.05 seconds a pass.
  return (*after - *before) / passes;
}
