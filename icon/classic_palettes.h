#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

// The fixed palettes of the classic icon images: 2 colours (black and white) and the 16 colours
// of the standard VGA palette, each colour as 0xRRGGBB in the order the icon files list them.
namespace vemba_icon {

inline constexpr std::array<std::uint32_t, 2> two_colour_palette{0x000000, 0xFFFFFF};
inline constexpr std::array<std::uint32_t, 16> sixteen_colour_palette{
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};

// Each pixel (0xAARRGGBB) as the index of the palette colour that looks nearest to it, judged
// in CIELAB, where distances follow what the eye sees: the art's blue title bar stays a blue
// and does not turn grey. Alpha is not looked at.
std::vector<std::uint8_t> palette_indices(std::span<const std::uint32_t> pixels, std::span<const std::uint32_t> palette);

}  // namespace vemba_icon
