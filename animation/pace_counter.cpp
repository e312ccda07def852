#include "animation/pace_counter.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "animation/thread_run_time.h"
#include "errors/fatal_error.h"

namespace {

// Where each count leaves the value of its spin chain, so that the chain is work that has a use.
// A compiler that sees a loop whose results nobody reads may drop it: the optimising WebAssembly
// compilers of browsers did, and a count then took no time at all.
volatile std::uint64_t spin_result;

// The unit of spin work: a multiply-add whose result feeds the next turn. A chain of dependent
// operations runs at the same speed whatever else shares the processor core, where a loop of
// plain additions was seen to run at half speed whenever the core was busy elsewhere. The empty
// asm hides the chain's value from the compiler, so it can neither work the chain out ahead nor
// drop or merge turns; its result is returned, since the asm means nothing to a WebAssembly
// engine's own optimiser. Kept out of line so that calibration times the very code that counts.
[[gnu::noinline]] std::uint64_t spin(std::int64_t turns) {
  std::uint64_t chain = 1;
  for (std::int64_t turn = 0; turn < turns; ++turn) {
    chain = chain * 0x9E3779B97F4A7C15u + 1;
    __asm__ __volatile__("" : "+r"(chain));
  }
  return chain;
}

double steady_clock_ns() {
  return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// One trial: counts run and timed both by the clock and by the time this thread ran (where that
// is untold, as if it had run all the while).
PaceCounter::Trial run_trial(const PaceCounter& counter, std::int64_t counts, const PaceCounter::Clock& clock,
                             bool runs_told) {
  const std::optional<double> ran_from = runs_told ? thread_run_time_ns() : std::nullopt;
  const double start = clock();
  counter.count(counts);
  const double took = clock() - start;
  const std::optional<double> ran_to = runs_told ? thread_run_time_ns() : std::nullopt;
  const double ran = ran_from && ran_to ? *ran_to - *ran_from : took;
  return {std::max(took, 1.0) / static_cast<double>(counts), std::max(ran, 1.0) / static_cast<double>(counts)};
}

// The smallest step the clock shows: tens of nanoseconds on a desktop, but a browser page's
// clock moves in steps of 100 us (Chromium) or 1 ms (Firefox). The fastest of a few steps.
double clock_step_ns(const PaceCounter::Clock& clock) {
  // Far more readings than any clock takes to move: a second or more of reading.
  constexpr std::int64_t most_readings = 100'000'000;
  double step = std::numeric_limits<double>::infinity();
  for (int i = 0; i < 3; ++i) {
    const double from = clock();
    double to = from;
    for (std::int64_t reading = 0; to == from; ++reading) {
      if (reading == most_readings) throw FatalError("cannot calibrate the pace: the clock does not move");
      to = clock();
    }
    step = std::min(step, to - from);
  }
  return step;
}

}  // namespace

PaceCounter::PaceCounter(std::int64_t spins_per_count) : spins_per_count_(spins_per_count) {}

void PaceCounter::count(std::int64_t counts) const {
  std::uint64_t result = 0;
  for (std::int64_t counter = 0; counter < counts; ++counter) result ^= spin(spins_per_count_);
  spin_result = result;
}

double PaceCounter::undisturbed_count_time(std::span<const Trial> trials) {
  // A trial whose thread ran whole was not set aside for other work, and its steady-clock
  // time is the count's own. Of those the fastest wins, since the processor may
  // still have been reaching its working clock in the first ones.
  double fastest_whole = std::numeric_limits<double>::infinity();
  double fastest_run = std::numeric_limits<double>::infinity();
  for (const Trial& trial : trials) {
    if (trial.ran_whole()) fastest_whole = std::min(fastest_whole, trial.took_ns);
    fastest_run = std::min(fastest_run, trial.ran_ns);
  }
  // On a machine so busy that no trial ran whole, the time the thread did run is the best
  // measure left: it leaves out the time taken by others.
  return std::isfinite(fastest_whole) ? fastest_whole : fastest_run;
}

bool PaceCounter::trials_agree(std::span<const Trial> trials, double within_ns) {
  // Other work takes the processor for whole time slices of a millisecond or more, at no set
  // moment, so trials slowed by it differ from each other by far more than a clock step or two;
  // trials that agree that closely ran undisturbed. Agreement is always with the fastest trial so
  // far: one found faster later starts the count again.
  constexpr std::size_t least_trials = 4;
  constexpr std::size_t agreeing_trials = 3;
  if (trials.size() < least_trials) return false;
  double fastest = std::numeric_limits<double>::infinity();
  for (const Trial& trial : trials) fastest = std::min(fastest, trial.took_ns);
  const auto agreeing = std::count_if(trials.begin(), trials.end(), [&](const Trial& trial) { return trial.took_ns <= fastest + within_ns; });
  return static_cast<std::size_t>(agreeing) >= agreeing_trials;
}

PaceCounter PaceCounter::calibrated(std::chrono::nanoseconds count_duration) {
  return calibrated(count_duration, steady_clock_ns);
}

PaceCounter PaceCounter::calibrated(std::chrono::nanoseconds count_duration, const Clock& clock, RunTimes run_times) {
  const bool runs_told = run_times == RunTimes::kAsThePlatformTells && thread_run_time_ns().has_value();
  // A probe counter with a known amount of work per count. A trial is timed to within a clock
  // step, so it lasts at least a hundred of them: half a millisecond on a desktop, ten or a
  // hundred in a browser page.
  const PaceCounter probe(1000);
  const double clock_step = clock_step_ns(clock);
  const double trial_ns = std::max(5e5, 100 * clock_step);

  // The warm-up lets the processor reach its working clock and finds how many counts fill a
  // trial: counts doubled from one until a run lasts a trial. It is measured, never guessed
  // from a run too short for the clock to see: the same code may run a hundred times faster
  // once a browser has optimised it (as on a reload, from its cache), and a run that fits in
  // one clock step would ask for billions of counts.
  constexpr std::int64_t most_counts = std::int64_t{1} << 30;
  std::int64_t trial_counts = 1;
  Trial warm_up = run_trial(probe, trial_counts, clock, runs_told);
  for (; warm_up.took_ns * static_cast<double>(trial_counts) < trial_ns; warm_up = run_trial(probe, trial_counts, clock, runs_told)) {
    if (trial_counts >= most_counts) throw FatalError("cannot calibrate the pace: counting takes no time");
    trial_counts *= 2;
  }

  // Trials this short usually run whole even while the start-up keeps other threads busy;
  // being set aside for a while only ever makes a trial slower, and is seen in its run time.
  // Where the platform cannot tell the time the thread ran, every trial seems whole: there the
  // last doubling, up to twice a trial long, sizes the trials to one trial's length, and the
  // trials go on until the fastest few agree (trials_agree), or else for as long as before.
  if (!runs_told) {
    trial_counts = std::max<std::int64_t>(1, std::llround(trial_ns / warm_up.took_ns));
  }
  const int whole_trials_wanted = runs_told ? 4 : 24;
  // Within about 0.4 s in all: a clock of 1 ms steps (Firefox's) makes each trial 100 ms long.
  const int most_trials = std::clamp(static_cast<int>(4e8 / trial_ns), 4, 64);
  std::vector<Trial> trials;
  int whole = 0;
  for (int tried = 0; whole < whole_trials_wanted && tried < most_trials; ++tried) {
    const Trial trial = run_trial(probe, trial_counts, clock, runs_told);
    // Too short to be timed (a warm-up slowed by other work found too few counts): longer. The
    // counts double only while a trial lasts less than half a trial, so this stays bounded.
    if (trial.took_ns * static_cast<double>(trial_counts) < 50 * clock_step) {
      trial_counts *= 2;
      continue;
    }
    trials.push_back(trial);
    if (trial.ran_whole()) ++whole;
    if (!runs_told && trials_agree(trials, 2 * clock_step / static_cast<double>(trial_counts))) break;
  }
  if (trials.empty()) trials.push_back(run_trial(probe, trial_counts, clock, runs_told));

  const double spins = static_cast<double>(probe.spins_per_count()) *
                       static_cast<double>(count_duration.count()) / undisturbed_count_time(trials);
  return PaceCounter(std::max<std::int64_t>(1, std::llround(spins)));
}

PaceCounterCalibratedAtFirstCount::PaceCounterCalibratedAtFirstCount(Calibrate calibrate,
                                                                     std::chrono::nanoseconds count_duration,
                                                                     Clock clock)
    : PaceCounter(0),
      calibrate_(std::move(calibrate)),
      count_duration_(count_duration),
      clock_(clock ? std::move(clock) : Clock(steady_clock_ns)) {}

void PaceCounterCalibratedAtFirstCount::count(std::int64_t counts) const {
  if (!calibrated_) {
    const double from = clock_();
    calibrated_ = calibrate_();
    const double took_counts = (clock_() - from) / static_cast<double>(count_duration_.count());
    if (counts <= 0) return;
    counts = took_counts >= static_cast<double>(counts) ? 0 : counts - static_cast<std::int64_t>(took_counts);
  }
  calibrated_->count(counts);
}
