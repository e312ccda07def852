#pragma once

#include <memory>

#include "tests/harness/session.h"
#include "tests/harness/x11/x_launchers.h"

// Sessions for the tests of the programs on X alone, which look at what only X has (the X
// server, the program's X window, a window manager): the Session every platform's tests have,
// and the platform's own session beside it.

// The chosen platform's program on X: the Linux program, or the Windows one under Wine.
class XProgramSession : public Session {
 public:
  explicit XProgramSession(const SessionOptions& options = {}, const XServerOptions& x_options = {})
      : XProgramSession(launch_x_program(options, x_options).release()) {}

  XSession& x;

 private:
  explicit XProgramSession(XSession* launched) : Session(std::unique_ptr<PlatformSession>(launched)), x(*launched) {}
};

// The Linux program.
class LinuxProgramSession : public Session {
 public:
  explicit LinuxProgramSession(const LinuxProgramOptions& linux_options = {}, const SessionOptions& options = {},
                               const XServerOptions& x_options = {})
      : LinuxProgramSession(launch_linux_program(options, x_options, linux_options).release()) {}

  LinuxSession& x;

 private:
  explicit LinuxProgramSession(LinuxSession* launched)
      : Session(std::unique_ptr<PlatformSession>(launched)), x(*launched) {}
};
