// The pictures as the browser program decodes them (stb_image, this very decoder built
// natively with the same settings) against libjpeg-turbo's, the Linux program's. Two baseline
// JPEG decoders may work out the colours a little differently, mostly where the colour detail
// is upsampled; a picture swapped, shifted or damaged would differ everywhere.
#include <gtest/gtest.h>

#include <cstdint>
#include <iomanip>
#include <iostream>
#include <string>
#include <vector>

#include "errors/fatal_error.h"
#include "frames/decode_frame.h"
#include "frames/embedded_frames.h"
#include "frames/pixel_memory.h"
#include "tests/frames/decoder_difference.h"

TEST(BrowserDecoder, StaysCloseToLibjpegTurbo) {
  ChannelDifference all;
  for (int K = 1; K <= 24; ++K) {
    const std::string name = "Image" + std::to_string(K);
    PixelMemory memory(1024, 768);
    PixelBuffer stb = memory.buffer();
    decode_frame(name, embedded_frame(K), stb);
    const std::vector<unsigned char> turbo = turbojpeg_bgrx(embedded_frame(K));
    ASSERT_EQ(turbo.size(), 1024U * 768 * 4) << name;
    const ChannelDifference frame = channel_difference(turbo, std::span<const unsigned char>(stb.data, turbo.size()));
    EXPECT_LT(frame.total / frame.channels, 0.25) << name << ": mean difference per channel value";
    all += frame;
  }
  // Rounding apart, the two work out the same colours.
  EXPECT_LE(all.most, 3);
  std::cout << std::fixed << std::setprecision(4) << "stb_image against libjpeg-turbo over the 24 frames: " << all.differing
            << " of " << all.channels << " channel values differ (" << 100.0 * all.differing / all.channels << " %), "
            << all.beyond_one << " by more than 1, by at most " << all.most << "; " << all.differing_pixels << " of "
            << all.channels / 3 << " pixels differ; mean difference " << all.total / all.channels << std::endl;
  RecordProperty("differing_channel_values", std::to_string(all.differing));
  RecordProperty("largest_difference", std::to_string(all.most));
}

// Into memory whose rows lie back to back the decoder writes the picture where it decodes it; into
// rows further apart it copies it there. Both give the same pixels, and write nothing between
// the rows.
TEST(BrowserDecoder, DecodesTheSameIntoRowsFurtherApart) {
  for (const int K : {1, 13}) {
    const std::string name = "Image" + std::to_string(K);
    PixelMemory tight_memory(1024, 768);
    PixelBuffer tight = tight_memory.buffer();
    decode_frame(name, embedded_frame(K), tight);
    constexpr int kWidePitch = 1024 * 4 + 64;
    std::vector<std::uint8_t> wide_memory(static_cast<std::size_t>(kWidePitch) * 768, 0xA5);
    PixelBuffer wide{wide_memory.data(), 1024, 768, kWidePitch};
    decode_frame(name, embedded_frame(K), wide);
    int differing = 0, written_between = 0;
    for (int y = 0; y < 768; ++y) {
      for (int x = 0; x < 1024; ++x) differing += tight.rgb(x, y) != wide.rgb(x, y);
      for (int gap = 1024 * 4; gap < kWidePitch; ++gap) written_between += wide_memory[static_cast<std::size_t>(y) * kWidePitch + gap] != 0xA5;
    }
    EXPECT_EQ(differing, 0) << name;
    EXPECT_EQ(written_between, 0) << name;
  }
}

TEST(BrowserDecoder, RefusesACutOffPicture) {
  const std::span<const std::uint8_t> whole = embedded_frame(1);
  PixelMemory memory(1024, 768);
  PixelBuffer pixels = memory.buffer();
  for (const std::size_t kept : {whole.size() - 1, whole.size() / 2, std::size_t{0}}) {
    try {
      decode_frame("Image1", whole.first(kept), pixels);
      ADD_FAILURE() << "a file cut off after " << kept << " bytes was decoded";
    } catch (const FatalError& error) {
      EXPECT_EQ(std::string(error.what()).rfind("Image1: the embedded picture cannot be decoded", 0), 0U) << error.what();
    }
  }
}
