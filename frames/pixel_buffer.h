#pragma once

#include <cstddef>
#include <cstdint>

// A place for one picture's 32-bit pixels, lent by whoever owns the memory (the frame memory
// in the program, plain memory in tests): one row every pitch bytes. In memory each pixel is
// blue, green, red, then an unused byte: as a little-endian 32-bit word 0x00RRGGBB, the layout
// of a 24-bit X display's images and of a 32-bit Windows bitmap, so a decoded frame reaches the
// window without any conversion.
struct PixelBuffer {
  static constexpr int kBytesPerPixel = 4;

  std::uint8_t* data;
  int width;
  int height;
  int pitch;
  // Where the pixels lie in memory that a display server on this machine may map too (a System V
  // shared memory segment): its id, and where it starts in this program; -1 and null otherwise.
  // Such pixels are never written again once decoded, so a server may show them where they lie.
  int shared_memory_id = -1;
  const std::uint8_t* shared_memory_start = nullptr;

  // The pixel at column x, row y as 0x00RRGGBB.
  std::uint32_t rgb(int x, int y) const {
    const std::uint8_t* p = data + static_cast<std::ptrdiff_t>(y) * pitch + static_cast<std::ptrdiff_t>(x) * kBytesPerPixel;
    return static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[1]) << 8 | p[0];
  }
};
