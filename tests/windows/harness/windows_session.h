#pragma once

#include <X11/Xlib.h>

#include <chrono>
#include <memory>
#include <string>

#include "tests/window/harness/child_process.h"
#include "tests/window/harness/frame_probe.h"
#include "tests/window/harness/xtest_input.h"
#include "tests/window/harness/xvfb_session.h"
#include "tests/windows/harness/wine_program.h"

// Wine's desktop process for one X server: Wine runs one per display, and the programs on that
// display talk to it as they start. Started, and settled, before the program under test, so that
// the program's start does not wait on it while the harness holds the server, nor its windows
// come first on the display; ended with the session, so that the next session on a display of
// the same number starts its own.
class WineDesktop {
 public:
  explicit WineDesktop(XvfbSession& server);
  ~WineDesktop();
  WineDesktop(const WineDesktop&) = delete;
  WineDesktop& operator=(const WineDesktop&) = delete;

 private:
  std::string display_name_;
  std::unique_ptr<ChildProcess> launcher_;
  pid_t desktop_ = -1;
};

struct WindowsProgramOptions {
  // Shown and running by default; held at the window's creation, so that a WinePassStepper sees
  // every pass from the first, for the tests of the start-up. A program held that early handles
  // its first X events late, and Wine times all later input by that first delay (it keeps the
  // difference between the server's clock and its own from the first event): clicks it fetches
  // together would seem to have been made together.
  WineProgram::Start start = WineProgram::Start::kShown;
  // The time of one count of the pause in the tests' build of the program, as on Linux.
  std::chrono::nanoseconds count_duration{20};
};

// Everything one real-window test of the Windows program needs: its own X server with Wine's
// desktop process on it, the tests' build of the program running under Wine in the test run's
// prefix, the user's hands (XTEST) and eyes (the frame probe). Destroying it ends the program and
// the server, whatever state the test left them in.
//
// Wine is run with its X requests synchronous, so that every pass of the program makes a round
// trip to the server (WineRoundTripStepper).
class WindowsSession {
 public:
  explicit WindowsSession(const WindowsProgramOptions& options = {});

  Display* display() const { return server.display(); }
  // Moves the pointer onto interior pixel (column, row); negative or large values lie outside.
  void point_at_interior(int column, int row);

  XvfbSession server;
  WineDesktop desktop;
  XTestInput input;
  FrameProbe probe;
  WineProgram program;
};
