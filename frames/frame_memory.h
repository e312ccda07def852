#pragma once

#include <cstdint>

#include "frames/frame_count.h"
#include "frames/pixel_buffer.h"

// One block of memory for the 24 decoded pictures, one after another, each 1024 x 768 at four
// bytes a pixel. It is left as the system hands it out, not cleared: each picture's pages are
// made ready by whichever decoding thread is about to write it (make_ready), so the 75.5 MB are
// neither cleared twice nor all on the thread that creates the window.
//
// Where the platform lets a display server map the program's memory (Linux: a System V shared
// memory segment), the block is such memory, and each picture says so (PixelBuffer), so that the
// window can show the pixels where they were decoded rather than copy them into the server.
class FrameMemory {
 public:
  FrameMemory();
  ~FrameMemory();
  FrameMemory(const FrameMemory&) = delete;
  FrameMemory& operator=(const FrameMemory&) = delete;

  // The place of picture K, K = 1..24. Any other K is refused with std::out_of_range.
  PixelBuffer picture(int K) const;

  // Has the system make picture K's pages ready in one go, for the thread about to write it.
  // Where it can: a page at a time, as the decoding first writes each, was seen to take twice as
  // long (each page a fault of its own).
  void make_ready(int K) const;

 private:
  std::uint8_t* block_ = nullptr;
  int shared_memory_id_ = -1;
};
