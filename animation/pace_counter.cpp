#include "animation/pace_counter.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "animation/thread_run_time.h"

namespace {

// The unit of spin work: a multiply-add whose result feeds the next turn. A chain of dependent
// operations runs at the same speed whatever else shares the processor core, where a loop of
// plain additions was seen to run at half speed whenever the core was busy elsewhere. The empty
// asm hides the chain's value from the compiler, so it can neither work the chain out ahead nor
// drop or merge turns. Kept out of line so that calibration times the very code that counts.
[[gnu::noinline]] void spin(std::int64_t turns) {
  std::uint64_t chain = 1;
  for (std::int64_t turn = 0; turn < turns; ++turn) {
    chain = chain * 0x9E3779B97F4A7C15u + 1;
    __asm__ __volatile__("" : "+r"(chain));
  }
}

// One trial: counts run and timed both by the steady clock and by the time this thread ran
// (where the platform cannot tell that, as if it had run all the while).
PaceCounter::Trial run_trial(const PaceCounter& counter, std::int64_t counts) {
  const std::optional<double> ran_from = thread_run_time_ns();
  const auto start = std::chrono::steady_clock::now();
  counter.count(counts);
  const std::chrono::duration<double, std::nano> took = std::chrono::steady_clock::now() - start;
  const std::optional<double> ran_to = thread_run_time_ns();
  const double ran = ran_from && ran_to ? *ran_to - *ran_from : took.count();
  return {std::max(took.count(), 1.0) / static_cast<double>(counts), std::max(ran, 1.0) / static_cast<double>(counts)};
}

// The smallest step the steady clock shows: tens of nanoseconds on a desktop, but a browser
// page's clock moves in steps of 100 us. The fastest of a few steps.
double steady_clock_step_ns() {
  double step = std::numeric_limits<double>::infinity();
  for (int i = 0; i < 3; ++i) {
    const auto from = std::chrono::steady_clock::now();
    auto to = from;
    while (to == from) to = std::chrono::steady_clock::now();
    step = std::min(step, std::chrono::duration<double, std::nano>(to - from).count());
  }
  return step;
}

}  // namespace

PaceCounter::PaceCounter(std::int64_t spins_per_count) : spins_per_count_(spins_per_count) {}

void PaceCounter::count(std::int64_t counts) const {
  for (std::int64_t counter = 0; counter < counts; ++counter) spin(spins_per_count_);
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

PaceCounter PaceCounter::calibrated(std::chrono::nanoseconds count_duration) {
  // A probe counter with a known amount of work per count. A short first run lets the processor
  // reach its working clock and tells how many counts make a trial of about half a millisecond.
  const PaceCounter probe(1000);
  constexpr std::int64_t warm_up_counts = 1000;
  const Trial warm_up = run_trial(probe, warm_up_counts);
  // A trial is timed to within a clock step, so it lasts at least a hundred of them: half a
  // millisecond on a desktop, ten in a browser page.
  const double clock_step = steady_clock_step_ns();
  const double trial_ns = std::max(5e5, 100 * clock_step);
  auto trial_counts = std::max<std::int64_t>(1, std::llround(trial_ns / warm_up.ran_ns));

  // Trials this short usually run whole even while the start-up keeps other threads busy;
  // being set aside for a while only ever makes a trial slower, and is seen in its run time.
  // Where the platform cannot tell the time the thread ran, every trial seems whole, and only
  // many of them make it likely that one was not set aside: the fastest of them counts.
  const bool runs_told = thread_run_time_ns().has_value();
  const int whole_trials_wanted = runs_told ? 4 : 24;
  constexpr int most_trials = 64;
  std::vector<Trial> trials;
  int whole = 0;
  for (int tried = 0; whole < whole_trials_wanted && tried < most_trials; ++tried) {
    const Trial trial = run_trial(probe, trial_counts);
    // Too short to be timed (a warm-up slowed by other work asked for too few counts): longer.
    if (trial.took_ns * static_cast<double>(trial_counts) < 50 * clock_step) {
      trial_counts *= 2;
      continue;
    }
    trials.push_back(trial);
    if (trial.ran_whole()) ++whole;
  }
  if (trials.empty()) trials.push_back(run_trial(probe, trial_counts));

  const double spins = static_cast<double>(probe.spins_per_count()) *
                       static_cast<double>(count_duration.count()) / undisturbed_count_time(trials);
  return PaceCounter(std::max<std::int64_t>(1, std::llround(spins)));
}
