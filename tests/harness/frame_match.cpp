/*
 * Matches screen pixels against the decoded frame pictures. identify_frame scores a grabbed band
 * of rows against every frame and accepts only a clear winner. compare_interior counts exact pixel
 * mismatches and keeps the first one, and describe turns that result into a message.
 */
#include "tests/harness/frame_match.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>
#include <string>

#include "tests/harness/probe_band_start.h"
#include "tests/harness/window_layout.h"

using window_layout::kVisibleFrameColumns;

// Band row i is compared with frame row rows[i], both from column 0 and kVisibleFrameColumns RGB
// pixels wide, so the band must hold exactly rows.size() rows in that order.
std::optional<int> identify_frame(const FrameSet& frames, const std::vector<int>& rows, const RgbImage& band) {
  std::array<double, FrameSet::kCount> difference{};
  for (size_t band_row = 0; band_row < rows.size(); ++band_row) {
    const std::uint8_t* actual = band.row(static_cast<int>(band_row));
    for (int index = 0; index < FrameSet::kCount; ++index) {
      const std::uint8_t* expected = frames.frame(index).row(rows[band_row]);
      long sum = 0;
      for (int value = 0; value < kVisibleFrameColumns * 3; ++value) sum += std::abs(expected[value] - actual[value]);
      // Each row's sum becomes a mean per channel value from 0 to 255, and dividing by the row
      // count below makes every score the band's mean absolute channel error.
      difference[static_cast<size_t>(index)] += static_cast<double>(sum) / (kVisibleFrameColumns * 3);
    }
  }
  for (double& value : difference) value /= static_cast<double>(rows.size());
  const auto best = std::min_element(difference.begin(), difference.end());
  // second ends as the lowest score among the other frames. With best 2.0 and second 10.0 the
  // frame matches (2.0 ≤ 4 and 2.0 ≤ 3.0). With best 2.0 and second 5.0 it does not (2.0 > 1.5).
  double second = std::numeric_limits<double>::max();
  for (auto it = difference.begin(); it != difference.end(); ++it) {
    if (it != best) second = std::min(second, *it);
  }
  // A match is close in absolute terms and far closer than any other frame.
  if (*best > 4.0 || *best > 0.3 * second) return std::nullopt;
  return static_cast<int>(best - difference.begin());
}

// Scans row by row, left to right, over the first `rows` rows. Every mismatch is counted, but only
// the first is recorded.
InteriorComparison compare_interior(const RgbImage& interior, int rows, const RgbImage& frame) {
  InteriorComparison result;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < kVisibleFrameColumns; ++column) {
      if (interior.at(column, row) == frame.at(column, row)) continue;
      // The post-increment reads zero only at the first mismatch, so the first-pixel fields are
      // set once.
      if (result.differing_pixels++ == 0) {
        result.first_column = column;
        result.first_row = row;
        result.expected = frame.at(column, row);
        result.actual = interior.at(column, row);
      }
    }
  }
  return result;
}


// Consecutive rows in ascending order, the order identify_frame pairs band rows with frame rows.
std::vector<int> probe_band_rows() {
  std::vector<int> rows;
  for (int row = kProbeBandStart; row < kProbeBandStart + kProbeBandRows; ++row) rows.push_back(row);
  return rows;
}

std::string describe(const InteriorComparison& comparison) {
  if (comparison.differing_pixels == 0) return "no pixel differs";
  auto colour = [](const Rgb& c) {
    return "(" + std::to_string(c.red) + ", " + std::to_string(c.green) + ", " + std::to_string(c.blue) + ")";
  };
  return std::to_string(comparison.differing_pixels) + " pixels differ, the first at frame pixel (" +
         std::to_string(comparison.first_column) + ", " + std::to_string(comparison.first_row) + "): expected " +
         colour(comparison.expected) + ", seen " + colour(comparison.actual);
}
