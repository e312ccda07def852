// The pace of the build that the real-window tests run: the program as shipped, except that the
// time of one count may be set by VEMBA_TEST_COUNT_NANOSECONDS, so that a test needs not wait
// two seconds for every pass at the start pace. Without the variable it is the program's own.
#include <cstdlib>
#include <string>

#include "animation/pace_counter.h"
#include "app/count_duration.h"

std::chrono::nanoseconds count_duration() {
  const char* text = std::getenv("VEMBA_TEST_COUNT_NANOSECONDS");
  if (text == nullptr) return PaceCounter::kCountDuration;
  char* end = nullptr;
  const long long nanoseconds = std::strtoll(text, &end, 10);
  if (end == text || *end != '\0' || nanoseconds <= 0) return PaceCounter::kCountDuration;
  return std::chrono::nanoseconds(nanoseconds);
}
