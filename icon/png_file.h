#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace vemba_icon {

// size × size pixels (0xAARRGGBB, straight alpha, row by row) as an RGBA PNG, in memory.
// Throws std::runtime_error when they cannot be encoded.
std::vector<std::uint8_t> png_bytes(int size, const std::vector<std::uint32_t>& pixels);

// The same, written to a file. Throws std::runtime_error when the file cannot be written.
void write_png(const std::filesystem::path& path, int size, const std::vector<std::uint32_t>& pixels);

}  // namespace vemba_icon
