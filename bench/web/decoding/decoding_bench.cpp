// How long the browser build takes to decode the 24 carried pictures: the same decoder and
// memory as the page's worker, in WebAssembly, run by node on V8, the engine Chromium runs the
// site on, each picture decoded as it is asked for, one after another, as a start does. The
// first run also writes the picture's memory for the first time.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "frames/decoded_frames.h"
#include "frames/frame_count.h"

int main() {
  constexpr int kRuns = 7;
  std::vector<double> milliseconds;
  for (int run = 0; run < kRuns; ++run) {
    const auto start = std::chrono::steady_clock::now();
    DecodedFrames frames;
    frames.finish();
    for (int K = 1; K <= kFrameCount; ++K) frames.pixels(K);
    milliseconds.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  const double first = milliseconds.front();
  std::sort(milliseconds.begin(), milliseconds.end());
  std::printf("decoding the 24 pictures in WebAssembly: first run %.0f ms, median of %d %.0f ms (fastest %.0f, slowest %.0f)\n",
              first, kRuns, milliseconds[kRuns / 2], milliseconds.front(), milliseconds.back());
}
