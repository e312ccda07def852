#pragma once

#include <X11/Xlib.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/harness/frame_probe.h"
#include "tests/harness/platform_session.h"
#include "tests/harness/window_manager.h"
#include "tests/harness/xtest_input.h"
#include "tests/harness/xvfb_session.h"

// The user's hands on an X server of the test's own: XTEST, as real key presses and pointer
// actions. Interior pixels are placed by where the program's client area lies on the screen.
class XHands : public Hands {
 public:
  XHands(XvfbSession& server, XTestInput& input) : server_(server), input_(input) {}
  // The program's window, once it is known, and where its client area lies on the screen.
  void aim_at(Window window, int client_x, int client_y);
  void sync() override { input_.sync(); }

 protected:
  void play_character(char character) override { input_.type(character); }
  void play_key(KeySym key) override { input_.tap(key); }
  void play_pointer(int column, int row) override;
  void play_button(int button, bool down) override;
  void play_close_request() override;

 private:
  XvfbSession& server_;
  XTestInput& input_;
  Window window_ = None;
  int client_x_ = 0, client_y_ = 0;
};

class XSession;

// The user's eyes on an X server: the frame probe, against the frames as the program decodes them,
// and the window's title.
class XEyes : public Eyes {
 public:
  explicit XEyes(XSession& session) : session_(session) {}
  std::optional<int> frame() override;
  InteriorComparison compare_interior(int index) override;
  RgbImage client_area() override;
  std::string caption() override;

 private:
  XSession& session_;
};

// What the program's platforms on X have in common (the Linux program; the Windows program under
// Wine): an Xvfb of the session's own, with a desktop's window manager on it if asked for, XTEST
// for the hands, the screen for the eyes, and the program's window found by its caption.
class XSession : public PlatformSession {
 public:
  XSession(const XSession&) = delete;
  XSession& operator=(const XSession&) = delete;

  Display* display() const { return server_.display(); }
  XvfbSession& server() { return server_; }
  // The program's window, with the caption.
  Window window() const { return window_; }
  const WindowManager* window_manager() const { return window_manager_ ? &window_manager_->manager() : nullptr; }
  // What the window manager has written on its standard error so far.
  std::string window_manager_log() const { return window_manager_ ? window_manager_->log() : std::string(); }
  // XTEST itself, for what only a desktop has: its keyboard shortcuts, its title bars.
  XTestInput& x_input() { return input_; }
  FrameProbe& probe() { return probe_; }

  Hands& hands() override { return hands_; }
  Eyes& eyes() override { return eyes_; }
  SeamLink& seam() override { return *seam_; }
  ChildProcess& program() override { return *program_; }
  void end_input() override;
  bool window_gone(std::chrono::milliseconds timeout) override;

 protected:
  explicit XSession(const SessionOptions& options);
  ~XSession() override;

  // Starts the program (`command`, with `environment` added to this process's own) with its
  // standard streams piped to the seam, and waits for its first frame; then finds its window
  // and, without a window manager, gives it the focus as one would.
  void start_program(const std::vector<std::string>& command, const std::vector<std::string>& environment,
                     std::chrono::seconds timeout, const std::vector<std::string>& removed_environment = {},
                     const std::string& errors_file = {});

  // Ends the program, then the X server (and so every other client of it). The session is of
  // no use afterwards; the destructor does the same otherwise.
  void end_program_and_server();

  // The frames as the program decodes them, for comparing the screen pixel for pixel.
  virtual const FrameSet& reference_frames() = 0;
  friend class XEyes;

 private:
  XvfbSession server_;
  std::optional<RunningWindowManager> window_manager_;
  XTestInput input_;
  FrameProbe probe_;
  XHands hands_;
  XEyes eyes_;
  std::unique_ptr<ChildProcess> program_;
  std::optional<SeamLink> seam_;
  Window window_ = None;
};
