#include "animation/thread_run_time.h"

#include <chrono>

// A browser tells a page nothing of the time its thread has run. The steady clock stands in,
// which counts every trial as having run whole; the fastest of the trials still sets the pace,
// since being set aside only ever makes a trial slower.
double thread_run_time_ns() {
  return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
