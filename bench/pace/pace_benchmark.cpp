// The pace of the animation: how long one count of a calibrated counter takes (aimed at 2 us on
// any machine), and whether real pauses of the loop keep the proportion of their counts.

#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "animation/pace_counter.h"
#include "animation/vemba_kidney.h"
#include "animation/window_services.h"
#include "frames/frame_count.h"
#include "frames/picture_holders.h"

namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

// Processor time of this thread. Beside the wall clock it tells the counter's own pace apart
// from time lost to other programs on a shared machine.
double thread_seconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double mean(const std::vector<double>& values) {
  double sum = 0;
  for (double value : values) sum += value;
  return sum / static_cast<double>(values.size());
}

const PaceCounter& calibrated_counter() {
  static const PaceCounter counter = PaceCounter::calibrated();
  return counter;
}

// Time of one count, from runs of 10,000 counts (about 20 ms each).
void BM_CountTime(benchmark::State& state) {
  const PaceCounter& counter = calibrated_counter();
  constexpr std::int64_t counts = 10'000;
  const double thread_start = thread_seconds();
  for (auto _ : state) counter.count(counts);
  const double all_counts = static_cast<double>(state.iterations()) * counts;
  state.counters["us_per_count"] =
      benchmark::Counter(all_counts, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["us_per_count_cpu"] = (thread_seconds() - thread_start) / all_counts * 1e6;
  state.counters["spins_per_count"] = static_cast<double>(counter.spins_per_count());
}
BENCHMARK(BM_CountTime)->Unit(benchmark::kMillisecond)->UseRealTime();

// The calibration itself runs before the window shows, so its length is start-up time; the count
// time each fresh calibration gives shows how well calibrations agree with one another.
void BM_Calibration(benchmark::State& state) {
  std::vector<double> count_times;
  for (auto _ : state) {
    const PaceCounter counter = PaceCounter::calibrated();
    state.PauseTiming();
    // Best of three runs, so that a run preempted by other work does not count against the
    // calibration.
    constexpr std::int64_t counts = 5'000;
    double best = 1e9;
    for (int run = 0; run < 3; ++run) {
      const auto start = Clock::now();
      counter.count(counts);
      best = std::min(best, Seconds(Clock::now() - start).count() / counts * 1e6);
    }
    count_times.push_back(best);
    state.ResumeTiming();
  }
  const auto [fastest, slowest] = std::minmax_element(count_times.begin(), count_times.end());
  state.counters["fastest_us_per_count"] = *fastest;
  state.counters["slowest_us_per_count"] = *slowest;
}
BENCHMARK(BM_Calibration)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

struct PausesDone {};

// Stands in for the window so that the real loop runs. Each event round ends a pause, so the time
// between two rounds is one pass: the pause and a show that does nothing. In each round it sets
// k for the next pause from a schedule, and records how long the pause just ended took.
class PauseTimingWindow : public WindowServices {
 public:
  explicit PauseTimingWindow(std::vector<Field> schedule) : schedule_(std::move(schedule)) {}

  VembaKidney* form = nullptr;
  // seconds[i], thread_seconds[i]: the pause run with k = schedule[i], by wall clock and by
  // processor time.
  std::vector<double> seconds, thread_seconds;

  void show_picture(Picture) override {}
  void clear_window() override {}
  [[noreturn]] void end_program() override { throw PausesDone{}; }

  void process_pending_events() override {
    const auto now = Clock::now();
    const double thread_now = ::thread_seconds();
    if (++rounds_ < kFrameCount - 1) return;  // the start-up's rounds
    if (rounds_ > kFrameCount - 1) {
      seconds.push_back(Seconds(now - started_).count());
      thread_seconds.push_back(thread_now - thread_started_);
    }
    if (seconds.size() == schedule_.size()) throw PausesDone{};
    form->k = schedule_[seconds.size()];
    thread_started_ = ::thread_seconds();
    started_ = Clock::now();
  }

 private:
  std::vector<Field> schedule_;
  int rounds_ = 0;
  Clock::time_point started_;
  double thread_started_ = 0;
};

PictureHolders blank_holders() {
  // Pictures the window shows by doing nothing: any handles will do.
  return PictureHolders(PictureHolders::Pictures{});
}

// Real pauses of the loop at the start pace and at the manual-mode pace. Their ratio should be
// that of their counts, 1,000,001 / 10,001. Each iteration runs one start-pace pause and ten
// manual-pace ones, so that both kinds take about the same time in all.
void BM_PauseRatio(benchmark::State& state) {
  const PaceCounter& counter = calibrated_counter();
  const PictureHolders holders = blank_holders();
  const Field start_pace = Field::int32(1000000);
  const Field manual_pace = Field::int16(10000);
  constexpr int manual_pauses = 10;
  std::vector<double> long_pauses, short_pauses, long_thread, short_thread;
  for (auto _ : state) {
    std::vector<Field> schedule{start_pace};
    schedule.insert(schedule.end(), manual_pauses, manual_pace);
    PauseTimingWindow window(schedule);
    VembaKidney form(window, holders, counter);
    window.form = &form;
    try {
      form.Form_Activate();
    } catch (const PausesDone&) {
    }
    long_pauses.push_back(window.seconds.front());
    short_pauses.insert(short_pauses.end(), window.seconds.begin() + 1, window.seconds.end());
    long_thread.push_back(window.thread_seconds.front());
    short_thread.insert(short_thread.end(), window.thread_seconds.begin() + 1, window.thread_seconds.end());
  }
  state.counters["pause_1000000_ms"] = mean(long_pauses) * 1e3;
  state.counters["pause_10000_ms"] = mean(short_pauses) * 1e3;
  state.counters["ratio"] = mean(long_pauses) / mean(short_pauses);
  state.counters["ratio_cpu"] = mean(long_thread) / mean(short_thread);
  state.counters["expected_ratio"] = 1'000'001.0 / 10'001.0;
}
BENCHMARK(BM_PauseRatio)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
