/*
 * Picture K starts (K-1) x kPictureBytes into the block; K = 2 starts 3,145,728 bytes in.
 */
#include "frames/frame_memory.h"

#include <cstddef>
#include <stdexcept>
#include <string>

#include "frames/frame_memory_layout.h"

PixelBuffer FrameMemory::picture(int K) const {
  if (K < 1 || K > kFrameCount) throw std::out_of_range("no frame " + std::to_string(K));
  // The block's base goes along only when it is shared memory (id 0 or above); otherwise null.
  return {block_ + static_cast<std::size_t>(K - 1) * kPictureBytes, kFrameWidth, kFrameHeight, kPicturePitch,
          shared_memory_id_, shared_memory_id_ < 0 ? nullptr : block_};
}
