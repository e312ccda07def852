#include "tests/harness/x11/first_picture.h"

#include <thread>

#include "tests/harness/x11/x_windows.h"
#include "tests/harness/x11/xtest_input.h"

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

LaunchedProgram launch_until_first_picture(XvfbSession& server, const std::vector<std::string>& command,
                                           const std::vector<std::string>& environment,
                                           const std::function<bool()>& seen, std::chrono::seconds timeout) {
  XTestInput input(server.display());
  input.move_to(server.width() - 1, server.height() - 1);
  input.sync();
  std::vector<std::string> replacements = environment;
  replacements.push_back("DISPLAY=" + server.display_name());
  LaunchedProgram launched;
  const auto start = Clock::now();
  launched.process = std::make_unique<ChildProcess>(command, environment_with(replacements, {"WAYLAND_DISPLAY"}));
  // Looked for every half millisecond, not without a break: on a machine with few cores a
  // reader that never rests, and the display server answering it, would take the processor
  // from the very start-up being timed.
  while (Clock::now() - start < timeout && !launched.process->has_exited()) {
    if (seen()) {
      launched.to_first_picture = Clock::now() - start;
      break;
    }
    std::this_thread::sleep_for(500us);
  }
  return launched;
}

void close_launched(XvfbSession& server, LaunchedProgram& launched, std::chrono::seconds timeout) {
  launched.process->stop();
  // The server takes the window away when the connection closes.
  const auto deadline = Clock::now() + timeout;
  while (Clock::now() < deadline && !top_level_windows(server.display()).empty()) std::this_thread::sleep_for(2ms);
  XClearWindow(server.display(), server.root());
  XSync(server.display(), False);
}
