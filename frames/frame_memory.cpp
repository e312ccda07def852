#include "frames/frame_memory.h"

#include <cstddef>
#include <new>
#include <stdexcept>
#include <string>

#include "errors/fatal_error.h"
#include "frames/frame_size.h"

namespace {

constexpr int kPitch = kFrameWidth * PixelBuffer::kBytesPerPixel;
constexpr std::size_t kPictureBytes = static_cast<std::size_t>(kPitch) * kFrameHeight;

}  // namespace

// Small pages on purpose: on virtual machines that hand idle memory back to their host, large
// pages come from memory the host must supply anew, and were seen to take four times as long.
FrameMemory::FrameMemory(int pictures) : pictures_(pictures) {
  try {
    // Left uninitialised, as make_unique_for_overwrite would (which the browser build's C++
    // library lacks).
    block_.reset(new std::uint8_t[static_cast<std::size_t>(pictures) * kPictureBytes]);
  } catch (const std::bad_alloc&) {
    throw FatalError("cannot hold the frame pictures: out of memory");
  }
}

PixelBuffer FrameMemory::picture(int K) const {
  if (K < 1 || K > pictures_) throw std::out_of_range("no frame " + std::to_string(K));
  return {block_.get() + static_cast<std::size_t>(K - 1) * kPictureBytes, kFrameWidth, kFrameHeight, kPitch};
}
