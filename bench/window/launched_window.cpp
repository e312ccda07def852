#include "launched_window.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "tests/harness/frame_set.h"
#include "tests/harness/window_layout.h"
#include "tests/harness/x11/x_windows.h"

namespace {

constexpr auto kTimeout = std::chrono::seconds(30);

}  // namespace

LaunchedProgram launch_program(XvfbSession& server, const FrameProbe& probe) {
  // Another build of the program may be measured the same way, an earlier one say, for a figure
  // before and after a change from the same benchmark in the same run.
  const char* other = std::getenv("VEMBA_BENCH_PROGRAM");
  return launch_until_first_picture(server, {other != nullptr && *other != '\0' ? other : VEMBA_PROGRAM_PATH}, {},
                                    [&] { return probe.read().has_value(); }, kTimeout);
}

LaunchedProgram launch_empty_window(XvfbSession& server) {
  return launch_until_first_picture(server, {VEMBA_EMPTY_WINDOW_PATH}, {}, [&] {
    const RgbImage pixel =
        grab_screen(server.display(), window_layout::interior_screen_x(0), window_layout::interior_screen_y(0), 1, 1);
    return pixel.at(0, 0) == Rgb{20, 200, 40};
  }, kTimeout);
}

XvfbSession& server() {
  static XvfbSession session;
  return session;
}

const FrameProbe& probe() {
  static const FrameProbe frame_probe(program_frames(), server().display());
  return frame_probe;
}

XvfbSession& openbox_server() {
  static XvfbSession session(1024, 768);
  static const RunningWindowManager openbox(
      *std::ranges::find(window_managers(), std::string("openbox"), &WindowManager::name), session);
  return session;
}

const FrameProbe& openbox_probe() {
  static const FrameProbe frame_probe(program_frames(), openbox_server().display());
  return frame_probe;
}
