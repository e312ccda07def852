#pragma once

#include <memory>
#include <string>

#include "tests/harness/launchers.h"
#include "tests/harness/passes.h"

// Everything one real-window test needs, on the platform the test run is for (launchers.h): the
// program started and held at its first frame, the user's hands and eyes on it, and its passes
// one at a time. Destroying it ends the program and everything started for it.
class Session {
 public:
  explicit Session(const SessionOptions& options = {});

  PlatformSession& platform() { return *platform_; }

 protected:
  // A session on a platform's program launched otherwise (a platform's own tests).
  explicit Session(std::unique_ptr<PlatformSession> platform);

 private:
  std::unique_ptr<PlatformSession> platform_;

 public:
  Hands& input;
  Eyes& screen;
  Passes passes;

  // True when the program ended by itself with status 0 within the platform's time for ending;
  // the reason in `why` otherwise.
  bool ended_with_status_zero(std::string& why) { return platform_->ended_well(why); }
  // True once the program's window has gone.
  bool window_gone() { return platform_->window_gone(); }
};
