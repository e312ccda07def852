#include "frames/load_picture_holders.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "frames/decode_frame.h"
#include "frames/decoded_frames.h"
#include "frames/embedded_frames.h"
#include "frames/frame_count.h"
#include "frames/pixel_memory.h"

namespace {

bool same_pixels(PixelBuffer a, PixelBuffer b) {
  if (a.width != b.width || a.height != b.height) return false;
  for (int y = 0; y < a.height; ++y) {
    for (int x = 0; x < a.width; ++x) {
      if (a.rgb(x, y) != b.rgb(x, y)) return false;
    }
  }
  return true;
}

// Makes each picture as a desktop window does, from the frame's decoded pixels, and hands out the
// order of making as its handle. It looks at the pixels at the moment it is given them: they must
// be the whole embedded picture of the frame asked for, not one still being decoded.
struct CheckingPictureMaker : PictureMaker {
  Picture make_picture(int K) override {
    asked.push_back(K);
    const PixelBuffer pixels = frames.pixels(K);
    PixelBuffer expected_pixels = expected.buffer();
    decode_frame("Image" + std::to_string(K), embedded_frame(K), expected_pixels);
    whole_when_made.push_back(same_pixels(pixels, expected_pixels));
    places.push_back(pixels.data);
    return static_cast<Picture>(asked.size() - 1);
  }
  DecodedFrames frames;
  PixelMemory expected{1024, 768};
  std::vector<int> asked;
  std::vector<bool> whole_when_made;
  std::vector<const std::uint8_t*> places;
};

}  // namespace

// Holder ImageK is made K-th, over pixels of its own that hold the K-th embedded file decoded,
// whichever of the two decoding threads decoded it, as soon as that one is: the holders are made
// while later frames are still being decoded.
TEST(LoadPictureHolders, HolderKCarriesEmbeddedPictureK) {
  CheckingPictureMaker maker;
  const PictureHolders holders = load_picture_holders(maker);
  ASSERT_EQ(maker.places.size(), static_cast<std::size_t>(kFrameCount));
  for (int K = 1; K <= kFrameCount; ++K) {
    EXPECT_EQ(maker.asked[K - 1], K) << "made " << K << "th";
    EXPECT_EQ(static_cast<std::size_t>(holders.Image(K)), static_cast<std::size_t>(K - 1));
    EXPECT_TRUE(maker.whole_when_made[K - 1]) << "Image" << K << " was not the whole decoded picture when it was made";
  }
  const std::set<const std::uint8_t*> places(maker.places.begin(), maker.places.end());
  EXPECT_EQ(places.size(), static_cast<std::size_t>(kFrameCount)) << "two holders share pixels";
}
