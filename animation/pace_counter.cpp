#include "animation/pace_counter.h"

#include <algorithm>
#include <cmath>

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

std::chrono::nanoseconds time_of(const PaceCounter& counter, std::int64_t counts) {
  const auto start = std::chrono::steady_clock::now();
  counter.count(counts);
  return std::max(std::chrono::steady_clock::now() - start, std::chrono::nanoseconds{1});
}

double nanoseconds_per_count(std::chrono::nanoseconds time, std::int64_t counts) {
  return static_cast<double>(time.count()) / static_cast<double>(counts);
}

}  // namespace

PaceCounter::PaceCounter(std::int64_t spins_per_count) : spins_per_count_(spins_per_count) {}

void PaceCounter::count(std::int64_t counts) const {
  for (std::int64_t counter = 0; counter < counts; ++counter) spin(spins_per_count_);
}

PaceCounter PaceCounter::calibrated() {
  // A probe counter with a known amount of work per count. A short first run lets the processor
  // reach its working clock and tells how many counts make a trial of about 2 ms.
  const PaceCounter probe(1000);
  constexpr std::int64_t warm_up_counts = 2000;
  const double warm_up = nanoseconds_per_count(time_of(probe, warm_up_counts), warm_up_counts);
  const auto trial_counts = std::max<std::int64_t>(1, std::llround(2e6 / warm_up));

  // The fastest of several trials is the one least disturbed by other work on the machine:
  // being preempted only ever makes a trial slower. Short trials, shorter than the scheduler's
  // time slice, are often left whole even while the start-up keeps the other threads busy.
  constexpr int trials = 8;
  auto best = std::chrono::nanoseconds::max();
  for (int trial = 0; trial < trials; ++trial) best = std::min(best, time_of(probe, trial_counts));

  const double probe_count = nanoseconds_per_count(best, trial_counts);
  const double spins = static_cast<double>(probe.spins_per_count()) *
                       static_cast<double>(count_duration.count()) / probe_count;
  return PaceCounter(std::max<std::int64_t>(1, std::llround(spins)));
}
