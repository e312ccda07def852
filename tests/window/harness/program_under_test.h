#pragma once

#include <X11/Xlib.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/window/harness/child_process.h"
#include "tests/window/harness/xvfb_session.h"

// The program started on our Xvfb. The pointer is parked off the window first, so that no
// pointer move reaches the program unless a test makes one.
class ProgramUnderTest {
 public:
  enum class Start {
    // Returns once a viewable window with the caption exists. Without a window manager it also
    // gives it the focus, as a window manager would (the toolkit does so itself too).
    kShown,
    // Returns as soon as the program has created its first window, with the server held by
    // this connection (XGrabServer): the program cannot show anything until the caller lets
    // go. For catching the first few milliseconds of the program's life (StartUpStepper).
    kHeldAtWindowCreation,
  };

  // Throws when no window shows up in time. `environment` ("NAME=value") is added to this
  // process's own.
  // `managed`: a window manager runs on the server and gives the focus itself.
  ProgramUnderTest(XvfbSession& server, const std::string& caption, Start start = Start::kShown,
                   const std::string& executable = VEMBA_PROGRAM_PATH,
                   const std::vector<std::string>& environment = {}, bool managed = false);

  pid_t pid() const { return process_->pid(); }
  // The window with the caption; None until it is found (kHeldAtWindowCreation).
  Window window() const { return window_; }
  void set_window(Window window) { window_ = window; }
  std::chrono::steady_clock::time_point started() const { return started_; }

  std::optional<int> wait_for_exit(std::chrono::milliseconds timeout) { return process_->wait_for_exit(timeout); }
  bool has_exited() { return process_->has_exited(); }
  void stop() { process_->stop(); }
  // SIGSTOP and SIGCONT: the program keeps its place and its connection while paused.
  void pause();
  void resume();


 private:
  void wait_for_first_window_creation(Display* display);

  std::unique_ptr<ChildProcess> process_;
  Window window_ = None;
  std::chrono::steady_clock::time_point started_;
};
