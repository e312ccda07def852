/*
 * Checks shared by every decoder: a wrongly shaped buffer throws std::invalid_argument, while a
 * faulty picture goes through refuse, which throws FatalError naming the frame.
 */
#include "frames/decode_checks.h"

#include <stdexcept>

#include "errors/fatal_error.h"
#include "frames/frame_size.h"
#include "frames/jpeg_structure.h"

void check_frame_buffer(const PixelBuffer& pixels) {
  // Rows may be padded, so only a pitch below one row's bytes is refused (1024 x 4 = 4096 at
  // least).
  if (pixels.width != kFrameWidth || pixels.height != kFrameHeight || pixels.pitch < kFrameWidth * PixelBuffer::kBytesPerPixel) {
    throw std::invalid_argument("decode_frame needs a 1024 x 768 pixel buffer");
  }
}

void refuse(std::string_view frame_name, const std::string& reason) {
  throw FatalError(std::string(frame_name) + ": the embedded picture cannot be decoded: " + reason);
}

void refuse_if_empty(std::string_view frame_name, std::span<const std::uint8_t> jpeg) {
  if (jpeg.empty()) refuse(frame_name, "the file is empty");
}

void refuse_unless_frame_size(std::string_view frame_name, long long width, long long height) {
  if (width == kFrameWidth && height == kFrameHeight) return;
  refuse(frame_name, "it is " + std::to_string(width) + " x " + std::to_string(height) + " pixels, not 1024 x 768");
}

void check_undecoded_frame(std::string_view frame_name, std::span<const std::uint8_t> jpeg) {
  refuse_if_empty(frame_name, jpeg);
  // The marker structure is checked before the size, so a broken file is refused for its
  // structure.
  if (const std::string fault = jpeg_structure_fault(jpeg); !fault.empty()) refuse(frame_name, fault);
  const std::optional<JpegFrameSize> size = jpeg_frame_size(jpeg);
  // refuse never returns, so size is dereferenced below only when set.
  if (!size) refuse(frame_name, "it has no frame header before its picture data");
  refuse_unless_frame_size(frame_name, size->width, size->height);
}
