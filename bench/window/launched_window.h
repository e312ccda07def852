#pragma once

#include <chrono>
#include <memory>
#include <optional>

#include "tests/harness/child_process.h"
#include "tests/harness/frame_probe.h"
#include "tests/harness/xvfb_session.h"

// The one X server of a benchmark run, started at first use, and the probe that tells the
// program's frames apart on it.
XvfbSession& server();
const FrameProbe& probe();

// A program launched on a benchmark's X server and timed to its first picture on screen.
struct LaunchedWindow {
  std::unique_ptr<ChildProcess> process;
  // From the launch to the first picture seen: any frame of the program, the colour of the
  // empty window. Nothing when it did not come within the time-out.
  std::optional<std::chrono::duration<double>> to_first_picture;
};

// The program (another build of it where VEMBA_BENCH_PROGRAM names one); its first frame is
// recognised with `probe`.
LaunchedWindow launch_program(XvfbSession& server, const FrameProbe& probe);
// The empty Xlib window; its colour is looked for at the interior's top-left pixel.
LaunchedWindow launch_empty_window(XvfbSession& server);

// Ends it and waits until its window is gone from the screen, so the next launch starts clean.
void close_launched(XvfbSession& server, LaunchedWindow& launched);
