#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "tests/harness/eyes.h"
#include "tests/harness/hands.h"
#include "tests/harness/seam_link.h"

// What every platform's tests may ask for. Settings only some platforms know (an X server's, the
// Linux program's environment) belong to those platforms' launchers (tests/harness/x11).
struct SessionOptions {
  // The time of one count of the pause in the tests' build of the program. Short by default: a
  // pass at the start pace then lasts about 20 ms instead of 2 s. Tests of the pace make it
  // longer, so that the pauses the pointer sets stand well above the rest of a pass.
  std::chrono::nanoseconds count_duration{20};
};

// One part of the program's memory as its platform tells it, in KiB. Memory that a garbage
// collector looks after wanders from one look to the next whatever the program does, so a long
// run judges it by medians rather than by its growth.
struct MemoryFigure {
  std::string name;
  long kib = 0;
  bool collected = false;
};

// The program under test on one platform, started by that platform's launcher and held at the
// first frame it shows, with the user's hands and eyes on it. Destroying it ends the program and
// everything started for it, whatever state the test left them in.
class PlatformSession {
 public:
  virtual ~PlatformSession() = default;

  virtual Hands& hands() = 0;
  virtual Eyes& eyes() = 0;
  virtual SeamLink& seam() = 0;

  // The frame the program showed first, and waits at when the session is made.
  int first_frame() const { return first_frame_; }

  // True when the program ended by itself, as it should (status 0), within the platform's time
  // for ending; what happened otherwise in `why`.
  virtual bool ended_well(std::string& why) = 0;
  // True once the program's window has gone, waiting a few seconds at most.
  virtual bool window_gone() = 0;

  // Processor time the program has used so far, in seconds; its anonymous resident memory, in
  // KiB. Nothing once it is gone.
  virtual std::optional<double> program_cpu_seconds() = 0;
  virtual std::optional<long> program_memory_kib() = 0;
  // The program's memory in the parts its platform tells apart, for watching it over a long run;
  // the anonymous resident memory alone unless the platform tells more. Empty once it is gone.
  virtual std::vector<MemoryFigure> memory_figures() {
    const std::optional<long> kib = program_memory_kib();
    if (!kib) return {};
    return {{"anonymous resident", *kib}};
  }

 protected:
  int first_frame_ = -1;
};
