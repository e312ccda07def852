/*
 * Reads parts of the program's picture from an X display: from the screen at the fixed layout
 * position by default, or from the window itself after read_window. grab chooses the source. read
 * identifies the frame from the band rows chosen at construction. Whole-interior comparisons and
 * client-area grabs are cut to the rows that lie on screen.
 */
#include "tests/harness/x11/frame_probe.h"

#include <algorithm>

#include "tests/harness/window_layout.h"
#include "tests/harness/x11/x_windows.h"

namespace {

using window_layout::kVisibleFrameColumns;
using window_layout::kVisibleFrameRows;

}  // namespace

FrameProbe::FrameProbe(const FrameSet& frames, Display* display)
    : frames_(frames), display_(display), rows_(probe_band_rows()) {}

void FrameProbe::read_window(Window window) { window_ = window; }

// read asks for rows_.size() consecutive rows starting at rows_.front(), in one request.
RgbImage FrameProbe::grab(int first_row, int rows) const {
  if (window_ == None) {
    // Interior pixel (0, r) lies on the screen at (5, 31 + r): the client origin plus the 2 px
    // edge.
    return grab_screen(display_, window_layout::interior_screen_x(0), window_layout::interior_screen_y(first_row),
                       kVisibleFrameColumns, rows);
  }
  return grab_window(display_, window_, window_layout::kEdge, window_layout::kEdge + first_row, kVisibleFrameColumns, rows);
}

int FrameProbe::visible_rows() const {
  if (window_ == None) return kVisibleFrameRows;
  const ClientGeometry client = client_geometry(display_, window_);
  // For example, a screen 768 rows high with the client at y 40 leaves 768 - 40 - 2 = 726 rows. A
  // window lying below the screen gives a negative count, which is clamped to 0.
  const int screen_rows = DisplayHeight(display_, DefaultScreen(display_)) - client.y - window_layout::kEdge;
  return std::clamp(screen_rows, 0, kVisibleFrameRows);
}

std::optional<int> FrameProbe::read() const {
  return identify_frame(frames_, rows_, grab(rows_.front(), static_cast<int>(rows_.size())));
}

InteriorComparison FrameProbe::compare_whole_interior(int index, const FrameSet& reference) const {
  const int rows = visible_rows();
  return compare_interior(grab(0, rows), rows, reference.frame(index));
}

RgbImage FrameProbe::client_area() const {
  using namespace window_layout;
  if (window_ == None) return grab_screen(display_, kClientX, kClientY, kClientWidth, kClientHeight);
  // The two top edge rows are added to the interior rows, with the total capped at the client
  // height of 736.
  const int rows = std::min(kClientHeight, visible_rows() + kEdge);
  return grab_window(display_, window_, 0, 0, kClientWidth, rows);
}

