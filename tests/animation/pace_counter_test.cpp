#include "animation/pace_counter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "errors/fatal_error.h"
#include "tests/fakes/counting_pace_counter.h"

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

// Calibrated at its first count, a counter leaves out of that first pause the counts whose time
// the measuring took, never more than the pause has, and counts every later pause whole with
// the counter the measuring gave.
TEST(Calibration, AtTheFirstCountThePausePaysForTheMeasuring) {
  struct Case {
    const char* what;
    double measuring_ns;
    std::int64_t first_counts;
    std::int64_t first_counted;
  };
  const Case cases[] = {
      {"measuring in no time", 0, 1'000'001, 1'000'001},
      {"a fifth of the pause", 400'000'000, 1'000'001, 800'001},
      {"part of a count is not left out", 3'000, 10, 9},
      {"longer than the pause", 50'000'000, 1'000, 0},
      {"a pause of no counts", 1'000'000, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    double now_ns = 0;
    int measured = 0;
    const CountingPaceCounter* counting = nullptr;
    const PaceCounterCalibratedAtFirstCount counter(
        [&] {
          ++measured;
          now_ns += c.measuring_ns;
          auto made = std::make_unique<CountingPaceCounter>();
          counting = made.get();
          return made;
        },
        std::chrono::nanoseconds{2000}, [&] { return now_ns; });
    EXPECT_EQ(measured, 0);
    counter.count(c.first_counts);
    counter.count(1'000'001);
    counter.count(7);
    EXPECT_EQ(measured, 1);
    ASSERT_NE(counting, nullptr);
    const std::vector<std::int64_t> later{1'000'001, 7};
    std::vector<std::int64_t> expected = c.first_counts > 0 ? std::vector<std::int64_t>{c.first_counted} : std::vector<std::int64_t>{};
    expected.insert(expected.end(), later.begin(), later.end());
    EXPECT_EQ(counting->counts_per_pause, expected);
  }
}
