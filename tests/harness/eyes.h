#pragma once

#include <optional>
#include <string>

#include "tests/harness/rgb_image.h"

// How the picture area's interior compares with a frame, pixel for pixel.
struct InteriorComparison {
  long differing_pixels = 0;
  // The first pixel that differs, in frame coordinates, when any does.
  int first_column = -1, first_row = -1;
  Rgb expected, actual;
};

// "12 pixels differ, the first at frame pixel (3, 4): expected (1, 2, 3), seen (4, 5, 6)".
std::string describe(const InteriorComparison& comparison);

// The user's eyes on the program, the same on every platform: what the picture area shows.
// Frames are the frame index l, 0..23 (Image l+1).
class Eyes {
 public:
  virtual ~Eyes() = default;

  // The frame the interior shows, or nothing when it shows none of them.
  virtual std::optional<int> frame() = 0;

  // The whole visible part of the interior against frame `index` as this platform's program
  // decodes it, pixel for pixel.
  virtual InteriorComparison compare_interior(int index) = 0;

  // The client area (1018 x 736), edge and all, as far as the screen shows it.
  virtual RgbImage client_area() = 0;

  // The caption the user sees: the window's title.
  virtual std::string caption() = 0;
};
