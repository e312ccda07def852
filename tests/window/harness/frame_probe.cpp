/*
 * Identifies which reference frame is on screen by grabbing only a band of four rows and comparing
 * it with each frame's same rows. The constructor picks that band through band_rows from the
 * frames alone: it is the band on which even the two most alike frames differ most. read() returns
 * an index only for a clear match. compare_whole_interior then checks every visible pixel against
 * a chosen index, and describe turns the result into a sentence.
 */
#include "tests/window/harness/frame_probe.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>

#include "tests/window/harness/window_layout.h"
#include "tests/window/harness/x_windows.h"

namespace {

using window_layout::kVisibleFrameColumns;
using window_layout::kVisibleFrameRows;

// Rows read in one request, so a read never mixes two frames.
constexpr int kBandRows = 4;
// Only every second column is compared while choosing the band, which halves that work; read()
// compares every column.
constexpr int kColumnStride = 2;

// Number of unordered frame pairs, n(n-1)/2: four frames would give 6.
constexpr int kPairs = FrameSet::kCount * (FrameSet::kCount - 1) / 2;

// Pixels are 3 bytes, so column c starts at byte 3c. The result is the mean absolute channel
// difference over the sampled columns, between 0 and 255.
double mean_row_difference(const RgbImage& a, const RgbImage& b, int row) {
  const std::uint8_t* pa = a.row(row);
  const std::uint8_t* pb = b.row(row);
  long sum = 0;
  int values = 0;
  for (int column = 0; column < kVisibleFrameColumns; column += kColumnStride) {
    for (int channel = 0; channel < 3; ++channel) sum += std::abs(pa[column * 3 + channel] - pb[column * 3 + channel]);
    values += 3;
  }
  return static_cast<double>(sum) / values;
}

// The band of rows on which the two most alike frames differ most. Only the mechanism moves
// from frame to frame, so most rows are the same in many frames.
int choose_band(const FrameSet& frames) {
  // One entry per visible row and pair, filled in the same i<j pair order that the band scan reads
  // back.
  std::vector<std::array<double, kPairs>> differences(kVisibleFrameRows);
  for (int row = 0; row < kVisibleFrameRows; ++row) {
    int pair = 0;
    for (int i = 0; i < FrameSet::kCount; ++i) {
      for (int j = i + 1; j < FrameSet::kCount; ++j) {
        differences[static_cast<size_t>(row)][pair++] = mean_row_difference(frames.frame(i), frames.frame(j), row);
      }
    }
  }
  int best_start = 0;
  double best_smallest = -1;
  // Each candidate start is scored by its least different pair, summed over the band's rows. The
  // start with the highest such minimum wins. The strict test keeps the earliest start on ties,
  // and the -1 start lets the first candidate always be taken.
  for (int start = 0; start + kBandRows <= kVisibleFrameRows; ++start) {
    double smallest = std::numeric_limits<double>::max();
    for (int pair = 0; pair < kPairs; ++pair) {
      double sum = 0;
      for (int row = start; row < start + kBandRows; ++row) sum += differences[static_cast<size_t>(row)][pair];
      smallest = std::min(smallest, sum);
    }
    if (smallest > best_smallest) {
      best_smallest = smallest;
      best_start = start;
    }
  }
  return best_start;
}

std::vector<int> band_rows(const FrameSet& frames) {
  // The choice takes a moment and depends only on the pictures: made once per process.
  static const FrameSet* chosen_for = nullptr;
  static int start = 0;
  // The band is recomputed only when a FrameSet at a different address is passed than last time.
  if (chosen_for != &frames) {
    start = choose_band(frames);
    chosen_for = &frames;
  }
  std::vector<int> rows;
  for (int row = start; row < start + kBandRows; ++row) rows.push_back(row);
  return rows;
}

}  // namespace

FrameProbe::FrameProbe(const FrameSet& frames, Display* display)
    : frames_(frames), display_(display), rows_(band_rows(frames)) {}

std::optional<int> FrameProbe::read() const {
  // The band's rows run on from rows_.front(), so row k of this grab lines up with frame row
  // rows_[k].
  const RgbImage screen = grab_screen(display_, window_layout::interior_screen_x(0),
                                      window_layout::interior_screen_y(rows_.front()), kVisibleFrameColumns,
                                      static_cast<int>(rows_.size()));
  std::array<double, FrameSet::kCount> difference{};
  for (size_t band_row = 0; band_row < rows_.size(); ++band_row) {
    const std::uint8_t* actual = screen.row(static_cast<int>(band_row));
    for (int index = 0; index < FrameSet::kCount; ++index) {
      const std::uint8_t* expected = frames_.frame(index).row(rows_[band_row]);
      long sum = 0;
      for (int value = 0; value < kVisibleFrameColumns * 3; ++value) sum += std::abs(expected[value] - actual[value]);
      difference[static_cast<size_t>(index)] += static_cast<double>(sum) / (kVisibleFrameColumns * 3);
    }
  }
  // Averaging over the band gives each frame its mean absolute channel difference, from 0 to 255.
  for (double& value : difference) value /= static_cast<double>(rows_.size());
  const auto best = std::min_element(difference.begin(), difference.end());
  // second is the smallest difference among all the other frames. With best 2.0 and second 10.0
  // the read passes, since 2.0 ≤ 4.0 and 2.0 ≤ 3.0. With second 5.0 it fails, since 0.3 × 5 = 1.5.
  double second = std::numeric_limits<double>::max();
  for (auto it = difference.begin(); it != difference.end(); ++it) {
    if (it != best) second = std::min(second, *it);
  }
  // A match is close in absolute terms and far closer than any other frame.
  if (*best > 4.0 || *best > 0.3 * second) return std::nullopt;
  return static_cast<int>(best - difference.begin());
}

// One grab covers the whole visible interior, and mismatches are exact colour inequalities,
// scanned row by row from the top left.
InteriorComparison FrameProbe::compare_whole_interior(int index) const {
  const RgbImage screen = grab_screen(display_, window_layout::interior_screen_x(0), window_layout::interior_screen_y(0),
                                      kVisibleFrameColumns, kVisibleFrameRows);
  const RgbImage& frame = frames_.frame(index);
  InteriorComparison result;
  for (int row = 0; row < kVisibleFrameRows; ++row) {
    for (int column = 0; column < kVisibleFrameColumns; ++column) {
      if (screen.at(column, row) == frame.at(column, row)) continue;
      // The post-increment counts every mismatch, but only the first one, met while the count is
      // still 0, fills in the position and colours.
      if (result.differing_pixels++ == 0) {
        result.first_column = column;
        result.first_row = row;
        result.expected = frame.at(column, row);
        result.actual = screen.at(column, row);
      }
    }
  }
  return result;
}

std::string describe(const InteriorComparison& comparison) {
  // With no difference the position stays -1, so only this short text is given.
  if (comparison.differing_pixels == 0) return "no pixel differs";
  auto colour = [](const Rgb& c) {
    return "(" + std::to_string(c.red) + ", " + std::to_string(c.green) + ", " + std::to_string(c.blue) + ")";
  };
  return std::to_string(comparison.differing_pixels) + " pixels differ, the first at frame pixel (" +
         std::to_string(comparison.first_column) + ", " + std::to_string(comparison.first_row) + "): expected " +
         colour(comparison.expected) + ", seen " + colour(comparison.actual);
}
