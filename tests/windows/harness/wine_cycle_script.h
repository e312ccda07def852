#pragma once

#include <vector>

#include "tests/window/harness/cycle_script.h"
#include "tests/windows/harness/wine_pass_stepper.h"
#include "tests/windows/harness/windows_session.h"

// The Linux harness's CycleScript for the Windows program under Wine, with the same steps
// (CycleStep: an action, the frames the passes after it show, whether the cycle then stands):
// held between passes (WinePassStepper), the Windows program too handles the input played there
// in the pause under way, and the input acts on the very next pass.
class WineCycleScript {
 public:
  // Steps the program until frame `first` is on screen, failing the test when it never comes.
  WineCycleScript(WindowsSession& session, WinePassStepper& passes, int first);
  int shown() const { return shown_; }
  // Runs the steps, with a GoogleTest failure at the first frame that is not the expected one.
  void run(const std::vector<CycleStep>& steps);

 private:
  WindowsSession& session_;
  WinePassStepper& passes_;
  int shown_;
};
