/*
 * Drives the program one round trip at a time and recognises a finished pass by the image puts
 * recorded into its window. run_until_window_shown finds the window by caption and focuses it.
 * next then steps until the latest put is exactly the interior rectangle, and the probe names the
 * frame. Once the program ends, ended_ stays set and every later next returns nothing.
 */
#include "tests/window/harness/pass_stepper.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "tests/window/harness/process_state.h"
#include "tests/window/harness/x_windows.h"

PassStepper::PassStepper(ProgramSession& session) : session_(session), stepper_(session.server, session.program) {}

void PassStepper::run_until_window_shown() {
  // The loop ends as soon as the window is known, so with a window already set it does nothing.
  // More than 400 round trips without a window throw.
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
  // Passes that show another frame count against most_passes. An ended program stops the loop
  // early and gives false.
  for (int pass = 0; pass < most_passes && !ended_; ++pass) {
    if (next() == frame) return true;
  }
  return false;
}

namespace {

// Round trips a pass may take besides its present: the toolkit asks the server for the keyboard's
// and the pointer's state when they change, a few requests each.
constexpr int kMostRoundTripsAPass = 40;

// What a pass puts into the window: the visible part of the interior, inside the 2 px edge.
constexpr ImagePuts::Put kNewFrame{window_layout::kEdge, window_layout::kEdge, window_layout::kVisibleFrameColumns,
                                   window_layout::kVisibleFrameRows};

}  // namespace

std::optional<int> PassStepper::next() {
  if (ended_) return std::nullopt;
  // The recorder filters puts by window id, so it is made on the first pass rather than in the
  // constructor.
  if (!puts_) {
    if (session_.program.window() == None) throw std::logic_error("passes stepped before the program's window is known");
    puts_ = std::make_unique<ImagePuts>(session_.display(), session_.server.display_name(), session_.program.window());
  }
  for (int round_trip = 0; round_trip < kMostRoundTripsAPass; ++round_trip) {
    if (stepper_.step() == RoundTripStepper::Step::kEnded) {
      ended_ = true;
      return std::nullopt;
    }
    const std::vector<ImagePuts::Put> puts = puts_->since_last_look();
    // Only the last put since the previous look decides. A full-area repaint counts as a pass only
    // if the interior put comes after it in the same round trip.
    if (!puts.empty() && puts.back() == kNewFrame) return shown();
  }
  throw std::runtime_error("the program made no pass in " + std::to_string(kMostRoundTripsAPass) + " round trips");
}

double PassStepper::cpu_seconds_per_pass(int passes) {
  const auto before = process_cpu_seconds(session_.program.pid());
  // next's results are dropped. If the program ends partway, ended_ makes the check below throw
  // instead of averaging a short run.
  for (int pass = 0; pass < passes; ++pass) next();
  const auto after = process_cpu_seconds(session_.program.pid());
  if (!before || !after || ended_) throw std::runtime_error("the program ended while its passes were timed");
  return (*after - *before) / passes;
}

void PassStepper::deliver(const std::function<void()>& play, int last_event) {
  play();
  session_.input.sync();
  // Checks every millisecond, for up to 30 s, the event kinds still unread on the program's side
  // until last_event is among them.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  for (;;) {
    const std::vector<int> kinds = stepper_.unread_event_kinds();
    if (std::find(kinds.begin(), kinds.end(), last_event) != kinds.end()) return;
    if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("the input never reached the program");
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}
