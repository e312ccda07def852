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

bool same_pixels(PixelBuffer a, PixelBuffer b) {
  if (a.width != b.width || a.height != b.height) return false;
  for (int y = 0; y < a.height; ++y) {
    for (int x = 0; x < a.width; ++x) {
      if (a.rgb(x, y) != b.rgb(x, y)) return false;
    }
  }
  return true;
}

// Hands out the order of making as each picture's handle, and looks at the pixels as the window
// would, at the moment it is given them: they must be the whole embedded picture of the holder
// made by then, not one still being decoded.
struct CheckingPictureMaker : PictureMaker {
  Picture make_picture(const PixelBuffer& pixels) override {
    const int K = static_cast<int>(places.size()) + 1;
    PixelBuffer expected_pixels = expected.buffer();
    decode_frame("Image" + std::to_string(K), embedded_frame(K), expected_pixels);
    whole_when_made.push_back(same_pixels(pixels, expected_pixels));
    places.push_back(pixels.data);
    return static_cast<Picture>(K - 1);
  }
  PixelMemory expected{1024, 768};
  std::vector<bool> whole_when_made;
  std::vector<const std::uint8_t*> places;
};

}  // namespace

// Holder ImageK is made K-th, over pixels of its own that hold the K-th embedded file decoded,
// whichever of the two decoding threads decoded it, as soon as that one is: the holders are made
// while later frames are still being decoded.
TEST(LoadPictureHolders, HolderKCarriesEmbeddedPictureK) {
  DecodedFrames frames;
  CheckingPictureMaker maker;
  const PictureHolders holders = load_picture_holders(frames, maker);
  ASSERT_EQ(maker.places.size(), static_cast<std::size_t>(kFrameCount));
  for (int K = 1; K <= kFrameCount; ++K) {
    EXPECT_EQ(static_cast<std::size_t>(holders.Image(K)), static_cast<std::size_t>(K - 1));
    EXPECT_TRUE(maker.whole_when_made[K - 1]) << "Image" << K << " was not the whole decoded picture when it was made";
  }
  const std::set<const std::uint8_t*> places(maker.places.begin(), maker.places.end());
  EXPECT_EQ(places.size(), static_cast<std::size_t>(kFrameCount)) << "two holders share pixels";
}
