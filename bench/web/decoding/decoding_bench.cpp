// How long the browser build takes to decode the 24 carried pictures: the same decoder and
// memory as the page's worker, in WebAssembly, run by node on V8, the engine Chromium runs the
// site on. The first run also writes the pictures' memory for the first time, as a start does.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "frames/decoded_frames.h"

int main() {
  constexpr int kRuns = 7;
  std::vector<double> milliseconds;
  for (int run = 0; run < kRuns; ++run) {
    const auto start = std::chrono::steady_clock::now();
    DecodedFrames frames;
    frames.finish();
    milliseconds.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  const double first = milliseconds.front();
  std::sort(milliseconds.begin(), milliseconds.end());
  std::printf("decoding the 24 pictures in WebAssembly: first run %.0f ms, median of %d %.0f ms (fastest %.0f, slowest %.0f)\n",
              first, kRuns, milliseconds[kRuns / 2], milliseconds.front(), milliseconds.back());
}
