#pragma once

#include <chrono>
#include <optional>
#include <vector>

#include "tests/harness/x11/frame_probe.h"

// Watches the frame on screen over time, for the benchmarks, which measure the program as it runs
// freely. Every wait polls the screen and gives up at its time-out. The tests do not race the
// program this way: they step it (Passes).
class FrameWatch {
 public:
  using Clock = std::chrono::steady_clock;
  struct Sample {
    Clock::time_point time;
    int frame;
  };

  // Waits read the screen every `poll_interval`: often enough to catch a frame that stays a few
  // milliseconds, seldom enough to leave the processor to the program, whose pace is a busy count.
  explicit FrameWatch(const FrameProbe& probe,
                      std::chrono::microseconds poll_interval = std::chrono::microseconds(1000))
      : probe_(probe), poll_interval_(poll_interval) {}

  std::optional<int> current() const { return probe_.read(); }

  // The first frame identified on screen.
  std::optional<int> wait_for_any(std::chrono::milliseconds timeout) const;
  // True once `frame` is on screen.
  bool wait_for(int frame, std::chrono::milliseconds timeout) const;
  // The first identified frame other than `frame`.
  std::optional<int> wait_for_change(int frame, std::chrono::milliseconds timeout) const;
  // True when nothing but `frame` is seen during `duration` (unidentified reads are ignored).
  bool stays(int frame, std::chrono::milliseconds duration) const;
  // Each change of frame seen during `duration`, the first sample included.
  std::vector<Sample> changes_during(std::chrono::milliseconds duration) const;

  // Passes per second of a cycle that runs in `direction`, from how far the frame moved between close
  // reads, read as fast as the screen can be read. Two reads further apart than `longest_gap`
  // (the watcher was not scheduled, the server was busy) are not compared, so a wrap of 24
  // frames or more between two reads is never miscounted.
  struct PassRate {
    double per_second = 0;
    long passes = 0;
    double seconds = 0;
    int samples = 0;
    int largest_step = 0;
  };
  enum class Direction { kForward, kBackward };
  PassRate pass_rate(std::chrono::milliseconds duration, Direction direction = Direction::kForward,
                     std::chrono::microseconds longest_gap = std::chrono::milliseconds(2)) const;

 private:
  std::optional<int> read_after_interval() const;

  const FrameProbe& probe_;
  std::chrono::microseconds poll_interval_;
};
