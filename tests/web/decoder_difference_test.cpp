// The pictures as the browser program decodes them (stb_image, this very decoder built
// natively with the same settings) against libjpeg-turbo's, the Linux program's. Two baseline
// JPEG decoders may work out the colours a little differently, mostly where the colour detail
// is upsampled; a picture swapped, shifted or damaged would differ everywhere.
#include <gtest/gtest.h>
#include <turbojpeg.h>

#include <algorithm>
#include <cstdlib>
#include <iomanip>
#include <iostream>
#include <string>
#include <vector>

#include "errors/fatal_error.h"
#include "frames/decode_frame.h"
#include "frames/embedded_frames.h"
#include "frames/pixel_memory.h"

namespace {

std::vector<unsigned char> turbojpeg_bgrx(std::span<const std::uint8_t> jpeg) {
  std::vector<unsigned char> pixels(1024 * 768 * 4);
  tjhandle decompressor = tjInitDecompress();
  const int status = tjDecompress2(decompressor, jpeg.data(), jpeg.size(), pixels.data(), 1024, 1024 * 4, 768, TJPF_BGRX, 0);
  tjDestroy(decompressor);
  if (status != 0) pixels.clear();
  return pixels;
}

}  // namespace

TEST(BrowserDecoder, StaysCloseToLibjpegTurbo) {
  long long differing = 0, beyond_one = 0, channels = 0, differing_pixels = 0;
  int most = 0;
  double total = 0;
  for (int K = 1; K <= 24; ++K) {
    const std::string name = "Image" + std::to_string(K);
    PixelMemory memory(1024, 768);
    PixelBuffer stb = memory.buffer();
    decode_frame(name, embedded_frame(K), stb);
    const std::vector<unsigned char> turbo = turbojpeg_bgrx(embedded_frame(K));
    ASSERT_EQ(turbo.size(), 1024U * 768 * 4) << name;
    long long frame_differing = 0;
    double frame_total = 0;
    for (std::size_t i = 0; i < turbo.size(); ++i) {
      if (i % 4 == 3) continue;  // the unused byte
      const int difference = std::abs(stb.data[i] - turbo[i]);
      if (i % 4 == 0) {
        differing_pixels += stb.data[i] != turbo[i] || stb.data[i + 1] != turbo[i + 1] || stb.data[i + 2] != turbo[i + 2];
      }
      most = std::max(most, difference);
      frame_differing += difference != 0;
      beyond_one += difference > 1;
      frame_total += difference;
    }
    const double frame_channels = 1024.0 * 768 * 3;
    EXPECT_LT(frame_total / frame_channels, 0.25) << name << ": mean difference per channel value";
    differing += frame_differing;
    total += frame_total;
    channels += static_cast<long long>(frame_channels);
  }
  // Rounding apart, the two work out the same colours.
  EXPECT_LE(most, 3);
  std::cout << std::fixed << std::setprecision(4) << "stb_image against libjpeg-turbo over the 24 frames: " << differing
            << " of " << channels << " channel values differ (" << 100.0 * differing / channels << " %), "
            << beyond_one << " by more than 1, by at most " << most << "; " << differing_pixels << " of "
            << channels / 3 << " pixels differ; mean difference " << total / channels << std::endl;
  RecordProperty("differing_channel_values", std::to_string(differing));
  RecordProperty("largest_difference", std::to_string(most));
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
