#pragma once

#include "tests/harness/x11/first_picture.h"
#include "tests/harness/x11/frame_probe.h"
#include "tests/harness/x11/window_manager.h"
#include "tests/harness/x11/xvfb_session.h"

// The one X server of a benchmark run, started at first use, and the probe that tells the
// program's frames apart on it.
XvfbSession& server();
const FrameProbe& probe();

// The same on a desktop: an X server of the window's 1024 x 768 screen with openbox running,
// started at first use.
XvfbSession& openbox_server();
const FrameProbe& openbox_probe();

// The program (another build of it where VEMBA_BENCH_PROGRAM names one), launched on the
// benchmark's X server through the harness and timed to its first frame, recognised by `probe`.
LaunchedProgram launch_program(XvfbSession& server, const FrameProbe& probe);
// The empty Xlib window; its colour is looked for at the interior's top-left pixel.
LaunchedProgram launch_empty_window(XvfbSession& server);
