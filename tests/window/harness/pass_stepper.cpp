#include "tests/window/harness/pass_stepper.h"

#include <stdexcept>

#include "tests/window/harness/process_state.h"
#include "tests/window/harness/x_windows.h"

PassStepper::PassStepper(ProgramSession& session) : session_(session), stepper_(session.server, session.program) {}

void PassStepper::run_until_window_shown() {
  for (int round_trip = 0; session_.program.window() == None; ++round_trip) {
    if (round_trip > 400) throw std::runtime_error("the program's window did not come on screen");
    if (stepper_.step() == RoundTripStepper::Step::kEnded) {
      ended_ = true;
      return;
    }
    if (const auto window = wait_for_window(session_.display(), window_layout::kCaption, std::chrono::milliseconds(0))) {
      session_.program.set_window(*window);
      give_focus(session_.display(), *window);
    }
  }
}

bool PassStepper::run_until_shown(int frame, int most_passes) {
  run_until_window_shown();
  for (int pass = 0; pass < most_passes && !ended_; ++pass) {
    if (next() == frame) return true;
  }
  return false;
}

namespace {

// Round trips a pass may take besides its present: the toolkit asks the server for the keyboard's
// and the pointer's state when they change, a few requests each.
constexpr int kMostRoundTripsAPass = 40;

}  // namespace

std::optional<int> PassStepper::next() {
  if (ended_) return std::nullopt;
  if (!drawings_) {
    if (session_.program.window() == None) throw std::logic_error("passes stepped before the program's window is known");
    drawings_ = std::make_unique<WindowDrawings>(session_.display(), session_.program.window());
  }
  for (int round_trip = 0; round_trip < kMostRoundTripsAPass; ++round_trip) {
    if (stepper_.step() == RoundTripStepper::Step::kEnded) {
      ended_ = true;
      return std::nullopt;
    }
    if (drawings_->drawn_since_last_look()) return shown();
  }
  throw std::runtime_error("the program made no pass in " + std::to_string(kMostRoundTripsAPass) + " round trips");
}

double PassStepper::cpu_seconds_per_pass(int passes) {
  const auto before = process_cpu_seconds(session_.program.pid());
  for (int pass = 0; pass < passes; ++pass) next();
  const auto after = process_cpu_seconds(session_.program.pid());
  if (!before || !after || ended_) throw std::runtime_error("the program ended while its passes were timed");
  return (*after - *before) / passes;
}
