#pragma once

#include <X11/Xlib.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/harness/child_process.h"
#include "tests/harness/x11/xvfb_session.h"

// A desktop's window manager as the tests meet it: how to start it on a server of their own, and
// what they may expect of it.
struct WindowManager {
  std::string name;  // for test names: letters and digits only
  std::vector<std::string> command;
  std::vector<std::string> environment;  // "NAME=value", added to this process's own
  // Keeps a window's whole title bar on the screen, whatever the window asks for (the client
  // area then starts right below a title bar at the screen's top).
  bool keeps_title_bar_on_screen = false;
  // Has windows minimised and restored (a tiling manager has no such thing).
  bool minimises = true;
  // Leaves a minimised window mapped, only no longer shown (a compositing manager keeps its
  // picture for previews), instead of taking it off the screen.
  bool keeps_minimised_windows_mapped = false;
  // The desktop's keyboard shortcut that closes the active window.
  std::vector<KeySym> close_keys;
  // Where the title bar's close button is, from the client area's top-right corner: so many
  // pixels to the left and up, and whether it lights up under the pointer (once the manager has
  // seen the pointer arrive). Nothing for a manager that draws no such button.
  struct CloseButton {
    int left, up;
    bool lights_up;
  };
  std::optional<CloseButton> close_button;
};

// The window managers of the table, each from Debian's packages.
const std::vector<WindowManager>& window_managers();

// A window manager running on a test's server, ended with it: started, then waited for until it
// has claimed the screen (its check window named on the root window).
class RunningWindowManager {
 public:
  RunningWindowManager(const WindowManager& manager, XvfbSession& server);
  ~RunningWindowManager();
  RunningWindowManager(const RunningWindowManager&) = delete;
  RunningWindowManager& operator=(const RunningWindowManager&) = delete;

  const WindowManager& manager() const { return manager_; }
  // What it has written on its standard error so far (its warnings).
  std::string log() const;

 private:
  const WindowManager& manager_;
  std::string scratch_;  // a folder of its own for its settings, removed at the end
  std::unique_ptr<ChildProcess> process_;
};
