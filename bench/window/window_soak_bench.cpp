// Longer runs of the abuse tests, with their figures: a storm of random input for minutes
// (memory before and after, events sent per second), and a large flood queued in one long pause
// (events handled per second).
#include <benchmark/benchmark.h>

#include <thread>

#include "launched_window.h"
#include "tests/harness/frame_set.h"
#include "tests/harness/x11/frame_watch.h"
#include "tests/harness/input_flood.h"
#include "tests/harness/input_storm.h"
#include "tests/harness/process_figures.h"
#include "tests/harness/window_layout.h"
#include "tests/harness/x11/x_session.h"
#include "tests/harness/x11/xtest_input.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

void BM_StormSoak(benchmark::State& state) {
  for (auto _ : state) {
    LaunchedProgram program = launch_program(server(), probe());
    const FrameWatch watch(probe());
    XTestInput input(server().display());
    XHands hands(server(), input);
    hands.aim_at(None, window_layout::kClientX, window_layout::kClientY);
    if (!watch.wait_for(1, 15s)) {
      state.SkipWithError("the program showed no frame");
      return;
    }
    const long before = anonymous_resident_kib(program.process->pid()).value_or(0);
    const auto start = Clock::now();
    const StormFigures storm =
        play_input_storm(hands, std::chrono::seconds(state.range(0)), 20261212, static_cast<int>(state.range(1)),
                         [&] { return !program.process->has_exited(); });
    const std::chrono::duration<double> stormed = Clock::now() - start;
    const bool survived = !program.process->has_exited();
    const long after = anonymous_resident_kib(program.process->pid()).value_or(0);
    input.type_escape();
    const auto escaped = Clock::now();
    const auto status = program.process->wait_for_exit(120s);
    state.counters["escape_to_exit_s"] = std::chrono::duration<double>(Clock::now() - escaped).count();
    state.counters["survived"] = survived ? 1 : 0;
    state.counters["escape_status_zero"] = exited_with_status_zero(status) ? 1 : 0;
    state.counters["rss_anon_before_MiB"] = before / 1024.0;
    state.counters["rss_anon_after_MiB"] = after / 1024.0;
    state.counters["x_events_per_second"] = static_cast<double>(storm.events) / stormed.count();
    state.counters["x_events"] = static_cast<double>(storm.events);
    close_launched(server(), program);
  }
}
// Seconds, actions per second: the rate of the test for two minutes; then faster than the
// program handles input, to show the backlog (unbounded, it grew past 2 GiB in a minute).
BENCHMARK(BM_StormSoak)->Args({120, 400})->Args({20, 4000})->Iterations(1)->Unit(benchmark::kSecond);

// The flood is queued while one start-pace pause runs. The pass after it comes later than a
// pause alone would end by the time the program spent on the flood.
void BM_FloodInOnePause(benchmark::State& state) {
  for (auto _ : state) {
    LaunchedProgram program = launch_program(server(), probe());
    const FrameWatch watch(probe());
    XTestInput input(server().display());
    XHands hands(server(), input);
    hands.aim_at(None, window_layout::kClientX, window_layout::kClientY);
    // A pass without input first: the length of a start-pace pause on this machine now.
    if (!watch.wait_for(1, 15s) || !watch.wait_for(2, 15s)) {
      state.SkipWithError("the program did not run");
      return;
    }
    const auto pass_began = Clock::now();
    if (!watch.wait_for(3, 15s)) {
      state.SkipWithError("the program did not run");
      return;
    }
    const auto flood_began = Clock::now();
    const std::chrono::duration<double> quiet_pass = flood_began - pass_began;
    const FloodFigures flood = play_input_flood(hands, state.range(0), 3);
    const std::chrono::duration<double> queueing = Clock::now() - flood_began;
    const auto next = watch.wait_for_change(3, 60s);
    const std::chrono::duration<double> flooded_pass = Clock::now() - flood_began;
    const double handling = flooded_pass.count() - quiet_pass.count();
    state.counters["x_events"] = static_cast<double>(flood.events);
    state.counters["queued_in_s"] = queueing.count();
    state.counters["quiet_pass_s"] = quiet_pass.count();
    state.counters["flooded_pass_s"] = flooded_pass.count();
    state.counters["handling_s"] = handling;
    state.counters["x_events_per_second_handled"] = handling > 0 ? flood.events / handling : 0;
    // From frame 3 "-" acts alone: two frames back.
    state.counters["in_order"] = next == 1 ? 1 : 0;
    input.type_escape();
    program.process->wait_for_exit(15s);
    close_launched(server(), program);
  }
}
BENCHMARK(BM_FloodInOnePause)->Arg(30000)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
