#include "frames/load_picture_holders.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frames/decode_frame.h"
#include "frames/embedded_frames.h"
#include "frames/frame_count.h"
#include "frames/pixel_memory.h"

namespace {

// A picture kept in plain memory, remembering the order it was made in.
struct MemoryPicture : Picture {
  MemoryPicture(int order, int width, int height) : order(order), memory(width, height) {}
  int order;
  mutable PixelMemory memory;  // read back through the holders, which hand out const pictures
};

struct MemoryPictureMaker : PictureMaker {
  LentPicture lend_picture(int width, int height) override {
    auto picture = std::make_unique<MemoryPicture>(made++, width, height);
    PixelBuffer pixels = picture->memory.buffer();
    return {std::move(picture), pixels};
  }
  void finish_picture(Picture&) override { ++finished; }
  int made = 0;
  int finished = 0;
};

bool same_pixels(PixelBuffer a, PixelBuffer b) {
  for (int y = 0; y < a.height; ++y) {
    for (int x = 0; x < a.width; ++x) {
      if (a.rgb(x, y) != b.rgb(x, y)) return false;
    }
  }
  return true;
}

}  // namespace

// Holder ImageK is made K-th and carries the picture decoded from the K-th embedded file.
TEST(LoadPictureHolders, HolderKCarriesEmbeddedPictureK) {
  MemoryPictureMaker maker;
  const PictureHolders holders = load_picture_holders(maker);
  EXPECT_EQ(maker.made, kFrameCount);
  EXPECT_EQ(maker.finished, kFrameCount) << "a picture's memory was never taken back";

  PixelMemory expected(1024, 768);
  for (int K = 1; K <= kFrameCount; ++K) {
    const auto& picture = dynamic_cast<const MemoryPicture&>(holders.Image(K));
    EXPECT_EQ(picture.order, K - 1);
    PixelBuffer expected_pixels = expected.buffer();
    decode_frame("Image" + std::to_string(K), embedded_frame(K), expected_pixels);
    EXPECT_TRUE(same_pixels(picture.memory.buffer(), expected_pixels)) << "Image" << K;
  }
}
