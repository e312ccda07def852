#include "frames/load_picture_holders.h"

#include <array>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <stop_token>
#include <string>
#include <thread>

#include "frames/decode_frame.h"
#include "frames/embedded_frames.h"
#include "frames/frame_count.h"
#include "frames/frame_size.h"

namespace {

// Frames whose pictures are made and wait to be decoded, taken by whichever thread is free.
class DecodingQueue {
 public:
  void add(int K, PixelBuffer pixels) {
    {
      const std::scoped_lock lock(mutex_);
      waiting_.push_back({K, pixels});
    }
    changed_.notify_one();
  }

  void close() {
    {
      const std::scoped_lock lock(mutex_);
      closed_ = true;
    }
    changed_.notify_all();
  }

  // Decodes frames until the queue is closed and empty, or until stop is asked for.
  void decode_until_done(std::stop_token stop = {}) {
    for (;;) {
      Frame frame{};
      {
        std::unique_lock lock(mutex_);
        if (!changed_.wait(lock, stop, [&] { return !waiting_.empty() || closed_; })) return;
        if (waiting_.empty()) return;
        frame = waiting_.front();
        waiting_.pop_front();
      }
      try {
        decode_frame("Image" + std::to_string(frame.K), embedded_frame(frame.K), frame.pixels);
      } catch (...) {
        errors_[frame.K - 1] = std::current_exception();
      }
    }
  }

  // Rethrows the error of the first frame, in holder order, that could not be decoded.
  void rethrow_first_error() const {
    for (const std::exception_ptr& error : errors_) {
      if (error) std::rethrow_exception(error);
    }
  }

 private:
  struct Frame {
    int K;
    PixelBuffer pixels;
  };
  std::mutex mutex_;
  std::condition_variable_any changed_;
  std::deque<Frame> waiting_;
  bool closed_ = false;
  // Each written by the one thread that decoded its frame, read once both threads are done.
  std::array<std::exception_ptr, kFrameCount> errors_;
};

}  // namespace

PictureHolders load_picture_holders(PictureMaker& maker) {
  PictureHolders::Pictures pictures;
  DecodingQueue queue;
  {
    // Making a picture (its memory is handed out page by page and cleared) takes about as long as
    // decoding one: the helper decodes while this thread makes the next, then both decode what
    // is left. Should making one fail, the helper stops before any picture is destroyed.
    std::jthread helper([&queue](std::stop_token stop) { queue.decode_until_done(stop); });
    for (int K = 1; K <= kFrameCount; ++K) {
      PictureMaker::LentPicture lent = maker.lend_picture(kFrameWidth, kFrameHeight);
      pictures[K - 1] = std::move(lent.picture);
      queue.add(K, lent.pixels);
    }
    queue.close();
    queue.decode_until_done();
  }
  for (const auto& picture : pictures) maker.finish_picture(*picture);
  queue.rethrow_first_error();
  return PictureHolders(std::move(pictures));
}
