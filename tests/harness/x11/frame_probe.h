#pragma once

#include <X11/Xlib.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/harness/eyes.h"
#include "tests/harness/frame_match.h"
#include "tests/harness/frame_set.h"

// Tells which of the 24 frames the program shows by reading a narrow band of rows of the
// interior, picked once so that every pair of frames differs on it, in one request (so a read
// never mixes two frames). A few rows cost far less to read than the whole picture, so the
// screen can be read many times per pass.
class FrameProbe {
 public:
  FrameProbe(const FrameSet& frames, Display* display);

  // The index (0..23) of the frame on screen, or nothing when the rows match no frame (nothing
  // drawn yet, the window gone, or a read that caught two frames).
  std::optional<int> read() const;

  // Compares the whole visible part of the interior with frame `index` of `reference` (the
  // frames as the program under test decodes them), pixel for pixel.
  InteriorComparison compare_whole_interior(int index, const FrameSet& reference) const;

  // The client area, edge and all, as far as the screen reaches.
  RgbImage client_area() const;

  const std::vector<int>& rows() const { return rows_; }

  // From now on reads the interior of `window` from the window itself, wherever it lies, instead
  // of from the screen where it belongs: under a window manager that keeps the title bar on the
  // screen the window lies elsewhere, and under one that composites the screen shows its
  // drawing only a moment later. Rows below the screen's edge are left out.
  void read_window(Window window);

 private:
  RgbImage grab(int first_row, int rows) const;
  int visible_rows() const;

  const FrameSet& frames_;
  Display* display_;
  std::vector<int> rows_;
  Window window_ = None;
};
