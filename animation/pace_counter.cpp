#include "animation/pace_counter.h"

#include <algorithm>
#include <cmath>

namespace {

// The unit of spin work. The empty asm claims to read and change the loop variable, so the
// compiler can neither work out the trip count nor drop or merge the iterations.
void spin(std::int64_t turns) {
  for (std::int64_t turn = 0; turn < turns; ++turn) {
    __asm__ __volatile__("" : "+r"(turn));
  }
}

std::chrono::nanoseconds time_of_spin(std::int64_t turns) {
  const auto start = std::chrono::steady_clock::now();
  spin(turns);
  return std::chrono::steady_clock::now() - start;
}

}  // namespace

PaceCounter::PaceCounter(std::int64_t spins_per_count) : spins_per_count_(spins_per_count) {}

void PaceCounter::count(std::int64_t counts) const {
  for (std::int64_t counter = 0; counter < counts; ++counter) spin(spins_per_count_);
}

PaceCounter PaceCounter::calibrated() {
  using namespace std::chrono;

  // A short warm-up lets the processor reach its working clock and gives a first estimate.
  constexpr std::int64_t warm_up_turns = 2'000'000;
  const auto warm_up = std::max(time_of_spin(warm_up_turns), nanoseconds{1});
  const double estimate = static_cast<double>(warm_up.count()) / warm_up_turns;

  // Then trials of about 10 ms each; the fastest one is the one least disturbed by other work
  // on the machine (preemption only ever makes a trial slower).
  constexpr int trials = 7;
  const auto trial_turns =
      std::max<std::int64_t>(1, static_cast<std::int64_t>(10'000'000.0 / estimate));
  auto best = nanoseconds::max();
  for (int trial = 0; trial < trials; ++trial) best = std::min(best, time_of_spin(trial_turns));

  const double nanoseconds_per_turn = static_cast<double>(std::max(best, nanoseconds{1}).count()) /
                                      static_cast<double>(trial_turns);
  const auto turns = std::llround(static_cast<double>(count_duration.count()) / nanoseconds_per_turn);
  return PaceCounter(std::max<std::int64_t>(1, turns));
}
