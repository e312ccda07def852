// The Windows program under Wine in a real window (its own Xvfb), each figure beside its floor in
// the same run, an empty Win32 window of the same size under the same Wine:
// - start: launch to the first frame on screen, beside the empty window's launch to its colour;
// - passes per second at the fastest pace (pointer on the interior's top-left pixel, k = 0);
// - anonymous resident memory beyond the empty window's, and its growth while running.
// One Wine prefix for the whole run, made first in a temporary folder; each figure is taken from
// the second launch on, once Wine's own start-up (its server, its desktop process) is paid.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "tests/harness/frame_set.h"
#include "tests/harness/median.h"
#include "tests/harness/process_figures.h"
#include "tests/harness/window_layout.h"
#include "tests/harness/x11/first_picture.h"
#include "tests/harness/x11/frame_probe.h"
#include "tests/harness/x11/frame_watch.h"
#include "tests/harness/x11/wine_prefixes.h"
#include "tests/harness/x11/x_windows.h"
#include "tests/harness/x11/xtest_input.h"
#include "tests/harness/x11/xvfb_session.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
constexpr auto kTimeout = 60s;

double milliseconds(std::chrono::duration<double> duration) { return duration.count() * 1000; }

// The run's Wine prefix, made at first use and held until the run ends, when it is removed.
const std::string& prefix() {
  static const MadePrefixes made(VEMBA_WINE_PREFIX_SCRIPT, 1);
  static const PrefixHold held(made.listing());
  return held.prefix();
}

XvfbSession& server() {
  static XvfbSession session;
  return session;
}

const FrameProbe& probe() {
  static const FrameProbe frame_probe(program_frames(), server().display());
  return frame_probe;
}

LaunchedProgram launch(const char* program, const std::function<bool()>& seen) {
  return launch_until_first_picture(server(), {VEMBA_WINE_RUN, program}, {"WINEPREFIX=" + prefix()}, seen, kTimeout);
}

LaunchedProgram launch_program() {
  return launch(VEMBA_WINDOWS_PROGRAM, [] { return probe().read().has_value(); });
}

LaunchedProgram launch_empty_window() {
  return launch(VEMBA_WINDOWS_EMPTY_WINDOW, [] {
    const RgbImage pixel =
        grab_screen(server().display(), window_layout::interior_screen_x(0), window_layout::interior_screen_y(0), 1, 1);
    return pixel.at(0, 0) == Rgb{20, 200, 40};
  });
}

void close_launched(LaunchedProgram& launched) { close_launched(server(), launched, 10s); }

// The first start of a Windows program in a new prefix sets Wine itself up: paid once, untimed.
void warm_up() {
  static const bool done = [] {
    LaunchedProgram empty = launch_empty_window();
    close_launched(empty);
    return true;
  }();
  (void)done;
}

void BM_WineLaunchToFirstFrame(benchmark::State& state) {
  warm_up();
  std::vector<double> program_ms, empty_ms;
  for (auto _ : state) {
    LaunchedProgram program = launch_program();
    close_launched(program);
    LaunchedProgram empty = launch_empty_window();
    close_launched(empty);
    if (!program.to_first_picture || !empty.to_first_picture) {
      state.SkipWithError("no picture came on screen");
      return;
    }
    program_ms.push_back(milliseconds(*program.to_first_picture));
    empty_ms.push_back(milliseconds(*empty.to_first_picture));
    state.SetIterationTime(program.to_first_picture->count());
  }
  // Medians: one launch the machine held up says little of the program.
  state.counters["first_frame_ms"] = median(program_ms);
  state.counters["empty_window_ms"] = median(empty_ms);
  state.counters["beyond_empty_ms"] = median(program_ms) - median(empty_ms);
}
BENCHMARK(BM_WineLaunchToFirstFrame)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_WinePassesPerSecondAtFastestPace(benchmark::State& state) {
  warm_up();
  LaunchedProgram program = launch_program();
  const FrameWatch watch(probe());
  if (!program.to_first_picture || !watch.wait_for(1, 30s)) {
    state.SkipWithError("the program showed no frame");
    return;
  }
  XTestInput input(server().display());
  input.move_to(window_layout::interior_screen_x(0), window_layout::interior_screen_y(0));
  input.sync();
  watch.wait_for_change(1, 30s);
  std::this_thread::sleep_for(200ms);
  FrameWatch::PassRate total;
  for (auto _ : state) {
    const auto rate = watch.pass_rate(std::chrono::milliseconds(state.range(0)));
    total.passes += rate.passes;
    total.seconds += rate.seconds;
    total.largest_step = std::max(total.largest_step, rate.largest_step);
    state.SetIterationTime(rate.seconds);
  }
  close_launched(program);
  const double per_second = total.seconds > 0 ? static_cast<double>(total.passes) / total.seconds : 0;
  state.counters["passes_per_second"] = per_second;
  state.counters["pass_ms"] = per_second > 0 ? 1000 / per_second : 0;
  state.counters["largest_step_between_reads"] = total.largest_step;
}
BENCHMARK(BM_WinePassesPerSecondAtFastestPace)->Arg(2000)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// Anonymous resident memory of the Wine process: the program's beside the empty window's, which
// is Wine's own share, and the program's growth over a run at the fastest pace.
void BM_WineAnonymousMemory(benchmark::State& state) {
  warm_up();
  for (auto _ : state) {
    LaunchedProgram empty = launch_empty_window();
    std::this_thread::sleep_for(1s);
    const long empty_kib = anonymous_resident_kib(empty.process->pid()).value_or(0);
    close_launched(empty);

    LaunchedProgram program = launch_program();
    const FrameWatch watch(probe());
    watch.wait_for(1, 30s);
    XTestInput input(server().display());
    input.move_to(window_layout::interior_screen_x(0), window_layout::interior_screen_y(0));
    input.sync();
    std::this_thread::sleep_for(1s);
    const long start_kib = anonymous_resident_kib(program.process->pid()).value_or(0);
    std::this_thread::sleep_for(std::chrono::seconds(state.range(0)));
    const long end_kib = anonymous_resident_kib(program.process->pid()).value_or(0);
    close_launched(program);

    state.counters["empty_window_MiB"] = empty_kib / 1024.0;
    state.counters["program_MiB"] = start_kib / 1024.0;
    state.counters["beyond_empty_MiB"] = (start_kib - empty_kib) / 1024.0;
    state.counters["growth_while_running_MiB"] = (end_kib - start_kib) / 1024.0;
  }
}
BENCHMARK(BM_WineAnonymousMemory)->Arg(10)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
