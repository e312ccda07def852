#include "animation/thread_run_time.h"

// A browser tells a page nothing of the time its thread has run.
std::optional<double> thread_run_time_ns() { return std::nullopt; }
