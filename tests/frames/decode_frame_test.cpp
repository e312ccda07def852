#include "frames/decode_frame.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "errors/fatal_error.h"
#include "frames/embedded_frames.h"
#include "frames/frame_count.h"
#include "frames/pixel_memory.h"
#include "tests/frames/frame_bytes.h"

namespace {

// The message of the FatalError that decoding these bytes as frame_name throws; empty if none.
std::string fatal_message(const std::string& frame_name, const std::vector<std::uint8_t>& jpeg) {
  PixelMemory memory(1024, 768);
  PixelBuffer pixels = memory.buffer();
  try {
    decode_frame(frame_name, jpeg, pixels);
  } catch (const FatalError& error) {
    return error.what();
  }
  return {};
}

}  // namespace

// Every embedded picture decodes cleanly into a full 1024 x 768 frame, and the decoder fills
// the whole buffer: a buffer pre-filled with a marker colour keeps none of it in its corners.
TEST(DecodeFrame, EveryEmbeddedPictureDecodesToAFullFrame) {
  PixelMemory memory(1024, 768);
  PixelBuffer pixels = memory.buffer();
  for (int K = 1; K <= kFrameCount; ++K) {
    for (int y = 0; y < 768; y += 767) {
      for (int x = 0; x < 1024; x += 1023) {
        std::uint8_t* p = pixels.data + y * pixels.pitch + x * 4;
        p[0] = 1, p[1] = 2, p[2] = 3;
      }
    }
    ASSERT_NO_THROW(decode_frame("Image" + std::to_string(K), embedded_frame(K), pixels)) << "Image" << K;
    for (int y = 0; y < 768; y += 767) {
      for (int x = 0; x < 1024; x += 1023) EXPECT_NE(pixels.rgb(x, y), 0x030201U) << "Image" << K << " at " << x << "," << y;
    }
  }
}

// A buffer with a wider pitch keeps the rows apart: the picture lands row by row at the pitch.
TEST(DecodeFrame, HonoursThePitch) {
  PixelMemory tight(1024, 768);
  PixelBuffer tight_pixels = tight.buffer();
  decode_frame("Image1", embedded_frame(1), tight_pixels);

  std::vector<std::uint8_t> wide_memory(static_cast<std::size_t>(1100) * 4 * 768);
  PixelBuffer wide{wide_memory.data(), 1024, 768, 1100 * 4};
  decode_frame("Image1", embedded_frame(1), wide);
  for (int y : {0, 1, 383, 767}) {
    for (int x : {0, 511, 1023}) EXPECT_EQ(wide.rgb(x, y), tight_pixels.rgb(x, y)) << x << "," << y;
  }
}

// A buffer that cannot take a whole frame is the caller's mistake, told apart from a broken picture.
TEST(DecodeFrame, RefusesABufferThatIsNotAFrame) {
  std::vector<std::uint8_t> memory(static_cast<std::size_t>(1024) * 4 * 768);
  const PixelBuffer buffers[] = {
      {memory.data(), 1023, 768, 1024 * 4},
      {memory.data(), 1024, 767, 1024 * 4},
      {memory.data(), 1024, 768, 1023 * 4},
  };
  for (PixelBuffer pixels : buffers) {
    EXPECT_THROW(decode_frame("Image1", embedded_frame(1), pixels), std::invalid_argument)
        << pixels.width << " x " << pixels.height << ", pitch " << pixels.pitch;
  }
}

// A picture that cannot be shown as a frame ends the program with an error naming the frame.
TEST(DecodeFrame, RefusesBrokenPicturesNamingTheFrame) {
  const std::vector<std::uint8_t> good = bytes_of(7);
  const std::vector<std::uint8_t> truncated(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2));
  std::vector<std::uint8_t> not_a_jpeg(good.size(), 0x55);
  std::vector<std::uint8_t> scrambled_scan = good;
  for (std::size_t i = scrambled_scan.size() / 3; i < scrambled_scan.size() - 2; i += 7) scrambled_scan[i] = 0xFF;

  const struct {
    const char* what;
    std::vector<std::uint8_t> jpeg;
    const char* reason;  // part of the message, telling the user what is wrong
  } cases[] = {
      {"empty file", {}, "empty"},
      {"not a JPEG file", not_a_jpeg, ""},
      {"cut off halfway", truncated, ""},
      {"corrupt coded data", scrambled_scan, ""},
      {"800 x 768 picture", with_header_size(good, 800, 768), "800 x 768"},
      {"1024 x 767 picture", with_header_size(good, 1024, 767), "1024 x 767"},
  };
  for (const auto& c : cases) {
    const std::string message = fatal_message("Image7", c.jpeg);
    EXPECT_EQ(message.rfind("Image7", 0), 0U) << c.what << ": \"" << message << '"';
    EXPECT_NE(message.find(c.reason), std::string::npos) << c.what << ": \"" << message << '"';
  }
}
