#include "animation/pace_counter.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Trial = PaceCounter::Trial;

// Calibration trusts the steady clock only for trials whose thread ran throughout; a trial cut
// short by other work must neither set the pace nor be thrown away when nothing better exists.
TEST(Calibration, TakesTheFastestUndisturbedTrialOrElseTheFastestRunTime) {
  struct Case {
    const char* what;
    std::vector<Trial> trials;
    double count_ns;
  };
  const Case cases[] = {
      {"all whole: the fastest", {{2100, 2100}, {2000, 1995}, {2050, 2049}}, 2000},
      {"a disturbed trial's short run time does not win", {{2100, 2099}, {4000, 1900}}, 2100},
      {"a whole trial just inside the share", {{2040, 2000}, {2500, 2490}}, 2040},
      {"none whole: the fastest run time", {{4000, 2000}, {3000, 1950}, {2600, 2100}}, 1950},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_DOUBLE_EQ(PaceCounter::undisturbed_count_time(c.trials), c.count_ns);
  }
}

}  // namespace
