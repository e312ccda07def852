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

constexpr int kCandidateRowSpacing = 3;
constexpr int kColumnStride = 2;
constexpr int kMostRows = 6;
// Mean difference per channel between two frames on the chosen rows that counts as "clearly
// different"; well above what two decoders of the same file disagree by.
constexpr double kWantedSeparation = 12.0;

constexpr int kPairs = FrameSet::kCount * (FrameSet::kCount - 1) / 2;

double mean_row_difference(const RgbImage& a, const RgbImage& b, int row, int stride) {
  const std::uint8_t* pa = a.row(row);
  const std::uint8_t* pb = b.row(row);
  long sum = 0;
  int values = 0;
  for (int column = 0; column < kVisibleFrameColumns; column += stride) {
    for (int channel = 0; channel < 3; ++channel) sum += std::abs(pa[column * 3 + channel] - pb[column * 3 + channel]);
    values += 3;
  }
  return static_cast<double>(sum) / values;
}

// Greedy: keep adding the row that most raises the smallest pairwise difference until every
// pair is clearly apart, or the row budget is spent.
std::vector<int> choose_rows(const FrameSet& frames) {
  std::vector<int> candidates;
  for (int row = 0; row < kVisibleFrameRows; row += kCandidateRowSpacing) candidates.push_back(row);
  std::vector<std::array<double, kPairs>> differences(candidates.size());
  for (size_t c = 0; c < candidates.size(); ++c) {
    int pair = 0;
    for (int i = 0; i < FrameSet::kCount; ++i) {
      for (int j = i + 1; j < FrameSet::kCount; ++j) {
        differences[c][pair++] = mean_row_difference(frames.frame(i), frames.frame(j), candidates[c], kColumnStride);
      }
    }
  }
  std::vector<int> chosen;
  std::array<double, kPairs> total{};
  while (static_cast<int>(chosen.size()) < kMostRows) {
    size_t best = 0;
    double best_smallest = -1;
    for (size_t c = 0; c < candidates.size(); ++c) {
      double smallest = std::numeric_limits<double>::max();
      for (int pair = 0; pair < kPairs; ++pair) {
        smallest = std::min(smallest, (total[pair] + differences[c][pair]) / static_cast<double>(chosen.size() + 1));
      }
      if (smallest > best_smallest) {
        best_smallest = smallest;
        best = c;
      }
    }
    chosen.push_back(candidates[best]);
    for (int pair = 0; pair < kPairs; ++pair) total[pair] += differences[best][pair];
    if (best_smallest >= kWantedSeparation) break;
  }
  return chosen;
}

}  // namespace

FrameProbe::FrameProbe(const FrameSet& frames, Display* display)
    : frames_(frames), display_(display), rows_(choose_rows(frames)) {}

std::optional<int> FrameProbe::read() const {
  std::array<double, FrameSet::kCount> difference{};
  for (int row : rows_) {
    const RgbImage screen = grab_screen(display_, window_layout::interior_screen_x(0),
                                        window_layout::interior_screen_y(row), kVisibleFrameColumns, 1);
    for (int index = 0; index < FrameSet::kCount; ++index) {
      const std::uint8_t* expected = frames_.frame(index).row(row);
      const std::uint8_t* actual = screen.row(0);
      long sum = 0;
      for (int value = 0; value < kVisibleFrameColumns * 3; ++value) sum += std::abs(expected[value] - actual[value]);
      difference[static_cast<size_t>(index)] += static_cast<double>(sum) / (kVisibleFrameColumns * 3);
    }
  }
  for (double& value : difference) value /= static_cast<double>(rows_.size());
  const auto best = std::min_element(difference.begin(), difference.end());
  double second = std::numeric_limits<double>::max();
  for (auto it = difference.begin(); it != difference.end(); ++it) {
    if (it != best) second = std::min(second, *it);
  }
  // A match is close in absolute terms and far closer than any other frame.
  if (*best > 4.0 || *best > 0.3 * second) return std::nullopt;
  return static_cast<int>(best - difference.begin());
}

InteriorComparison FrameProbe::compare_whole_interior(int index) const {
  const RgbImage screen = grab_screen(display_, window_layout::interior_screen_x(0), window_layout::interior_screen_y(0),
                                      kVisibleFrameColumns, kVisibleFrameRows);
  const RgbImage& frame = frames_.frame(index);
  InteriorComparison result;
  for (int row = 0; row < kVisibleFrameRows; ++row) {
    for (int column = 0; column < kVisibleFrameColumns; ++column) {
      if (screen.at(column, row) == frame.at(column, row)) continue;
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
  if (comparison.differing_pixels == 0) return "no pixel differs";
  auto colour = [](const Rgb& c) {
    return "(" + std::to_string(c.red) + ", " + std::to_string(c.green) + ", " + std::to_string(c.blue) + ")";
  };
  return std::to_string(comparison.differing_pixels) + " pixels differ, the first at frame pixel (" +
         std::to_string(comparison.first_column) + ", " + std::to_string(comparison.first_row) + "): expected " +
         colour(comparison.expected) + ", seen " + colour(comparison.actual);
}
