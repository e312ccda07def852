#pragma once

#include <memory>

#include "tests/harness/x11/linux_session.h"
#include "tests/harness/x11/x_session.h"

// The programs on an X server of the session's own: the Linux program, and the Windows program
// under Wine. Which one is the chosen platform's (tests/harness/launchers.h).
std::unique_ptr<XSession> launch_x_program(const SessionOptions& options, const XServerOptions& x_options);
std::unique_ptr<LinuxSession> launch_linux_program(const SessionOptions& options, const XServerOptions& x_options,
                                                   const LinuxProgramOptions& linux_options);
std::unique_ptr<XSession> launch_wine_program(const SessionOptions& options, const XServerOptions& x_options);
