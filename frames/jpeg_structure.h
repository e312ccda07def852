#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

// What is wrong with the marker structure of a JPEG file, or an empty string if nothing is:
// it must start with the start-of-image marker, hold well-formed segments, keep its coded
// data free of stray markers, and end with the end-of-image marker and nothing after it.
//
// Plain C++, whatever decoder follows: some decoders (WIC's under Wine among them) decode
// damaged coded data without complaint and return a picture with grey or smeared blocks; this
// check refuses such a file before such a decoder sees it, as a decoder that stops at the first
// warning would.
std::string jpeg_structure_fault(std::span<const std::uint8_t> jpeg);

struct JpegFrameSize {
  long long width = 0, height = 0;
};

// The picture's size as its start-of-frame segment gives it, or nothing when no segment before
// the first scan is one (or it is cut short). Reads the headers only: for a file whose marker
// structure has been found sound.
std::optional<JpegFrameSize> jpeg_frame_size(std::span<const std::uint8_t> jpeg);
