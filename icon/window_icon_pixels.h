#pragma once

#include <array>
#include <cstdint>
#include <span>

// The window icon's pixels, worked out from the icon art when the program is built, so that the
// start-up does not spend a millisecond drawing them. A desktop takes the picture that fits each
// place: the small one for a title bar, larger ones for a task bar and a window switcher.
inline constexpr std::array<int, 4> kWindowIconSizes{16, 32, 48, 64};

inline constexpr std::size_t kWindowIconPixelCount = 16 * 16 + 32 * 32 + 48 * 48 + 64 * 64;
// vemba_icon::icon_pixels(size) for each of kWindowIconSizes, one after another.
extern const std::array<std::uint32_t, kWindowIconPixelCount> kWindowIconPixels;

// The pixels of the picture of one of kWindowIconSizes.
inline std::span<const std::uint32_t> window_icon_pixels(int size) {
  std::size_t offset = 0;
  for (int each : kWindowIconSizes) {
    if (each == size) return std::span(kWindowIconPixels).subspan(offset, static_cast<std::size_t>(size) * size);
    offset += static_cast<std::size_t>(each) * each;
  }
  return {};
}
