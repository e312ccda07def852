/*
 * Holds a grab as packed RGB bytes, with access to single pixels and their luminance.
 */
#pragma once

#include <cstdint>
#include <vector>

struct Rgb {
  std::uint8_t red = 0, green = 0, blue = 0;
  bool operator==(const Rgb&) const = default;
  // Weighted sum in thousandths, truncated: white gives 255, pure red (255, 0, 0) gives 76.
  int luminance() const { return (299 * red + 587 * green + 114 * blue) / 1000; }
};

// A plain block of pixels, three bytes each, row after row.
struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> bytes;

  RgbImage() = default;
  RgbImage(int width, int height) : width(width), height(height), bytes(static_cast<size_t>(width) * height * 3) {}

  const std::uint8_t* row(int y) const { return bytes.data() + static_cast<size_t>(y) * width * 3; }
  std::uint8_t* row(int y) { return bytes.data() + static_cast<size_t>(y) * width * 3; }
  Rgb at(int x, int y) const {
    // No bounds are checked, so x and y must lie inside the image.
    const std::uint8_t* pixel = row(y) + x * 3;
    return {pixel[0], pixel[1], pixel[2]};
  }
};
