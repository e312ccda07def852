#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "frames/pixel_buffer.h"

// Decodes one frame picture (a JPEG file) into pixels, which must be sized 1024 x 768 and
// are all overwritten.
// A file that cannot be decoded cleanly, or holds a picture of another size, ends the program:
// it throws FatalError with a message that starts with frame_name ("Image7").
void decode_frame(std::string_view frame_name, std::span<const std::uint8_t> jpeg, PixelBuffer& pixels);
