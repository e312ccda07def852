#pragma once

#include <X11/Xlib.h>

#include <chrono>
#include <optional>

#include "tests/window/harness/frame_probe.h"
#include "tests/window/harness/program_under_test.h"
#include "tests/window/harness/window_manager.h"
#include "tests/window/harness/window_layout.h"
#include "tests/window/harness/xtest_input.h"
#include "tests/window/harness/xvfb_session.h"

struct ProgramOptions {
  // Held at the window's creation by default, so that a PassStepper sees every pass from the first.
  ProgramUnderTest::Start start = ProgramUnderTest::Start::kHeldAtWindowCreation;
  // The time of one count of the pause in the tests' build of the program. Short by default: a
  // pass at the start pace then lasts about 20 ms instead of 2 s. Tests of the pace make it longer,
  // so that the pauses the pointer sets stand well above the rest of a pass.
  std::chrono::nanoseconds count_duration{20};
  // A desktop's window manager to run the program under, on a screen of the window's layout,
  // 1024 x 768; the program is then started shown (not held), and the probe reads its window.
  const WindowManager* window_manager = nullptr;
};

// Everything one real-window test needs: its own X server, the program running on it, the
// user's hands (XTEST) and eyes (the frame probe). Destroying it ends the program and the
// server, whatever state the test left them in.
class ProgramSession {
 public:
  explicit ProgramSession(const ProgramOptions& options = {});

  Display* display() const { return server.display(); }

  // Moves the pointer onto interior pixel (column, row); negative or large values lie outside.
  void point_at_interior(int column, int row);

  XvfbSession server;
  XTestInput input;
  FrameProbe probe;
  std::optional<RunningWindowManager> window_manager;
  ProgramUnderTest program;
};

// Waits for the program to end; true when it ended by itself with status 0 within `timeout`.
// The reason is written to `why` otherwise.
bool ends_with_status_zero(ProgramUnderTest& program, std::chrono::milliseconds timeout, std::string& why);
