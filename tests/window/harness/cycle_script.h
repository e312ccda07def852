#pragma once

#include <X11/Xlib.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/window/harness/program_session.h"

// Drives the running cycle with keys and pointer actions and checks, pass by pass, which frame it shows.
// Frames are the frame index l (0..23; Image l+1).
//
// A step's action is played right after the frame last seen changed, so it arrives at the
// beginning of a pause and acts at the very next pass. A cycle that stopped gives no change to
// go by; there the time of the action does not matter.
struct CycleStep {
  std::function<void(XTestInput&)> action;
  std::vector<int> next_frames;  // the frames the next passes show, in order
  bool then_stopped = false;     // and after them the frame stays
  std::string what;              // for failure messages
};

// Actions: typing printable characters; tapping keys; moving the pointer onto interior pixel
// (column, row); a left click where the pointer is.
std::function<void(XTestInput&)> type(const std::string& characters);
std::function<void(XTestInput&)> tap(const std::vector<KeySym>& keys);
std::function<void(XTestInput&)> move_to_interior(int column, int row);
std::function<void(XTestInput&)> left_click();

class CycleScript {
 public:
  // Waits until frame `first` is on screen; passes are timed from there. A stopped cycle is
  // watched for `stop_window` to see it stay, by default somewhat more than the longest pass seen.
  CycleScript(ProgramSession& session, int first, std::optional<std::chrono::milliseconds> stop_window = {});

  int shown() const { return shown_; }

  // Runs the steps, with a GoogleTest failure at the first frame that is not the expected one.
  void run(const std::vector<CycleStep>& steps);

 private:
  std::chrono::milliseconds change_timeout() const;
  std::chrono::milliseconds stop_window() const;

  ProgramSession& session_;
  int shown_;
  std::chrono::steady_clock::time_point last_change_;
  std::chrono::milliseconds longest_pass_{0};
  std::optional<std::chrono::milliseconds> fixed_stop_window_;
};
