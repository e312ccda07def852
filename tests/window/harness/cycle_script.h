#pragma once

#include <X11/Xlib.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/window/harness/pass_stepper.h"
#include "tests/window/harness/program_session.h"

// Drives the running cycle with keys and pointer actions and checks, pass by pass, which frame it
// shows. Frames are the frame index l (0..23; Image l+1).
//
// The program is held between passes (PassStepper): a step's action is played at the start of a
// pause and acts on the very next pass.
struct CycleStep {
  std::function<void(XTestInput&)> action;
  std::vector<int> next_frames;  // the frames the next passes show, in order
  bool then_stopped = false;     // and after them the frame stays for several passes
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
  // Steps the program until frame `first` is on screen, failing the test when it never comes.
  CycleScript(ProgramSession& session, PassStepper& passes, int first);

  int shown() const { return shown_; }

  // Runs the steps, with a GoogleTest failure at the first frame that is not the expected one.
  void run(const std::vector<CycleStep>& steps);

 private:
  ProgramSession& session_;
  PassStepper& passes_;
  int shown_;
};
