/*
 * Builds everything one real-window test runs on: an X server sized by whether a window manager is
 * used, XTEST input and a frame probe on its display, an optional running window manager, and the
 * program under test. Members are built in the order the class declares them, so the server exists
 * before anything that uses its display, and the window manager runs before the program starts.
 * With a window manager the program is always started shown, so its window is already found and
 * handed to the probe.
 */
#include "tests/window/harness/program_session.h"

#include "tests/window/harness/frame_set.h"

namespace {

// The screen the window is laid out for, where a window manager runs; a larger one otherwise, so
// that a drag can leave the window on every side.
XvfbSession::Size screen_for(const ProgramOptions& options) {
  // A window manager gets the window layout's 1024 x 768 screen; without one the server's own
  // larger constants are used.
  return options.window_manager ? XvfbSession::Size{1024, 768}
                                : XvfbSession::Size{XvfbSession::kScreenWidth, XvfbSession::kScreenHeight};
}

}  // namespace

ProgramSession::ProgramSession(const ProgramOptions& options)
    : server(screen_for(options).width, screen_for(options).height),
      input(server.display()),
      probe(program_frames(), server.display()),
      window_manager(options.window_manager ? std::optional<RunningWindowManager>(std::in_place, *options.window_manager, server)
                                            : std::nullopt),
      program(server, window_layout::kCaption,
              options.window_manager ? ProgramUnderTest::Start::kShown : options.start, VEMBA_TESTING_PROGRAM_PATH,
              {"VEMBA_TEST_COUNT_NANOSECONDS=" + std::to_string(options.count_duration.count())},
              options.window_manager != nullptr) {
  // Only a shown start has found the window by now; a held start leaves program.window() as None.
  if (options.window_manager) probe.read_window(program.window());
}

void ProgramSession::point_at_interior(int column, int row) {
  input.move_to(window_layout::interior_screen_x(column), window_layout::interior_screen_y(row));
}

// An empty status means the timeout passed; `why` is filled on every path, with the status's
// description even when it is 0.
bool ends_with_status_zero(ProgramUnderTest& program, std::chrono::milliseconds timeout, std::string& why) {
  const auto status = program.wait_for_exit(timeout);
  if (!status) {
    why = "the program was still running after " + std::to_string(timeout.count()) + " ms";
    return false;
  }
  why = describe_wait_status(*status);
  return exited_with_status_zero(status);
}
