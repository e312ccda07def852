#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "frames/pixel_buffer.h"

// The checks of decode_frame that do not depend on the library that decodes, made the same way
// by every platform's decoder.

// A buffer that cannot take a frame is the caller's mistake, not the picture's:
// std::invalid_argument unless it is 1024 x 768 with rows at least a row of pixels apart.
void check_frame_buffer(const PixelBuffer& pixels);

// Ends the program: frame_name's embedded picture cannot be decoded, for reason. The message
// starts with frame_name ("Image7").
[[noreturn]] void refuse(std::string_view frame_name, const std::string& reason);

// Refuses an empty file as such, before a library gives it a less telling reason.
void refuse_if_empty(std::string_view frame_name, std::span<const std::uint8_t> jpeg);

// Refuses a picture that is not 1024 x 768, as its header gives its size.
void refuse_unless_frame_size(std::string_view frame_name, long long width, long long height);

// The checks of a frame whose file a decoder that cannot be asked first will decode (a
// browser's): refuses it if it is empty, if its marker structure is unsound, or unless its
// header gives 1024 x 768.
void check_undecoded_frame(std::string_view frame_name, std::span<const std::uint8_t> jpeg);
