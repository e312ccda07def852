#pragma once

#include <array>
#include <cstdint>

// The window icon's pixels, worked out from the icon art when the program is built, so that
// the start-up does not spend a millisecond drawing them: vemba_icon::icon_pixels(32).
inline constexpr int kWindowIconSize = 32;
extern const std::array<std::uint32_t, kWindowIconSize * kWindowIconSize> kWindowIconPixels;
