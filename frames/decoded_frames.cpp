#include "frames/decoded_frames.h"

#include <stdexcept>
#include <string>
#include <system_error>

#include "frames/decode_frame.h"
#include "frames/embedded_frames.h"

DecodedFrames::DecodedFrames() {
  if (in_turn()) return;
  try {
    helper_ = std::thread([this] { decode_until_none_left(); });
  } catch (const std::system_error&) {
    // No thread to be had: finish() does all the work on the calling thread.
  }
}

DecodedFrames::~DecodedFrames() {
  // No frame is handed out after this; the one the helper may be decoding is finished, since
  // its memory is still in place until the helper is joined below.
  next_K_.store(kFrameCount + 1);
  if (helper_.joinable()) helper_.join();
}

void DecodedFrames::decode_until_none_left() {
  // Frames are taken in holder order by whichever thread is free, one at a time.
  for (int K = next_K_.fetch_add(1); K <= kFrameCount; K = next_K_.fetch_add(1)) {
    try {
      PixelBuffer pixels = memory_.picture(K);
      decode_frame("Image" + std::to_string(K), embedded_frame(K), pixels);
    } catch (...) {
      errors_[K - 1] = std::current_exception();
    }
  }
}

void DecodedFrames::finish() {
  if (in_turn()) return;
  decode_until_none_left();
  if (helper_.joinable()) helper_.join();
  for (const std::exception_ptr& error : errors_) {
    if (error) std::rethrow_exception(error);
  }
}

PixelBuffer DecodedFrames::pixels(int K) {
  if (!in_turn()) return memory_.picture(K);
  if (K < 1 || K > kFrameCount) throw std::out_of_range("no frame " + std::to_string(K));
  PixelBuffer pixels = memory_.picture(1);
  decode_frame("Image" + std::to_string(K), embedded_frame(K), pixels);
  return pixels;
}
