// The frame memory where no display server maps the program's memory (Windows): the program's
// own.
#include <new>

#include "errors/fatal_error.h"
#include "frames/frame_memory.h"
#include "frames/frame_memory_layout.h"

// Small pages on purpose: on virtual machines that hand idle memory back to their host, large
// pages come from memory the host must supply anew, and were seen to take four times as long.
FrameMemory::FrameMemory() {
  // Left uninitialised: the decoding writes every byte.
  block_ = new (std::nothrow) std::uint8_t[kFrameCount * kPictureBytes];
  if (block_ == nullptr) throw FatalError("cannot hold the frame pictures: out of memory");
}

FrameMemory::~FrameMemory() { delete[] block_; }

// The pages come as the decoding first writes them.
void FrameMemory::make_ready(int /*K*/) const {}
