#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The committed frame files, read from the source tree, and their decoded pixels.
std::string frame_path(int frame);  // ImageK.jpg in frames/data
std::vector<std::uint8_t> read_file(const std::string& path);

struct DecodedFrame {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;  // row-major, 3 bytes per pixel

  const std::uint8_t* pixel(int x, int y) const { return &rgb[(static_cast<size_t>(y) * width + x) * 3]; }
};

// Decodes with TurboJPEG into 24-bit RGB; throws if the file cannot be decoded.
DecodedFrame decode_frame(const std::vector<std::uint8_t>& jpeg);
