#include "frames/embedded_frames.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <vector>

#include "frames/frame_count.h"
#include "frames/jpeg_structure.h"

// The program carries 24 whole JPEG files, one per holder, each sound in its marker structure (as
// the Windows decoder checks first), and no two alike.
TEST(EmbeddedFrames, TwentyFourDistinctWholeJpegFiles) {
  std::set<std::vector<std::uint8_t>> distinct;
  for (int K = 1; K <= kFrameCount; ++K) {
    const auto bytes = embedded_frame(K);
    ASSERT_GE(bytes.size(), 4U) << "Image" << K;
    EXPECT_EQ(bytes[0], 0xFF) << "Image" << K;
    EXPECT_EQ(bytes[1], 0xD8) << "Image" << K << " starts with the start-of-image marker";
    EXPECT_EQ(bytes[bytes.size() - 2], 0xFF) << "Image" << K;
    EXPECT_EQ(bytes[bytes.size() - 1], 0xD9) << "Image" << K << " ends with the end-of-image marker";
    EXPECT_EQ(jpeg_structure_fault(bytes), "") << "Image" << K;
    distinct.emplace(bytes.begin(), bytes.end());
  }
  EXPECT_EQ(distinct.size(), static_cast<std::size_t>(kFrameCount));
}

TEST(EmbeddedFrames, RefusesHoldersThatDoNotExist) {
  EXPECT_THROW(embedded_frame(0), std::out_of_range);
  EXPECT_THROW(embedded_frame(25), std::out_of_range);
}
