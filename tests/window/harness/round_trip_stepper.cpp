#include "tests/window/harness/round_trip_stepper.h"

#include <signal.h>

#include <stdexcept>
#include <thread>

#include "tests/window/harness/process_state.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// How often the program's state is looked at while waiting for it.
constexpr auto kLookInterval = 200us;
// Looks in a row that must find the program asleep on its connection, without having woken in
// between: a program that sleeps on and off for another reason (a short delay) wakes in between.
constexpr int kQuietLooks = 4;

}  // namespace

RoundTripStepper::RoundTripStepper(XvfbSession& server, ProgramUnderTest& program)
    : server_(server), program_(program) {}

RoundTripStepper::~RoundTripStepper() { release(); }

void RoundTripStepper::release() {
  connection_.reset();
  XUngrabServer(server_.display());
  XSync(server_.display(), False);
  if (!program_.has_exited()) program_.resume();
}

bool RoundTripStepper::blocked_on_server() {
  long switches = -1;
  for (int look = 0; look < kQuietLooks; ++look) {
    if (look > 0) std::this_thread::sleep_for(kLookInterval);
    const auto state = main_thread_state(program_.pid());
    if (!state || state->state != 'S' || !waits_for_input(state->system_call)) return false;
    if (connection_->unread_bytes() != 0) return false;
    if (look > 0 && state->voluntary_switches != switches) return false;
    switches = state->voluntary_switches;
  }
  return true;
}

void RoundTripStepper::wait_until_stopped() {
  for (;;) {
    const auto state = main_thread_state(program_.pid());
    if (!state || state->state == 'T' || state->state == 't' || program_.has_exited()) return;
    std::this_thread::sleep_for(kLookInterval);
  }
}

RoundTripStepper::Step RoundTripStepper::step(std::chrono::milliseconds timeout) {
  const auto deadline = Clock::now() + timeout;
  Display* display = server_.display();
  if (program_.has_exited()) {
    release();
    return Step::kEnded;
  }
  if (!connection_) connection_.emplace(program_.pid(), server_.display_name());
  XGrabServer(display);
  XSync(display, False);
  program_.resume();

  // Runs until it waits on the held server, or ends.
  for (;;) {
    if (program_.has_exited()) {
      release();
      return Step::kEnded;
    }
    if (blocked_on_server()) break;
    if (Clock::now() > deadline) throw std::runtime_error("the program neither waited on the server nor ended in time");
    std::this_thread::sleep_for(kLookInterval);
  }
  program_.pause();
  wait_until_stopped();

  // The server carries out what the program sent; its answer is the sign that all of it is done.
  XUngrabServer(display);
  XSync(display, False);
  while (connection_->unread_bytes() == 0) {
    if (program_.has_exited()) {
      release();
      return Step::kEnded;
    }
    if (Clock::now() > deadline) throw std::runtime_error("the server did not answer the program in time");
    std::this_thread::sleep_for(kLookInterval);
  }
  return Step::kAnswered;
}
