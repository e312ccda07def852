#pragma once

#include <cstdint>
#include <memory>

#include "frames/frame_count.h"
#include "frames/pixel_buffer.h"

// One block of memory for decoded pictures, one after another, each 1024 x 768 at four bytes a
// pixel: all 24, or fewer. It is left as the system hands it out, not cleared: its pages are
// made ready as they are first written, by whichever decoding thread writes them, so the
// 75.5 MB are neither cleared twice nor all on the thread that creates the window.
class FrameMemory {
 public:
  explicit FrameMemory(int pictures = kFrameCount);

  // The place of picture K, K = 1..pictures. Any other K is refused with std::out_of_range.
  PixelBuffer picture(int K) const;

 private:
  int pictures_;
  std::unique_ptr<std::uint8_t[]> block_;
};
