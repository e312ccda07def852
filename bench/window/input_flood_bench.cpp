// The program under floods of input, through the real-window tests' harness and the testing
// build's seam (its own Xvfb):
// - handling rate: plain keys typed while the program waits between two passes, then the
//   processor time the program spends on the pass that takes them in (its own time for an empty
//   pass taken off), beside the rate at which this machine's X server takes XTEST input from the
//   harness;
// - a steady flood of plain keys (8,000 a second for 5 s) and then Escape, while the program runs
//   freely: how long it takes to end after the Escape, and the most memory it holds;
// - memory: the program's anonymous resident memory during and after a 2-minute random storm at
//   2,400 actions a second, beside before it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <thread>

#include "tests/harness/input_storm.h"
#include "tests/harness/x11/program_sessions.h"

namespace {

using Clock = std::chrono::steady_clock;

void use_linux_platform() { setenv("VEMBA_TEST_PLATFORM", VEMBA_LINUX_PLATFORM_SETTINGS, 0); }

void BM_KeyFloodHandlingRate(benchmark::State& state) {
  use_linux_platform();
  const long taps = state.range(0);
  constexpr char kPlainKeys[] = {',', '.', '/', ' ', '-'};
  double handled_per_second = 0, played_per_second = 0;
  for (auto _ : state) {
    Session session;
    session.passes.run_until_shown(1);
    const double empty_pass = session.passes.cpu_seconds_per_pass(3);

    const auto start = Clock::now();
    for (long tap = 0; tap < taps; ++tap) session.input.type(std::string_view(&kPlainKeys[tap % 5], 1));
    session.input.sync();
    const std::chrono::duration<double> playing = Clock::now() - start;

    const auto before = session.platform().program_cpu_seconds();
    session.passes.next(std::chrono::minutes(10));
    const auto after = session.platform().program_cpu_seconds();
    if (!before || !after || session.passes.ended()) {
      state.SkipWithError("the program ended during the flood");
      return;
    }
    // A tap is two X events: the key's press and its release.
    const double events = 2.0 * static_cast<double>(taps);
    handled_per_second = events / std::max(*after - *before - empty_pass, 1e-6);
    played_per_second = events / playing.count();
  }
  state.counters["x_events"] = 2.0 * static_cast<double>(taps);
  state.counters["handled_per_s"] = handled_per_second;
  state.counters["played_per_s"] = played_per_second;
}
BENCHMARK(BM_KeyFloodHandlingRate)->Arg(20000)->Arg(50000)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// Plain keys typed at a steady rate while the program runs freely (the pointer resting in the
// area), then Escape: how long the program takes to end after it, and the most memory it holds
// meanwhile. A program slower than the keys come keeps a backlog that grows with them.
void BM_SustainedKeyFloodThenEscape(benchmark::State& state) {
  use_linux_platform();
  const long keys_per_second = state.range(0);
  const auto duration = std::chrono::seconds(state.range(1));
  constexpr auto kMostWait = std::chrono::seconds(120);
  constexpr char kPlainKeys[] = {',', '.', '/', ' ', '-'};
  double ending_seconds = 0;
  long before_kib = 0, most_kib = 0, keys = 0;
  for (auto _ : state) {
    // The program's own pace: a count of 2 us.
    LinuxProgramSession session({}, {.count_duration = std::chrono::nanoseconds(2000)});
    session.passes.run_until_shown(1);
    session.input.point_at_interior(500, 300);
    session.passes.next();
    before_kib = session.platform().program_memory_kib().value_or(0);
    session.passes.run_freely_while([&] {
      const auto start = Clock::now();
      // In steps of 10 ms, as many keys as the rate asks for by then.
      for (auto step = start; step < start + duration; step += std::chrono::milliseconds(10)) {
        const long due = keys_per_second * std::chrono::duration_cast<std::chrono::milliseconds>(step + std::chrono::milliseconds(10) - start).count() / 1000;
        for (; keys < due; ++keys) session.input.type(std::string_view(&kPlainKeys[keys % 5], 1));
        session.input.sync();
        most_kib = std::max(most_kib, session.platform().program_memory_kib().value_or(0));
        std::this_thread::sleep_until(step + std::chrono::milliseconds(10));
      }
      session.input.tap(Key::escape);
      session.input.sync();
      const auto escape = Clock::now();
      while (!session.x.program().has_exited() && Clock::now() - escape < kMostWait) {
        most_kib = std::max(most_kib, session.platform().program_memory_kib().value_or(0));
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
      }
      ending_seconds = std::chrono::duration<double>(Clock::now() - escape).count();
    });
  }
  state.counters["keys"] = static_cast<double>(keys);
  state.counters["escape_to_end_s"] = ending_seconds;
  state.counters["anon_before_MiB"] = static_cast<double>(before_kib) / 1024;
  state.counters["anon_most_MiB"] = static_cast<double>(most_kib) / 1024;
}
BENCHMARK(BM_SustainedKeyFloodThenEscape)->Args({8000, 5})->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

void BM_StormMemory(benchmark::State& state) {
  use_linux_platform();
  const auto duration = std::chrono::seconds(state.range(0));
  const int actions_per_second = static_cast<int>(state.range(1));
  long before_kib = 0, most_kib = 0, after_kib = 0, events = 0;
  for (auto _ : state) {
    Session session;
    session.passes.run_until_shown(1);
    before_kib = session.platform().program_memory_kib().value_or(0);
    StormFigures storm;
    session.passes.run_freely_while([&] {
      // Looked at about every 200 ms, for the most it reaches.
      storm = play_input_storm(session.input, duration, 1, actions_per_second, [&] {
        most_kib = std::max(most_kib, session.platform().program_memory_kib().value_or(0));
        return !session.passes.ended();
      });
      after_kib = session.platform().program_memory_kib().value_or(0);
    });
    events = storm.events;
  }
  state.counters["storm_events"] = static_cast<double>(events);
  state.counters["anon_before_MiB"] = static_cast<double>(before_kib) / 1024;
  state.counters["anon_most_MiB"] = static_cast<double>(most_kib) / 1024;
  state.counters["anon_after_MiB"] = static_cast<double>(after_kib) / 1024;
}
BENCHMARK(BM_StormMemory)->Args({120, 2400})->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
