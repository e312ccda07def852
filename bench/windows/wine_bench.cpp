// The Windows program under Wine in a real window (its own Xvfb), each figure beside its floor in
// the same run, an empty Win32 window of the same size under the same Wine:
// - start: launch to the first frame on screen, beside the empty window's launch to its colour;
// - passes per second at the fastest pace (pointer on the interior's top-left pixel, k = 0);
// - anonymous resident memory beyond the empty window's, and its growth while running.
// One Wine prefix for the whole run, made first in a temporary folder; each figure is taken from
// the second launch on, once Wine's own start-up (its server, its desktop process) is paid.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

#include "tests/harness/child_process.h"
#include "tests/harness/frame_probe.h"
#include "tests/harness/frame_set.h"
#include "tests/harness/frame_watch.h"
#include "tests/harness/process_figures.h"
#include "tests/harness/window_layout.h"
#include "tests/harness/x_windows.h"
#include "tests/harness/xtest_input.h"
#include "tests/harness/xvfb_session.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
constexpr auto kTimeout = 60s;

double milliseconds(std::chrono::duration<double> duration) { return duration.count() * 1000; }

// The run's Wine prefix, made at first use and removed when the run ends.
class WinePrefix {
 public:
  WinePrefix() : listing_(std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") + "/vemba-wine-bench-" + std::to_string(getpid())) {
    if (std::system(("'" VEMBA_WINE_PREFIX_SCRIPT "' create '" + listing_ + "' 1 >/dev/null").c_str()) != 0) {
      throw std::runtime_error("cannot make a Wine prefix");
    }
    std::ifstream listed(listing_);
    std::getline(listed, path_);
  }
  ~WinePrefix() {
    if (std::system(("'" VEMBA_WINE_PREFIX_SCRIPT "' remove '" + listing_ + "'").c_str()) != 0) {
      std::fprintf(stderr, "the Wine prefix listed in %s was not removed\n", listing_.c_str());
    }
  }
  const std::string& path() const { return path_; }

 private:
  std::string listing_;
  std::string path_;
};

const WinePrefix& prefix() {
  static const WinePrefix made;
  return made;
}

XvfbSession& server() {
  static XvfbSession session;
  return session;
}

const FrameProbe& probe() {
  static const FrameProbe frame_probe(program_frames(), server().display());
  return frame_probe;
}

struct Launched {
  std::unique_ptr<ChildProcess> process;
  std::optional<std::chrono::duration<double>> to_first_picture;
};

template <class Seen>
Launched launch(const char* program, Seen seen) {
  XTestInput input(server().display());
  input.move_to(XvfbSession::kScreenWidth - 1, XvfbSession::kScreenHeight - 1);
  input.sync();
  Launched launched;
  const auto start = Clock::now();
  launched.process = std::make_unique<ChildProcess>(
      std::vector<std::string>{VEMBA_WINE_RUN, program},
      environment_with({"DISPLAY=" + server().display_name(), "WINEPREFIX=" + prefix().path()}, {"WAYLAND_DISPLAY"}));
  // Looked for every half millisecond, leaving the processor to the start-up being timed.
  while (Clock::now() - start < kTimeout && !launched.process->has_exited()) {
    if (seen()) {
      launched.to_first_picture = Clock::now() - start;
      break;
    }
    std::this_thread::sleep_for(500us);
  }
  return launched;
}

Launched launch_program() {
  return launch(VEMBA_WINDOWS_PROGRAM, [] { return probe().read().has_value(); });
}

Launched launch_empty_window() {
  return launch(VEMBA_WINDOWS_EMPTY_WINDOW, [] {
    const RgbImage pixel =
        grab_screen(server().display(), window_layout::interior_screen_x(0), window_layout::interior_screen_y(0), 1, 1);
    return pixel.at(0, 0) == Rgb{20, 200, 40};
  });
}

void close_launched(Launched& launched) {
  launched.process->stop();
  const auto deadline = Clock::now() + 10s;
  while (Clock::now() < deadline && !top_level_windows(server().display()).empty()) std::this_thread::sleep_for(2ms);
  XClearWindow(server().display(), server().root());
  XSync(server().display(), False);
}

// The first start of a Windows program in a new prefix sets Wine itself up: paid once, untimed.
void warm_up() {
  static const bool done = [] {
    Launched empty = launch_empty_window();
    close_launched(empty);
    return true;
  }();
  (void)done;
}

void BM_WineLaunchToFirstFrame(benchmark::State& state) {
  warm_up();
  double program_total = 0, empty_total = 0;
  for (auto _ : state) {
    Launched program = launch_program();
    close_launched(program);
    Launched empty = launch_empty_window();
    close_launched(empty);
    if (!program.to_first_picture || !empty.to_first_picture) {
      state.SkipWithError("no picture came on screen");
      return;
    }
    program_total += milliseconds(*program.to_first_picture);
    empty_total += milliseconds(*empty.to_first_picture);
    state.SetIterationTime(program.to_first_picture->count());
  }
  const double runs = static_cast<double>(state.iterations());
  state.counters["first_frame_ms"] = program_total / runs;
  state.counters["empty_window_ms"] = empty_total / runs;
}
BENCHMARK(BM_WineLaunchToFirstFrame)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_WinePassesPerSecondAtFastestPace(benchmark::State& state) {
  warm_up();
  Launched program = launch_program();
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
    Launched empty = launch_empty_window();
    std::this_thread::sleep_for(1s);
    const long empty_kib = anonymous_resident_kib(empty.process->pid()).value_or(0);
    close_launched(empty);

    Launched program = launch_program();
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
