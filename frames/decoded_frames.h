#pragma once

#include <array>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>

#include "frames/frame_count.h"
#include "frames/frame_memory.h"
#include "frames/pixel_buffer.h"

// The 24 embedded pictures decoded into memory of their own. Decoding begins on a helper
// thread as soon as this is made, so that it runs while the window is being created, which
// mostly waits on the display server; asking for a frame then lends the asking thread to the
// work, so that the window can make its picture of each frame as soon as that one is decoded,
// while the rest are still being decoded. Where no thread can be started, the asking thread
// decodes them all. The pixels stay in place, unchanged, for as long as this lives.
//
// The desktops' windows decode this way; a browser's decodes the embedded files itself.
class DecodedFrames {
 public:
  DecodedFrames();
  // Should start-up fail before finish(), the helper takes no further frame and is joined.
  ~DecodedFrames();
  DecodedFrames(const DecodedFrames&) = delete;
  DecodedFrames& operator=(const DecodedFrames&) = delete;

  // Decodes on this thread too until every frame is done, waits for the helper, then throws
  // the error of the first frame, in holder order, that could not be decoded (a FatalError
  // naming it). Called once, if at all.
  void finish();

  // The decoded pixels of frame K, K = 1..24, or the error that kept it from being decoded (a
  // FatalError naming it). Decodes on this thread too until frame K is done.
  PixelBuffer pixels(int K);

 private:
  void decode_until_none_left();
  // Decodes the next frame nobody has taken yet, if any is left; whether one was.
  bool decode_next();

  FrameMemory memory_;
  std::atomic<int> next_K_{1};
  // Each written only by the thread that decoded its frame, then marked done, before anyone
  // reads it. A mutex and a condition rather than atomic waits: the Windows build's C++ library
  // was seen to miss the wake-up of an atomic wait.
  std::array<std::exception_ptr, kFrameCount> errors_;
  std::array<bool, kFrameCount> done_{};
  std::mutex done_mutex_;
  std::condition_variable frame_done_;
  // Joined by finish() or the destructor.
  std::thread helper_;  // last: starts once everything it uses is in place
};
