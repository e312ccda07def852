#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace vemba_icon {

// Writes size × size pixels (0xAARRGGBB, straight alpha, row by row) as an RGBA PNG.
// Throws std::runtime_error when the file cannot be written.
void write_png(const std::filesystem::path& path, int size, const std::vector<std::uint32_t>& pixels);

}  // namespace vemba_icon
