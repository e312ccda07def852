#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "tests/window/harness/program_session.h"
#include "tests/window/harness/round_trip_stepper.h"
#include "tests/window/harness/image_puts.h"

// The animation one pass at a time, however busy the machine (RoundTripStepper). Between two passes
// the program is held at the start of a pause: the frame of the pass just made is on screen, and
// input played now is handled in that pause and acts on the very next pass.
//
// A pass is told from the other round trips that the toolkit makes now and then (fetching the
// keyboard's state, the pointer's) by the picture it puts into the window (ImagePuts): a new frame
// fills the picture area's interior, and only that, while a repaint after the window came back
// into view fills the whole area, edge and all, in the middle of an event round. Frames are the
// frame index l (0..23; Image l+1).
class PassStepper {
 public:
  // The program may be held at its window's creation, or show its window already.
  explicit PassStepper(ProgramSession& session);

  // Runs until `frame` is on screen after a pass, at most `most_passes` passes; true once there.
  // From the window's creation it first runs until the window is on screen and gives it the
  // focus, as a window manager would.
  bool run_until_shown(int frame, int most_passes = 100);

  // The next pass: the frame it put on screen, or nothing when the program ended before it (see
  // ended()) or the screen shows no frame. Throws when no pass comes within a few dozen round
  // trips.
  std::optional<int> next();
  bool ended() const { return ended_; }

  // The frame on screen between passes.
  std::optional<int> shown() const { return session_.probe.read(); }

  // Plays input while the program is held, and returns once the server has handed the program an
  // event of kind `last_event` (KeyRelease, say), however long a window manager keeps it first.
  void deliver(const std::function<void()>& play, int last_event);

  // Processor time the program spends in a pass, counts and all, averaged over the next `passes`.
  // Counting is busy work, so it tells the pace apart from the rest of a pass by processor time
  // alone, which a busy machine does not change.
  double cpu_seconds_per_pass(int passes);

  // Round trips until the program's window is on screen, then gives it the focus (there is no
  // window manager to do so). Nothing to do when the window is known already.
  void run_until_window_shown();

  RoundTripStepper& round_trips() { return stepper_; }

 private:
  ProgramSession& session_;
  RoundTripStepper stepper_;
  // Made once the program's window is known (a start held at the window's creation finds it later).
  std::unique_ptr<ImagePuts> puts_;
  bool ended_ = false;
};
