#pragma once

#include <array>
#include <atomic>
#include <exception>
#include <thread>

#include "frames/frame_count.h"
#include "frames/frame_decoding.h"
#include "frames/frame_memory.h"
#include "frames/pixel_buffer.h"

// The 24 embedded pictures decoded into memory of their own. Decoding begins on a helper
// thread as soon as this is made, so that it runs while the window is being created, which
// mostly waits on the display server; finish() then lends the creating thread to the work.
// Where no thread can be started, finish() decodes them all. The pixels stay in place,
// unchanged, for as long as this lives.
//
// Where the platform decodes them in turn (frames/frame_decoding.h: a browser's worker, which
// has no thread to decode beside it), nothing is decoded before pixels(K) asks for frame K, and
// then into the memory of one picture that the next frame takes over: the pictures must be asked
// for one at a time, each done with before the next.
class DecodedFrames {
 public:
  DecodedFrames();
  // Should start-up fail before finish(), the helper takes no further frame and is joined.
  ~DecodedFrames();
  DecodedFrames(const DecodedFrames&) = delete;
  DecodedFrames& operator=(const DecodedFrames&) = delete;

  // Decodes on this thread too until every frame is done, waits for the helper, then throws
  // the error of the first frame, in holder order, that could not be decoded (a FatalError
  // naming it). Called once.
  void finish();

  // The decoded pixels of frame K, K = 1..24, once finish() has returned. Decoding in turn, a
  // frame that cannot be decoded throws here, its error as finish() would have thrown it.
  PixelBuffer pixels(int K);

 private:
  void decode_until_none_left();
  bool in_turn() const { return decoding_ == FrameDecoding::kInTurn; }

  const FrameDecoding decoding_ = frame_decoding();
  FrameMemory memory_{in_turn() ? 1 : kFrameCount};
  std::atomic<int> next_K_{1};
  // Each written only by the thread that decoded its frame, read after the helper is joined.
  std::array<std::exception_ptr, kFrameCount> errors_;
  // Not a jthread: the browser build's C++ library has none. Joined by finish() or the destructor.
  std::thread helper_;  // last: starts once everything it uses is in place
};
