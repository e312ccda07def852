#pragma once

#include <optional>
#include <vector>

#include "tests/harness/eyes.h"
#include "tests/harness/frame_set.h"

// Telling frames apart from what the eyes see, the same on every platform: each platform's eyes
// bring the pixels, these say which frame they are.

// The rows of the frame probe: a narrow band, picked once per build so that every pair of frames
// differs on it.
std::vector<int> probe_band_rows();

// Which of `frames` the band (the visible interior's columns, one row of it for each of `rows`)
// shows, or nothing when it matches none of them closely and far better than any other.
std::optional<int> identify_frame(const FrameSet& frames, const std::vector<int>& rows, const RgbImage& band);

// The first `rows` rows of the visible interior (an image of it, from its top-left pixel)
// against `frame`, pixel for pixel.
InteriorComparison compare_interior(const RgbImage& interior, int rows, const RgbImage& frame);
