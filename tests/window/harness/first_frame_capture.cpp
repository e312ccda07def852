#include "tests/window/harness/first_frame_capture.h"

#include <chrono>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "tests/window/harness/window_layout.h"
#include "tests/window/harness/x_windows.h"

namespace {

using namespace std::chrono_literals;

// Creating the window, decoding the pictures and showing the window take a few dozen round trips.
constexpr int kMostRoundTrips = 400;

// The state letter of /proc/<pid>/stat: 'R' running, 'S' sleeping, 'T' stopped...
char process_state(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  const std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  const auto after_name = text.rfind(')');
  return after_name == std::string::npos || after_name + 2 >= text.size() ? '?' : text[after_name + 2];
}

// Waits until the program has slept without a break for `settle`: it waits for the server's
// answer. Gives up at `timeout` (it was busy all along, decoding say), which is harmless: the
// next round comes sooner or later.
void wait_until_blocked(pid_t pid, std::chrono::milliseconds settle, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  auto sleeping_since = std::chrono::steady_clock::now();
  bool sleeping = false;
  while (std::chrono::steady_clock::now() < deadline) {
    const auto now = std::chrono::steady_clock::now();
    if (process_state(pid) != 'S') {
      sleeping = false;
    } else if (!sleeping) {
      sleeping = true;
      sleeping_since = now;
    } else if (now - sleeping_since >= settle) {
      return;
    }
    std::this_thread::sleep_for(200us);
  }
}

}  // namespace

std::optional<FirstFrame> run_to_first_frame(ProgramSession& session) {
  Display* display = session.display();
  ProgramUnderTest& program = session.program;
  // The server is held (kHeldAtWindowCreation) and the program runs.
  for (int round_trip = 0; round_trip < kMostRoundTrips; ++round_trip) {
    wait_until_blocked(program.pid(), 10ms, 2000ms);
    program.pause();
    XUngrabServer(display);
    XSync(display, False);
    if (program.window() == None) {
      if (auto window = wait_for_window(display, window_layout::kCaption, 0ms)) program.set_window(*window);
    }
    // The server now works off what the program had sent; a moment later it shows.
    std::optional<int> seen;
    for (int look = 0; look < 5 && !seen && program.window() != None; ++look) {
      std::this_thread::sleep_for(2ms);
      seen = session.probe.read();
    }
    if (seen) return FirstFrame{*seen, session.probe.compare_whole_interior(*seen)};
    if (program.has_exited()) return std::nullopt;
    XGrabServer(display);
    XSync(display, False);
    program.resume();
  }
  program.resume();
  return std::nullopt;
}
