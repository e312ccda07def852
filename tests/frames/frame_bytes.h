#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "frames/embedded_frames.h"

// The embedded pictures' bytes, for tests that spoil them.

inline std::vector<std::uint8_t> bytes_of(int K) {
  const auto frame = embedded_frame(K);
  return {frame.begin(), frame.end()};
}

// Rewrites the picture size in the frame header (SOF0: marker, length, precision, height, width).
inline std::vector<std::uint8_t> with_header_size(std::vector<std::uint8_t> jpeg, int width, int height) {
  for (std::size_t i = 2; i + 8 < jpeg.size(); ++i) {
    if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xC0) {
      jpeg[i + 5] = static_cast<std::uint8_t>(height >> 8);
      jpeg[i + 6] = static_cast<std::uint8_t>(height & 0xFF);
      jpeg[i + 7] = static_cast<std::uint8_t>(width >> 8);
      jpeg[i + 8] = static_cast<std::uint8_t>(width & 0xFF);
      return jpeg;
    }
  }
  ADD_FAILURE() << "no baseline frame header found";
  return jpeg;
}
