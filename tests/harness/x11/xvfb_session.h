#pragma once

#include <X11/Xlib.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/harness/child_process.h"
#include "tests/harness/window_layout.h"

// Our own X server on a free display, with one connection to it for reading the screen and
// playing the user. The caller's DISPLAY is never read or changed.
class XvfbSession {
 public:
  // Larger than the window, so that a drag can leave it on every side.
  static constexpr int kScreenWidth = window_layout::kTestScreenWidth;
  static constexpr int kScreenHeight = window_layout::kTestScreenHeight;

  struct Size {
    int width, height;
  };
  explicit XvfbSession(int width = kScreenWidth, int height = kScreenHeight,
                       const std::vector<std::string>& extra_arguments = {});
  ~XvfbSession();
  // Ends the server now (the destructor does otherwise), and with it every client's connection.
  void stop();
  XvfbSession(const XvfbSession&) = delete;
  XvfbSession& operator=(const XvfbSession&) = delete;

  // ":N", for the DISPLAY of the programs started on this server.
  const std::string& display_name() const { return display_name_; }
  Display* display() const { return display_; }
  // The server's process, for what it holds in memory.
  pid_t pid() const;
  Window root() const;
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  std::unique_ptr<ChildProcess> server_;
  std::string display_name_;
  Display* display_ = nullptr;
  int width_;
  int height_;
};
