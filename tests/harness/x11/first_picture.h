#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/harness/child_process.h"
#include "tests/harness/x11/xvfb_session.h"

// A program started on an X server as a user starts it, with no seam to hold it, and timed to its
// first picture on screen: how the benchmarks measure a start.
struct LaunchedProgram {
  std::unique_ptr<ChildProcess> process;
  // From the launch to the first picture seen; nothing when none came in time.
  std::optional<std::chrono::duration<double>> to_first_picture;
};

// Starts `command` on `server` (with `environment` added, "NAME=value"), the pointer resting off
// the window, and looks for `seen` until it holds, the program ends or `timeout` passes.
LaunchedProgram launch_until_first_picture(XvfbSession& server, const std::vector<std::string>& command,
                                           const std::vector<std::string>& environment,
                                           const std::function<bool()>& seen, std::chrono::seconds timeout);

// Ends it and waits, at most `timeout`, until its windows are gone from the screen, then clears
// the screen where its last picture was, so that the next launch is not seen early.
void close_launched(XvfbSession& server, LaunchedProgram& launched,
                    std::chrono::seconds timeout = std::chrono::seconds(5));
