#include "animation/thread_run_time.h"

// Windows charges a thread's time in whole scheduler ticks (10 to 16 ms), thirty times the
// length of a calibration trial: a trial would mostly seem not to have run at all. No finer
// measure is to be had.
std::optional<double> thread_run_time_ns() { return std::nullopt; }
