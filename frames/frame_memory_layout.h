#pragma once

#include <cstddef>

#include "frames/frame_size.h"
#include "frames/pixel_buffer.h"

// Each picture in the frame memory: rows without padding, pictures without gaps.
inline constexpr int kPicturePitch = kFrameWidth * PixelBuffer::kBytesPerPixel;
inline constexpr std::size_t kPictureBytes = static_cast<std::size_t>(kPicturePitch) * kFrameHeight;
