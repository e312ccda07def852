#include "frames/decoded_frames.h"

#include <string>
#include <system_error>

#include "frames/decode_frame.h"
#include "frames/embedded_frames.h"

DecodedFrames::DecodedFrames() {
  try {
    helper_ = std::thread([this] { decode_until_none_left(); });
  } catch (const std::system_error&) {
    // No thread to be had: the thread that asks for the frames decodes them all.
  }
}

DecodedFrames::~DecodedFrames() {
  // No frame is handed out after this; the one the helper may be decoding is finished, since
  // its memory is still in place until the helper is joined below.
  next_K_.store(kFrameCount + 1);
  if (helper_.joinable()) helper_.join();
}

bool DecodedFrames::decode_next() {
  // Frames are taken in holder order by whichever thread is free, one at a time.
  const int K = next_K_.fetch_add(1);
  if (K > kFrameCount) return false;
  try {
    PixelBuffer pixels = memory_.picture(K);
    memory_.make_ready(K);
    decode_frame("Image" + std::to_string(K), embedded_frame(K), pixels);
  } catch (...) {
    errors_[K - 1] = std::current_exception();
  }
  {
    const std::lock_guard lock(done_mutex_);
    done_[K - 1] = true;
  }
  frame_done_.notify_all();
  return true;
}

void DecodedFrames::decode_until_none_left() {
  while (decode_next()) {
  }
}

void DecodedFrames::finish() {
  decode_until_none_left();
  if (helper_.joinable()) helper_.join();
  for (const std::exception_ptr& error : errors_) {
    if (error) std::rethrow_exception(error);
  }
}

PixelBuffer DecodedFrames::pixels(int K) {
  const PixelBuffer pixels = memory_.picture(K);  // refuses a K out of range first
  // While frame K is still being decoded elsewhere, this thread takes a later one rather than
  // wait; it waits only once every frame has been taken.
  const auto is_done = [&] {
    const std::lock_guard lock(done_mutex_);
    return done_[K - 1];
  };
  while (!is_done()) {
    if (decode_next()) continue;
    std::unique_lock lock(done_mutex_);
    frame_done_.wait(lock, [&] { return done_[K - 1]; });
  }
  if (errors_[K - 1]) std::rethrow_exception(errors_[K - 1]);
  return pixels;
}
