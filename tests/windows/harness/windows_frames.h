#pragma once

#include <cstddef>  // for rgb_image.h

#include "tests/window/harness/rgb_image.h"

// The 24 frames as the Windows program decodes them (Windows' imaging component under Wine,
// which rounds some colours otherwise than libjpeg-turbo), for comparing the screen pixel for
// pixel: decoded once per test process by the cross build's decoded-frames-dump.exe.
const RgbImage& windows_frame(int index);

// How many pixels of the visible interior on screen differ from `index`, and the first of them,
// read from one grab of the screen.
struct WindowsInteriorComparison {
  long differing_pixels = 0;
  int first_column = -1, first_row = -1;
};
WindowsInteriorComparison compare_interior_with_windows_frame(const RgbImage& client_area, int index);
