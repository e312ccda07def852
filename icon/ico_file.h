#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

// The icon as Windows carries it in an executable: one .ico file with several images of the
// same art, from which Windows picks the one that suits the size and colours it needs.
namespace vemba_icon {

enum class IcoColours { two, sixteen, true_colour };

struct IcoImage {
  int size;  // square, 1..256
  IcoColours colours;
};

// The classic three (32 × 32 in 2 colours, 32 × 32 in 16 colours, 16 × 16 in 16 colours), which
// the window's title bar and the task bar use, and the larger ones today's Explorer shows.
inline constexpr std::array<IcoImage, 5> windows_icon_images{{
    {32, IcoColours::two},
    {32, IcoColours::sixteen},
    {16, IcoColours::sixteen},
    {48, IcoColours::true_colour},
    {256, IcoColours::true_colour},
}};

// An .ico file with the art drawn in each of the images, in the order given. Pixels the art
// leaves transparent (alpha below one half) are transparent in the palette images' masks; a
// 256 px image is stored as PNG, the others as bitmaps.
std::vector<std::uint8_t> ico_file(std::span<const IcoImage> images);

}  // namespace vemba_icon
