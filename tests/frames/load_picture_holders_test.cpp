#include "frames/load_picture_holders.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "frames/decode_frame.h"
#include "frames/embedded_frames.h"
#include "frames/frame_count.h"
#include "frames/pixel_memory.h"

namespace {

// Hands out the order of making as each picture's handle, and remembers the pixels each was
// made from.
struct RecordingPictureMaker : PictureMaker {
  Picture make_picture(const PixelBuffer& pixels) override {
    made.push_back(pixels);
    return static_cast<Picture>(made.size() - 1);
  }
  std::vector<PixelBuffer> made;
};

bool same_pixels(PixelBuffer a, PixelBuffer b) {
  if (a.width != b.width || a.height != b.height) return false;
  for (int y = 0; y < a.height; ++y) {
    for (int x = 0; x < a.width; ++x) {
      if (a.rgb(x, y) != b.rgb(x, y)) return false;
    }
  }
  return true;
}

}  // namespace

// Holder ImageK is made K-th, over pixels of its own that hold the K-th embedded file decoded,
// whichever of the two decoding threads decoded it.
TEST(LoadPictureHolders, HolderKCarriesEmbeddedPictureK) {
  DecodedFrames frames;
  frames.finish();
  RecordingPictureMaker maker;
  const PictureHolders holders = load_picture_holders(frames, maker);
  ASSERT_EQ(maker.made.size(), static_cast<std::size_t>(kFrameCount));

  PixelMemory expected(1024, 768);
  std::set<const std::uint8_t*> places;
  for (int K = 1; K <= kFrameCount; ++K) {
    const auto order = static_cast<std::size_t>(holders.Image(K));
    ASSERT_EQ(order, static_cast<std::size_t>(K - 1));
    const PixelBuffer& pixels = maker.made[order];
    places.insert(pixels.data);
    PixelBuffer expected_pixels = expected.buffer();
    decode_frame("Image" + std::to_string(K), embedded_frame(K), expected_pixels);
    EXPECT_TRUE(same_pixels(pixels, expected_pixels)) << "Image" << K;
  }
  EXPECT_EQ(places.size(), static_cast<std::size_t>(kFrameCount)) << "two holders share pixels";
}
