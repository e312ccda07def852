#include "animation/pace_counter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "errors/fatal_error.h"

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

// Where a trial cannot be told whole or not (a browser), trials go on until the fastest few
// agree to within a clock step or two, as trials slowed by other work's time slices do not.
TEST(Calibration, UntoldTrialsAreEnoughOnceTheFastestFewAgree) {
  struct Case {
    const char* what;
    std::vector<double> took_ns;
    bool enough;
  };
  const Case cases[] = {
      {"an idle machine", {2000, 2010, 2005, 2012}, true},
      {"too few trials, however close", {2000, 2000, 2000}, false},
      {"each slowed by a different amount", {2600, 2300, 3100, 2450, 2900, 2150}, false},
      {"three agree, but a faster one stands alone", {2400, 2405, 2410, 2000}, false},
      {"slower ones at first, then the fastest agree", {2400, 3000, 2000, 2600, 2015, 2008}, true},
  };
  constexpr double within_ns = 20;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<Trial> trials;
    for (const double took : c.took_ns) trials.push_back({took, took});
    EXPECT_EQ(PaceCounter::trials_agree(trials, within_ns), c.enough);
  }
}

}  // namespace

namespace {

// The steady-clock time of one count in the fastest of `runs` runs of `counts` counts.
double fastest_count_ns(const PaceCounter& counter, std::int64_t counts, int runs) {
  double fastest_ns = 1e300;
  for (int run = 0; run < runs; ++run) {
    const auto start = std::chrono::steady_clock::now();
    counter.count(counts);
    const std::chrono::duration<double, std::nano> took = std::chrono::steady_clock::now() - start;
    fastest_ns = std::min(fastest_ns, took.count() / static_cast<double>(counts));
  }
  return fastest_ns;
}

}  // namespace

// Calibrated on this machine, a count takes about the time asked for. The count is timed as the
// fastest of a few runs, since being set aside by other work only ever slows a run; the window
// is wide (a factor of twenty either way), so that only a measure that cannot work on this
// platform lands outside it, never a busy machine.
TEST(Calibration, ACalibratedCountTakesAboutTheTimeAskedFor) {
  constexpr std::chrono::nanoseconds asked{2000};
  const PaceCounter counter = PaceCounter::calibrated(asked);
  const double fastest_ns = fastest_count_ns(counter, 2000, 5);
  EXPECT_GT(fastest_ns, static_cast<double>(asked.count()) / 20);
  EXPECT_LT(fastest_ns, static_cast<double>(asked.count()) * 20);
}

// A browser's clock moves in steps of 100 us to 1 ms, and an optimised count may finish a whole
// warm-up within one step: calibration must still end, and still time the count. Against the
// steady clock cut to 1 ms steps, as Firefox's, a warm-up of the old fixed size read as no time at
// all and asked for billions of counts per trial. With the thread's run time untold, as in a
// browser, the trials are sized from the warm-up and stop once they agree.
TEST(Calibration, EndsAndTimesTheCountAgainstACoarseClock) {
  struct Case {
    const char* what;
    double step_ns;
    PaceCounter::RunTimes run_times;
  };
  const Case cases[] = {
      {"1 ms steps", 1e6, PaceCounter::RunTimes::kAsThePlatformTells},
      {"100 us steps, run time untold", 1e5, PaceCounter::RunTimes::kUntold},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const PaceCounter::Clock coarse = [step_ns = c.step_ns] {
      const std::chrono::duration<double, std::nano> now = std::chrono::steady_clock::now().time_since_epoch();
      return std::floor(now.count() / step_ns) * step_ns;
    };
    constexpr std::chrono::nanoseconds asked{2000};
    const auto start = std::chrono::steady_clock::now();
    const PaceCounter counter = PaceCounter::calibrated(asked, coarse, c.run_times);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));

    const double fastest_ns = fastest_count_ns(counter, 20000, 3);
    EXPECT_GT(fastest_ns, static_cast<double>(asked.count()) / 20);
    EXPECT_LT(fastest_ns, static_cast<double>(asked.count()) * 20);
  }
}

// A clock that never moves cannot time anything: a fatal fault, not a count without end.
TEST(Calibration, AClockThatNeverMovesIsAFatalFault) {
  EXPECT_THROW(PaceCounter::calibrated(std::chrono::nanoseconds{2000}, [] { return 0.0; }), FatalError);
}
