// The program in a real window (its own Xvfb), each figure beside its floor in the same run:
// - start: launch to the first frame on screen, beside an empty Xlib window of the same size
//   (launch to its colour on screen) and beside decoding the 24 pictures alone, on a bare X server
//   and under openbox;
// - passes per second at the fastest pace (pointer on the interior's top-left pixel, k = 0);
// - anonymous resident memory beyond the empty window's, the X server's for the program, and the
//   program's growth while running.
#include <benchmark/benchmark.h>
#include <turbojpeg.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <thread>
#include <vector>

#include "launched_window.h"
#include "tests/harness/frame_set.h"
#include "tests/harness/median.h"
#include "tests/harness/x11/frame_watch.h"
#include "tests/harness/process_figures.h"
#include "tests/harness/window_layout.h"
#include "tests/harness/x11/xtest_input.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

double milliseconds(std::chrono::duration<double> duration) { return duration.count() * 1000; }

const std::vector<std::vector<unsigned char>>& frame_files() {
  static const std::vector<std::vector<unsigned char>> files = [] {
    std::vector<std::vector<unsigned char>> contents;
    for (int k = 1; k <= FrameSet::kCount; ++k) {
      std::ifstream file(std::string(VEMBA_TEST_FRAMES_DIR) + "/Image" + std::to_string(k) + ".jpg", std::ios::binary);
      contents.emplace_back(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    return contents;
  }();
  return files;
}

// What the program does before its window: the 24 files decoded to 4-byte pixels, from memory,
// on one thread. Into one buffer used again and again: the decoding's own cost. Into 24 new
// buffers, as the program must keep all 24: that cost and the first writing of 75.5 MB, whose
// pages the system hands out one by one.
double decode_all_frames_milliseconds(bool into_new_memory) {
  constexpr std::size_t picture_bytes = 1024 * 768 * 4;
  std::vector<std::unique_ptr<unsigned char[]>> pictures;
  pictures.push_back(std::make_unique_for_overwrite<unsigned char[]>(picture_bytes));
  std::fill_n(pictures.front().get(), picture_bytes, 0);
  tjhandle decompressor = tjInitDecompress();
  const auto start = Clock::now();
  for (const auto& jpeg : frame_files()) {
    if (into_new_memory && pictures.size() < frame_files().size()) {
      pictures.push_back(std::make_unique_for_overwrite<unsigned char[]>(picture_bytes));
    }
    unsigned char* pixels = pictures.back().get();
    tjDecompress2(decompressor, jpeg.data(), jpeg.size(), pixels, 1024, 1024 * 4, 768, TJPF_BGRX, 0);
    benchmark::DoNotOptimize(pixels);
  }
  const auto elapsed = Clock::now() - start;
  tjDestroy(decompressor);
  return milliseconds(elapsed);
}

// One iteration launches the program and the empty window and decodes the pictures; the time
// measured is the program's. On a bare X server (range 0) and under openbox (range 1).
void BM_LaunchToFirstFrame(benchmark::State& state) {
  const bool under_openbox = state.range(0) == 1;
  XvfbSession& x_server = under_openbox ? openbox_server() : server();
  const FrameProbe& frame_probe = under_openbox ? openbox_probe() : probe();
  std::vector<double> program_ms, empty_ms, decode_ms, fresh_decode_ms;
  for (auto _ : state) {
    LaunchedProgram program = launch_program(x_server, frame_probe);
    close_launched(x_server, program);
    LaunchedProgram empty = launch_empty_window(x_server);
    close_launched(x_server, empty);
    if (!program.to_first_picture || !empty.to_first_picture) {
      state.SkipWithError("no picture came on screen");
      return;
    }
    decode_ms.push_back(decode_all_frames_milliseconds(false));
    fresh_decode_ms.push_back(decode_all_frames_milliseconds(true));
    program_ms.push_back(milliseconds(*program.to_first_picture));
    empty_ms.push_back(milliseconds(*empty.to_first_picture));
    state.SetIterationTime(program.to_first_picture->count());
  }
  // Medians: one launch the machine held up says little of the program.
  const double program = median(program_ms), empty = median(empty_ms), decode = median(decode_ms);
  state.counters["first_frame_ms"] = program;
  state.counters["empty_window_ms"] = empty;
  state.counters["decode_24_ms"] = decode;
  state.counters["decode_24_new_memory_ms"] = median(fresh_decode_ms);
  // Target: the first frame within the empty window's time and one decoding of the 24 pictures
  // on one thread into memory that holds all 24, as a program that shows them must. (Into one
  // buffer used again, the decoding is far cheaper than the first writing of the 75.5 MB that
  // every such program pays once: these pictures are mostly dark.)
  const double budget = empty + median(fresh_decode_ms);
  state.counters["budget_ms"] = budget;
  state.counters["within_budget"] = program <= budget ? 1 : 0;
}
BENCHMARK(BM_LaunchToFirstFrame)
    ->ArgName("under_openbox")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

// Passes per second with a one-count pause: showing a frame and processing events only.
void BM_PassesPerSecondAtFastestPace(benchmark::State& state) {
  LaunchedProgram program = launch_program(server(), probe());
  const FrameWatch watch(probe());
  XTestInput input(server().display());
  if (!program.to_first_picture || !watch.wait_for(1, 15s)) {
    state.SkipWithError("the program showed no frame");
    return;
  }
  input.move_to(window_layout::interior_screen_x(0), window_layout::interior_screen_y(0));
  watch.wait_for_change(1, 15s);
  std::this_thread::sleep_for(200ms);
  FrameWatch::PassRate total;
  for (auto _ : state) {
    const auto rate = watch.pass_rate(std::chrono::milliseconds(state.range(0)));
    total.passes += rate.passes;
    total.seconds += rate.seconds;
    total.largest_step = std::max(total.largest_step, rate.largest_step);
    state.SetIterationTime(rate.seconds);
  }
  close_launched(server(), program);
  const double per_second = total.seconds > 0 ? static_cast<double>(total.passes) / total.seconds : 0;
  state.counters["passes_per_second"] = per_second;
  state.counters["pass_ms"] = per_second > 0 ? 1000 / per_second : 0;
  // Steps of more than half a turn between two reads would make the count ambiguous.
  state.counters["largest_step_between_reads"] = total.largest_step;
}
BENCHMARK(BM_PassesPerSecondAtFastestPace)->Arg(2000)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// Anonymous resident memory: the program's (whatever it keeps of the pictures and everything
// else) beside an empty Xlib window's (Xlib's own share), the X server's share for the program
// (its pixmaps of the pictures, its copy of the window: its own memory, and the memory the program
// shares with it where the pixmaps lie over the decoded pictures), and the program's growth over a
// run.
void BM_AnonymousMemory(benchmark::State& state) {
  for (auto _ : state) {
    LaunchedProgram empty = launch_empty_window(server());
    std::this_thread::sleep_for(1s);
    const long empty_kib = anonymous_resident_kib(empty.process->pid()).value_or(0);
    close_launched(server(), empty);

    const long server_alone_kib = anonymous_resident_kib(server().pid()).value_or(0);
    LaunchedProgram program = launch_program(server(), probe());
    const FrameWatch watch(probe());
    watch.wait_for(1, 15s);
    XTestInput input(server().display());
    input.move_to(window_layout::interior_screen_x(0), window_layout::interior_screen_y(0));
    std::this_thread::sleep_for(1s);
    const long start_kib = anonymous_resident_kib(program.process->pid()).value_or(0);
    long server_kib = anonymous_resident_kib(server().pid()).value_or(0);
    // The pixmaps that lie over the program's decoded pictures: memory the program made and left
    // to the server.
    for (const SharedSegment& segment : shared_segments_made_by(program.process->pid())) {
      server_kib += segment.resident_bytes / 1024;
    }
    // Thousands of passes at the fastest pace.
    std::this_thread::sleep_for(std::chrono::seconds(state.range(0)));
    const long end_kib = anonymous_resident_kib(program.process->pid()).value_or(0);
    close_launched(server(), program);

    state.counters["empty_window_MiB"] = empty_kib / 1024.0;
    state.counters["program_MiB"] = start_kib / 1024.0;
    state.counters["beyond_empty_MiB"] = (start_kib - empty_kib) / 1024.0;
    state.counters["growth_while_running_MiB"] = (end_kib - start_kib) / 1024.0;
    state.counters["x_server_for_program_MiB"] = (server_kib - server_alone_kib) / 1024.0;
  }
}
BENCHMARK(BM_AnonymousMemory)->Arg(10)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
