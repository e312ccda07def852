/*
 * Checks a grabbed client area for the picture area's sunken 2 px edge. It takes the colour of the
 * two top rows and of the two outer columns on each side, requiring each line to be one colour. It
 * then requires top and left to match, and the top to be darker than the right. The first fault
 * found is reported with its place or its colours.
 */
#include "tests/harness/sunken_edge.h"

#include <string>

#include "tests/harness/window_layout.h"

namespace {

std::string colour(const Rgb& c) {
  return "(" + std::to_string(c.red) + ", " + std::to_string(c.green) + ", " + std::to_string(c.blue) + ")";
}

}  // namespace

testing::AssertionResult has_sunken_edge(const RgbImage& client) {
  using namespace window_layout;
  // The width must match exactly, but the grab may be taller, since only the first kClientHeight
  // rows are looked at. A shorter grab is refused, because at() would read past its end.
  if (client.width != kClientWidth || client.height < kClientHeight) {
    return testing::AssertionFailure() << "the client area read is " << client.width << " x " << client.height;
  }
  // Each edge line is one colour along its length, corners aside.
  std::string fault;
  auto row_colour = [&](int row) {
    // Scanning starts and ends three pixels in, to skip the corners where edges meet. Once a fault
    // is set, later scans stop, so only the first is reported. The colour returned is the one at
    // position 3.
    for (int x = 3; x < kClientWidth - 3 && fault.empty(); ++x) {
      if (client.at(x, row) != client.at(3, row)) fault = "row " + std::to_string(row) + " changes colour at x " + std::to_string(x);
    }
    return client.at(3, row);
  };
  auto column_colour = [&](int column) {
    for (int y = 3; y < kClientHeight && fault.empty(); ++y) {
      if (client.at(column, y) != client.at(column, 3)) {
        fault = "column " + std::to_string(column) + " changes colour at y " + std::to_string(y);
      }
    }
    return client.at(column, 3);
  };
  const Rgb top_outer = row_colour(0), top_inner = row_colour(1);
  const Rgb left_outer = column_colour(0), left_inner = column_colour(1);
  const Rgb right_inner = column_colour(kClientWidth - 2), right_outer = column_colour(kClientWidth - 1);
  if (!fault.empty()) return testing::AssertionFailure() << fault;
  // Sunken: shadow above and left, light below and right.
  if (top_outer != left_outer || top_inner != left_inner) {
    return testing::AssertionFailure() << "the top and left edges differ: " << colour(top_outer) << colour(top_inner) << " vs "
                                       << colour(left_outer) << colour(left_inner);
  }
  // Three comparisons are made: top outer against right outer, top inner against right inner, and
  // top inner against right outer. For example, a grey shadow of (128, 128, 128), luminance 128,
  // against white light at 255 passes.
  if (!(top_outer.luminance() < right_outer.luminance() && top_inner.luminance() < right_inner.luminance() &&
        top_inner.luminance() < right_outer.luminance())) {
    return testing::AssertionFailure() << "not sunken: top and left " << colour(top_outer) << colour(top_inner)
                                       << ", right " << colour(right_inner) << colour(right_outer);
  }
  return testing::AssertionSuccess();
}
