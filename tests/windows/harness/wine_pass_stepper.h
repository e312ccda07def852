#pragma once

#include <memory>
#include <optional>

#include "tests/window/harness/image_puts.h"
#include "tests/windows/harness/windows_session.h"
#include "tests/windows/harness/wine_round_trip_stepper.h"

// The Windows program's animation one pass at a time under Wine, however busy the machine: the
// Wine form of the Linux harness's PassStepper, with the same frames (the frame index l, 0..23).
//
// Wine sends a pass's frame to the server either as the pass draws it (when the program last
// looked at its queue a while ago) or in the pause's round of events, once the program finds the
// queue empty. Between two passes the program is held at that sending: the frame of the pass
// just made is on screen, and input played now is handled in the round of events of that pause
// (the program looks at its queue once more after sending) and acts on the very next pass.
class WinePassStepper {
 public:
  explicit WinePassStepper(WindowsSession& session);

  // Runs until `frame` is on screen after a pass, at most `most_passes` passes; true once there.
  bool run_until_shown(int frame, int most_passes = 100);

  // The next pass: the frame it put on screen, or nothing when the program ended before it (see
  // ended()) or the screen shows no frame. Throws when no pass comes within a few hundred round
  // trips.
  std::optional<int> next();
  bool ended() const { return ended_; }

  // The frame on screen between passes.
  std::optional<int> shown() const { return session_.probe.read(); }

  // Processor time the program spends in a pass, counts and all, averaged over the next `passes`.
  double cpu_seconds_per_pass(int passes);

  // Round trips until the program's window is on screen, then gives it the focus, as a window
  // manager would: Wine hands keys to a window only once it has the X input focus.
  void run_until_window_shown();

  WineRoundTripStepper& round_trips() { return stepper_; }

 private:
  WindowsSession& session_;
  WineRoundTripStepper stepper_;
  std::unique_ptr<ImagePuts> puts_;
  bool ended_ = false;
};
