#pragma once

#include <X11/Xlib.h>

#include <chrono>

#include "tests/window/harness/frame_probe.h"
#include "tests/window/harness/frame_watch.h"
#include "tests/window/harness/program_under_test.h"
#include "tests/window/harness/window_layout.h"
#include "tests/window/harness/xtest_input.h"
#include "tests/window/harness/xvfb_session.h"

// Everything one real-window test needs: its own X server, the program running on it, the
// user's hands (XTEST) and eyes (the frame watch). Destroying it ends the program and the
// server, whatever state the test left them in.
class ProgramSession {
 public:
  explicit ProgramSession(ProgramUnderTest::Start start = ProgramUnderTest::Start::kShown);

  Display* display() const { return server.display(); }

  // Moves the pointer onto interior pixel (column, row); negative or large values lie outside.
  void point_at_interior(int column, int row);

  XvfbSession server;
  XTestInput input;
  FrameProbe probe;
  FrameWatch watch;
  ProgramUnderTest program;
};

// Waits for the program to end; true when it ended by itself with status 0 within `timeout`.
// The reason is written to `why` otherwise.
bool ends_with_status_zero(ProgramUnderTest& program, std::chrono::milliseconds timeout, std::string& why);
