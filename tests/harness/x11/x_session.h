#pragma once

#include <X11/Xlib.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/harness/child_process.h"
#include "tests/harness/platform_session.h"
#include "tests/harness/x11/frame_probe.h"
#include "tests/harness/x11/window_manager.h"
#include "tests/harness/x11/xtest_input.h"
#include "tests/harness/x11/xvfb_session.h"

// What the X platforms' tests may ask for beyond every platform's settings (SessionOptions).
struct XServerOptions {
  // A desktop's window manager to run the program under, on a screen of the window's layout,
  // 1024 x 768.
  const WindowManager* window_manager = nullptr;
  // Arguments added to the X server's command line: "-extension", "MIT-SHM" for a server that
  // shares no memory with its clients, as a remote display does not.
  std::vector<std::string> arguments{};
};

// The key symbol a user's named key yields on X.
KeySym x_key_symbol(Key key);

// The user's hands on an X server of the test's own: XTEST, as real key presses and pointer
// actions. Interior pixels are placed by where the program's client area lies on the screen.
class XHands : public Hands {
 public:
  XHands(XvfbSession& server, XTestInput& input) : server_(server), input_(input) {}
  // The program's window, once it is known, and where its client area lies on the screen.
  void aim_at(Window window, int client_x, int client_y);
  void sync() override { input_.sync(); }
  // The marker key after the input, which the program's seam waits for.
  void end_input() override;
  // A key of the X keyboard that names no key every platform has (a dead key, say).
  void tap_key_symbol(KeySym symbol);

 protected:
  void play_character(char character) override { input_.type(character); }
  void play_key(Key key) override { input_.tap(x_key_symbol(key)); }
  void play_pointer(int column, int row) override;
  void play_button(Button button, bool down) override;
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
  ~XSession() override;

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
  // The program's process: its end, its process id.
  ChildProcess& program() { return *program_; }

  XHands& hands() override { return hands_; }
  Eyes& eyes() override { return eyes_; }
  SeamLink& seam() override { return *seam_; }
  bool ended_well(std::string& why) override;
  bool window_gone() override;
  std::optional<double> program_cpu_seconds() override;
  std::optional<long> program_memory_kib() override;

 protected:
  explicit XSession(const XServerOptions& options);

  // How long the program may take to end once told to (Wine takes a while to end a process).
  virtual std::chrono::milliseconds ending_timeout() const { return std::chrono::seconds(10); }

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

// Waits for the program to end; true when it ended by itself with status 0 within `timeout`.
// The reason is written to `why` otherwise.
bool ends_with_status_zero(ChildProcess& program, std::chrono::milliseconds timeout, std::string& why);
