#pragma once

#include <gtest/gtest.h>

#include "tests/harness/rgb_image.h"

// Whether the client area (1018 x 736, as Eyes::client_area gives it) shows the picture area's
// sunken 2 px edge in place: each edge line one colour along its length, shadow above and left,
// light below and right; no bottom edge, which lies below the client area.
testing::AssertionResult has_sunken_edge(const RgbImage& client_area);
