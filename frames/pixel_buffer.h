#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// A picture's worth of 32-bit pixels, one row every pitch() bytes. In memory each pixel is
// blue, green, red, then an unused byte: read as a little-endian 32-bit word that is
// 0x00RRGGBB, the layout a 24-bit X display and SDL's XRGB8888 textures use, so a decoded
// frame is handed to the window without any conversion.
class PixelBuffer {
 public:
  static constexpr int kBytesPerPixel = 4;

  PixelBuffer(int width, int height)
      : width_(width), height_(height), bytes_(static_cast<std::size_t>(width) * height * kBytesPerPixel) {}

  int width() const { return width_; }
  int height() const { return height_; }
  int pitch() const { return width_ * kBytesPerPixel; }

  std::uint8_t* data() { return bytes_.data(); }
  const std::uint8_t* data() const { return bytes_.data(); }

  // The pixel at column x, row y as 0x00RRGGBB.
  std::uint32_t rgb(int x, int y) const {
    const std::uint8_t* p = bytes_.data() + static_cast<std::size_t>(y) * pitch() + static_cast<std::size_t>(x) * kBytesPerPixel;
    return static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[1]) << 8 | p[0];
  }

 private:
  int width_;
  int height_;
  std::vector<std::uint8_t> bytes_;
};
