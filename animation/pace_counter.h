#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>

// The counting of pause. One count is a fixed amount of spin work, chosen once at start so that
// it takes about a given time on this machine; a pause then lasts in proportion to its number
// of counts. Counting reads no clock and processes no events.
class PaceCounter {
 public:
  // The time of one count in the program: the start pace of 1,000,001 counts is then about two
  // seconds a frame, and the slowest pace the pointer can set about 25 ms.
  static constexpr std::chrono::nanoseconds kCountDuration{2000};

  // Measures this machine against the steady clock (a few milliseconds, longer only on a
  // machine too busy to let short trials run whole) and returns a counter whose count takes
  // about count_duration. The program measures at its first count
  // (PaceCounterCalibratedAtFirstCount), once nothing else of its own competes for the processor.
  static PaceCounter calibrated(std::chrono::nanoseconds count_duration = kCountDuration);

  // A clock to calibrate against: nanoseconds from some fixed point, never going back. The
  // steady clock in the program; tests give a coarser one, as a browser's is.
  using Clock = std::function<double()>;
  // The same, timed by that clock. Whatever steps the clock takes, it ends: a clock that does
  // not move at all, or work that takes no time, is a FatalError, never an endless count.
  // Untold, the thread's run time is left unread, as where the platform cannot tell it (a
  // browser): tests calibrate that way too.
  enum class RunTimes { kAsThePlatformTells, kUntold };
  static PaceCounter calibrated(std::chrono::nanoseconds count_duration, const Clock& clock,
                                RunTimes run_times = RunTimes::kAsThePlatformTells);

  // One timed run of counts: per count, the steady-clock time it took and the time its thread
  // actually ran, which leaves out any time the thread was set aside for other work.
  struct Trial {
    double took_ns;
    double ran_ns;
    // Undisturbed: its thread ran for nearly all of it.
    bool ran_whole() const { return ran_ns >= 0.98 * took_ns; }
  };
  // The time of one count as the trials show it: the fastest undisturbed trial's, or when
  // every trial was disturbed, the fastest run time.
  static double undisturbed_count_time(std::span<const Trial> trials);

  // Whether trials that cannot be told whole or not are enough: the fastest few agree to within
  // within_ns a count (a clock step or two), as only undisturbed trials do.
  static bool trials_agree(std::span<const Trial> trials, double within_ns);

  // A counter doing spins_per_count turns of the spin loop per count; tests use 0.
  explicit PaceCounter(std::int64_t spins_per_count);
  virtual ~PaceCounter() = default;
  PaceCounter(const PaceCounter&) = default;
  PaceCounter& operator=(const PaceCounter&) = default;

  // Busy-counts this many counts (none if not positive). Virtual so that tests can record
  // how many counts a pause asks for instead of spending the time.
  virtual void count(std::int64_t counts) const;

  std::int64_t spins_per_count() const { return spins_per_count_; }

 private:
  std::int64_t spins_per_count_;
};

// A counter that measures this machine at its first count instead of before the window shows:
// the first picture then comes that much sooner, and the measuring runs once the start-up's own
// work (decoding the pictures, making the window's copies of them, a page's start-up) no longer
// competes for the processor. The first pause pays for it: the counts the measuring took the time
// of are left out of that pause, so it lasts as long as it would have.
class PaceCounterCalibratedAtFirstCount : public PaceCounter {
 public:
  using Calibrate = std::function<std::unique_ptr<PaceCounter>()>;
  // calibrate measures and returns the counter to count with; clock times it (nanoseconds; the
  // steady clock unless given).
  PaceCounterCalibratedAtFirstCount(Calibrate calibrate, std::chrono::nanoseconds count_duration, Clock clock = {});

  void count(std::int64_t counts) const override;

 private:
  Calibrate calibrate_;
  std::chrono::nanoseconds count_duration_;
  Clock clock_;
  mutable std::unique_ptr<PaceCounter> calibrated_;
};
