#pragma once

#include <X11/Xlib.h>

#include <cstdint>

#include "app/window_layout.h"

// How the window's visual writes a colour as a pixel: a true-colour visual's red, green and blue
// masks. The decoded pictures are the common 24-bit layout, 0x00RRGGBB.
struct PixelFormat {
  unsigned long red_mask, green_mask, blue_mask;

  // Whether pixels of the decoded pictures' layout are this visual's pixels as they are.
  bool is_decoded_layout() const { return red_mask == 0xFF0000 && green_mask == 0x00FF00 && blue_mask == 0x0000FF; }

  // The pixel of an 8-bit-a-channel colour, each channel cut down to its mask's bits.
  unsigned long pixel(std::uint32_t rgb) const {
    return channel(rgb >> 16 & 0xFF, red_mask) | channel(rgb >> 8 & 0xFF, green_mask) | channel(rgb & 0xFF, blue_mask);
  }
  unsigned long pixel(const Colour& colour) const {
    return pixel(static_cast<std::uint32_t>(colour.red) << 16 | static_cast<std::uint32_t>(colour.green) << 8 | colour.blue);
  }

 private:
  static unsigned long channel(unsigned long value, unsigned long mask) {
    if (mask == 0) return 0;
    const int shift = __builtin_ctzl(mask);
    const int bits = __builtin_popcountl(mask);
    const unsigned long scaled = bits >= 8 ? value << (bits - 8) : value >> (8 - bits);
    return (scaled << shift) & mask;
  }
};
