#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <optional>

#include "tests/harness/platform_session.h"

// The animation one pass at a time, however busy the machine: the program waits after each frame
// it shows (the seam), with that frame on screen, until it is told to go on. Input played while
// it waits is handled in the pause that follows and acts on the very next pass. Frames are the
// frame index l (0..23; Image l+1).
class Passes {
 public:
  // The program waits at its first frame.
  explicit Passes(PlatformSession& platform) : platform_(platform), shown_(platform.first_frame()) {}

  // The frame the program waits at.
  int shown() const { return shown_; }

  // Lets the program go on to the next frame: the frame it showed, or nothing when it ended
  // first (see ended()). Input played since the last step has all reached the program before it
  // goes on. Throws when it does neither within `timeout` (it hangs, or counts a pause far
  // longer than the test meant).
  std::optional<int> next(std::chrono::milliseconds timeout = std::chrono::minutes(2));
  bool ended() const { return ended_; }

  // Goes on until `frame` is shown, at most `most_passes` passes; true once it is.
  bool run_until_shown(int frame, int most_passes = 100);

  // Goes on until the program ends by itself, at most `timeout`; true when it did. For endings
  // that come from a desktop in its own time (a window manager's close button, say).
  bool run_until_ended(std::chrono::milliseconds timeout);

  // Processor time the program spends in a pass, counts and all, averaged over the next `passes`.
  // Counting is busy work, so processor time tells the pace apart from the rest of a pass, and a
  // busy machine does not change it.
  double cpu_seconds_per_pass(int passes);

  // Lets the program run on by itself while `play` runs (a storm of input, say), then holds it
  // again at the next frame it shows.
  void run_freely_while(const std::function<void()>& play);

  // Lets the program run on by itself for good, as the shipped program runs: from now on it
  // neither waits at a frame nor says which it showed, and takes its input as it comes, so the
  // test can only watch the screen. No further pass can be stepped.
  void let_run_freely();

 private:
  std::optional<int> step(bool input_played, std::chrono::milliseconds timeout);

  PlatformSession& platform_;
  int shown_;
  std::atomic<bool> ended_ = false;
  bool free_ = false;
};
