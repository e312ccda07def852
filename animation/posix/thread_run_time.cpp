/*
 * Reads the calling thread's processor time from the POSIX per-thread clock, always returning a
 * value.
 */
#include "animation/thread_run_time.h"

#include <time.h>

std::optional<double> thread_run_time_ns() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e9 + static_cast<double>(now.tv_nsec);
}
