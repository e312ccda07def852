#include "animation/thread_run_time.h"

#include <chrono>

// Windows charges a thread's time in whole scheduler ticks (10 to 16 ms), thirty times the
// length of a calibration trial: a trial would mostly seem not to have run at all. With no
// finer measure to be had, this is the steady clock, which counts every trial as having run
// whole; the fastest of the trials still sets the pace, since being set aside only ever makes
// a trial slower.
double thread_run_time_ns() {
  return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
