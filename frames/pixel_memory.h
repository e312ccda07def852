#pragma once

#include <cstddef>
#include <vector>

#include "frames/pixel_buffer.h"

// Plain memory for one picture's pixels, for tools, tests and benchmarks that decode without a
// window.
class PixelMemory {
 public:
  PixelMemory(int width, int height)
      : width_(width), height_(height), bytes_(static_cast<std::size_t>(width) * height * PixelBuffer::kBytesPerPixel) {}

  PixelBuffer buffer() { return {bytes_.data(), width_, height_, width_ * PixelBuffer::kBytesPerPixel}; }

 private:
  int width_;
  int height_;
  std::vector<std::uint8_t> bytes_;
};
