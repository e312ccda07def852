#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The program's icon: a small application window with a blue title bar and, inside it, a
// brass piston in its cylinder over an olive crank disc. One description of the art feeds
// both the window icon set at start and the files installed for the desktop.
namespace vemba_icon {

// The square sizes the desktop theme gets as PNG files.
inline constexpr std::array<int, 5> theme_sizes{16, 32, 48, 64, 128};

// size × size pixels, row by row from the top, each 0xAARRGGBB with straight (not
// premultiplied) alpha: the layout of an X window's icon property (_NET_WM_ICON). size must be
// positive.
std::vector<std::uint32_t> icon_pixels(int size);

// The same art as a scalable SVG document.
std::string icon_svg();

}  // namespace vemba_icon
