#pragma once

#include <X11/Xlib.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/window/harness/child_process.h"
#include "tests/window/harness/xvfb_session.h"

// A Windows program started under Wine on our Xvfb: the Wine form of the Linux harness's
// ProgramUnderTest. The pointer is parked off the window first, so that no pointer move reaches
// the program unless a test makes one.
class WineProgram {
 public:
  enum class Start {
    // Returns once a viewable window with the caption exists, and gives it the focus as a window
    // manager would: Wine hands keys to a window only once it has the X input focus.
    kShown,
    // Returns as soon as the program has created its first top-level X window, with the server
    // held by this connection: the program cannot show anything until the caller lets go. Wine
    // marks its windows with the process that made them (_NET_WM_PID), which tells the program's
    // from those Wine's desktop process makes on the same server.
    kHeldAtWindowCreation,
  };

  // `launcher` starts the program under Wine in the test run's prefix; `environment` ("NAME=value")
  // is added to this process's own. Throws when no window shows up in time.
  WineProgram(XvfbSession& server, const std::string& caption, Start start, const std::string& launcher,
              const std::vector<std::string>& environment);

  pid_t pid() const { return process_->pid(); }
  // The window with the caption; None until it is found (kHeldAtWindowCreation).
  Window window() const { return window_; }
  void set_window(Window window) { window_ = window; }
  std::optional<int> wait_for_exit(std::chrono::milliseconds timeout) { return process_->wait_for_exit(timeout); }
  bool has_exited() { return process_->has_exited(); }
  // SIGSTOP and SIGCONT: the program keeps its place and its connections while paused.
  void pause();
  void resume();

 private:
  void hold_at_first_window_of_the_program(Display* display);
  void set_wine_clock(Display* display, const std::string& display_name);

  std::unique_ptr<ChildProcess> process_;
  Window window_ = None;
};

// Waits for the program to end; true when it ended by itself with status 0 within `timeout`.
// The reason is written to `why` otherwise.
bool ends_with_status_zero(WineProgram& program, std::chrono::milliseconds timeout, std::string& why);
