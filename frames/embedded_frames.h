#pragma once

#include <cstdint>
#include <span>

// The JPEG file of holder ImageK, K = 1..24, compiled into the program by the build; nothing
// is read from disk at run time. Any other K is refused with std::out_of_range.
std::span<const std::uint8_t> embedded_frame(int K);
