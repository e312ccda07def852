#include "launched_window.h"

#include <cstdlib>
#include <thread>

#include "tests/harness/frame_set.h"
#include "tests/harness/window_layout.h"
#include "tests/harness/x_windows.h"
#include "tests/harness/xtest_input.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
constexpr auto kTimeout = 30s;

template <class Seen>
LaunchedWindow launch(XvfbSession& server, const char* executable, Seen seen) {
  XTestInput input(server.display());
  input.move_to(XvfbSession::kScreenWidth - 1, XvfbSession::kScreenHeight - 1);
  input.sync();
  LaunchedWindow launched;
  const auto start = Clock::now();
  launched.process = std::make_unique<ChildProcess>(
      std::vector<std::string>{executable}, environment_with({"DISPLAY=" + server.display_name()}, {"WAYLAND_DISPLAY"}));
  // Looked for every half millisecond, not without a break: on a machine with few cores a
  // reader that never rests, and the display server answering it, would take the processor
  // from the very start-up being timed.
  while (Clock::now() - start < kTimeout && !launched.process->has_exited()) {
    if (seen()) {
      launched.to_first_picture = Clock::now() - start;
      break;
    }
    std::this_thread::sleep_for(500us);
  }
  return launched;
}

}  // namespace

LaunchedWindow launch_program(XvfbSession& server, const FrameProbe& probe) {
  // Another build of the program may be measured the same way, an earlier one say, for a figure
  // before and after a change from the same benchmark in the same run.
  const char* other = std::getenv("VEMBA_BENCH_PROGRAM");
  return launch(server, other != nullptr && *other != '\0' ? other : VEMBA_PROGRAM_PATH,
                [&] { return probe.read().has_value(); });
}

LaunchedWindow launch_empty_window(XvfbSession& server) {
  return launch(server, VEMBA_EMPTY_WINDOW_PATH, [&] {
    const RgbImage pixel =
        grab_screen(server.display(), window_layout::interior_screen_x(0), window_layout::interior_screen_y(0), 1, 1);
    return pixel.at(0, 0) == Rgb{20, 200, 40};
  });
}

void close_launched(XvfbSession& server, LaunchedWindow& launched) {
  launched.process->stop();
  // The server takes the window away when the connection closes; wait for the screen to be clear.
  const auto deadline = Clock::now() + 5s;
  while (Clock::now() < deadline && !top_level_windows(server.display()).empty()) std::this_thread::sleep_for(2ms);
  // Clear the root window where the last picture was, so the next launch is not seen early.
  XClearWindow(server.display(), server.root());
  XSync(server.display(), False);
}

XvfbSession& server() {
  static XvfbSession session;
  return session;
}

const FrameProbe& probe() {
  static const FrameProbe frame_probe(program_frames(), server().display());
  return frame_probe;
}
