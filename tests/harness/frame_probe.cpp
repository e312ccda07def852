/*
 * Reads what the program shows. Until read_window names a window, it reads from the screen at the
 * interior's fixed place; after that it reads from that window's own pixels, offset by the frame
 * edge. read grabs the probe band and passes it to identify_frame. compare_whole_interior grabs as
 * many interior rows as the screen shows and compares them with a reference frame. client_area
 * grabs the client area, cut the same way.
 */
#include "tests/harness/frame_probe.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>

#include "tests/harness/probe_band_start.h"
#include "tests/harness/window_layout.h"
#include "tests/harness/x_windows.h"

namespace {

using window_layout::kVisibleFrameColumns;
using window_layout::kVisibleFrameRows;

// kProbeBandStart up to kProbeBandStart + kProbeBandRows - 1, consecutive, which read relies on to
// grab the band in one piece.
std::vector<int> band_rows() {
  std::vector<int> rows;
  for (int row = kProbeBandStart; row < kProbeBandStart + kProbeBandRows; ++row) rows.push_back(row);
  return rows;
}

}  // namespace

// The band rows are computed once here and reused by every read.
FrameProbe::FrameProbe(const FrameSet& frames, Display* display)
    : frames_(frames), display_(display), rows_(band_rows()) {}

// Grabs now come from this window; passing None goes back to reading the screen.
void FrameProbe::read_window(Window window) { window_ = window; }

// first_row counts interior rows. In a window, interior pixel (0, 0) lies at (kEdge, kEdge), so
// both offsets add kEdge.
RgbImage FrameProbe::grab(int first_row, int rows) const {
  if (window_ == None) {
    return grab_screen(display_, window_layout::interior_screen_x(0), window_layout::interior_screen_y(first_row),
                       kVisibleFrameColumns, rows);
  }
  return grab_window(display_, window_, window_layout::kEdge, window_layout::kEdge + first_row, kVisibleFrameColumns, rows);
}

int FrameProbe::visible_rows() const {
  if (window_ == None) return kVisibleFrameRows;
  const ClientGeometry client = client_geometry(display_, window_);
  // Rows between the interior's top and the screen's bottom. With a screen 768 high, client.y 300
  // and kEdge 4, that is 464. A window below the screen's bottom gives a negative count, clamped
  // to 0.
  const int screen_rows = DisplayHeight(display_, DefaultScreen(display_)) - client.y - window_layout::kEdge;
  return std::clamp(screen_rows, 0, kVisibleFrameRows);
}

// Mean absolute channel difference per frame over the band; returns an index only when the best
// score is at most 4.0 and at most 0.3 times the runner-up.
std::optional<int> identify_frame(const FrameSet& frames, const std::vector<int>& rows, const RgbImage& band) {
  std::array<double, FrameSet::kCount> difference{};
  for (size_t band_row = 0; band_row < rows.size(); ++band_row) {
    const std::uint8_t* actual = band.row(static_cast<int>(band_row));
    for (int index = 0; index < FrameSet::kCount; ++index) {
      const std::uint8_t* expected = frames.frame(index).row(rows[band_row]);
      long sum = 0;
      for (int value = 0; value < kVisibleFrameColumns * 3; ++value) sum += std::abs(expected[value] - actual[value]);
      difference[static_cast<size_t>(index)] += static_cast<double>(sum) / (kVisibleFrameColumns * 3);
    }
  }
  for (double& value : difference) value /= static_cast<double>(rows.size());
  const auto best = std::min_element(difference.begin(), difference.end());
  double second = std::numeric_limits<double>::max();
  for (auto it = difference.begin(); it != difference.end(); ++it) {
    if (it != best) second = std::min(second, *it);
  }
  // A match is close in absolute terms and far closer than any other frame.
  if (*best > 4.0 || *best > 0.3 * second) return std::nullopt;
  return static_cast<int>(best - difference.begin());
}

// Counts every differing pixel in the first `rows` rows and records the first in row-major order.
InteriorComparison compare_interior(const RgbImage& interior, int rows, const RgbImage& frame) {
  InteriorComparison result;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < kVisibleFrameColumns; ++column) {
      if (interior.at(column, row) == frame.at(column, row)) continue;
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

// The same rows the constructor stores in rows_.
std::vector<int> probe_band_rows() { return band_rows(); }

std::optional<int> FrameProbe::read() const {
  // rows_ is consecutive, so one grab starting at its first row covers the whole band; front()
  // needs rows_ to be non-empty.
  return identify_frame(frames_, rows_, grab(rows_.front(), static_cast<int>(rows_.size())));
}

InteriorComparison FrameProbe::compare_whole_interior(int index, const FrameSet& reference) const {
  const int rows = visible_rows();
  // Only rows on screen are grabbed and compared, so rows pushed off the screen's bottom are not
  // reported as differing.
  return compare_interior(grab(0, rows), rows, reference.frame(index));
}

RgbImage FrameProbe::client_area() const {
  using namespace window_layout;
  // Without a window, a fixed rectangle at the client area's known screen place is grabbed.
  if (window_ == None) return grab_screen(display_, kClientX, kClientY, kClientWidth, kClientHeight);
  // The visible interior rows plus the top edge, never more than the client height.
  const int rows = std::min(kClientHeight, visible_rows() + kEdge);
  return grab_window(display_, window_, 0, 0, kClientWidth, rows);
}

// Empty differences give a fixed phrase; otherwise the count, the first pixel's place and its
// expected and seen colours.
std::string describe(const InteriorComparison& comparison) {
  if (comparison.differing_pixels == 0) return "no pixel differs";
  auto colour = [](const Rgb& c) {
    return "(" + std::to_string(c.red) + ", " + std::to_string(c.green) + ", " + std::to_string(c.blue) + ")";
  };
  return std::to_string(comparison.differing_pixels) + " pixels differ, the first at frame pixel (" +
         std::to_string(comparison.first_column) + ", " + std::to_string(comparison.first_row) + "): expected " +
         colour(comparison.expected) + ", seen " + colour(comparison.actual);
}
