#pragma once

#include <X11/Xlib.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/window/harness/frame_set.h"

struct InteriorComparison {
  long differing_pixels = 0;
  // The first pixel that differs, in frame coordinates, when any does.
  int first_column = -1, first_row = -1;
  Rgb expected, actual;
};

// "12 pixels differ, the first at frame pixel (3, 4): expected (1, 2, 3), seen (4, 5, 6)".
std::string describe(const InteriorComparison& comparison);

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

  // Compares the whole visible part of the interior with frame `index`, pixel for pixel.
  InteriorComparison compare_whole_interior(int index) const;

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
