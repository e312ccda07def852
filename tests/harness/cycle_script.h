#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/harness/session.h"

// Drives the running cycle with keys and pointer actions and checks, pass by pass, which frame it
// shows. Frames are the frame index l (0..23; Image l+1).
//
// The program waits between passes (Passes): a step's action is played while it waits, at the
// start of a pause, and acts on the very next pass.
struct CycleStep {
  std::function<void(Hands&)> action;
  std::vector<int> next_frames;  // the frames the next passes show, in order
  bool then_stopped = false;     // and after them the frame stays for several passes
  std::string what;              // for failure messages
};

// Actions: typing printable characters; tapping named keys; moving the pointer onto interior pixel
// (column, row); a left click where the pointer is.
std::function<void(Hands&)> type(const std::string& characters);
std::function<void(Hands&)> tap(const std::vector<Key>& keys);
std::function<void(Hands&)> move_to_interior(int column, int row);
std::function<void(Hands&)> left_click();

class CycleScript {
 public:
  // Steps the program until frame `first` is shown, failing the test when it never is.
  CycleScript(Session& session, int first);

  int shown() const { return shown_; }

  // Runs the steps, with a GoogleTest failure at the first frame that is not the expected one.
  void run(const std::vector<CycleStep>& steps);

 private:
  Session& session_;
  int shown_;
};
