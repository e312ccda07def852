// What the stored frames show once decoded: their size, a black surround that the picture
// area never needs, and the piston head where the cycle puts it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "frames/frame_count.h"
#include "tests/frames/frame_files.h"

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;

// Everything drawn lies within x 56..993, y 80..671; outside it no channel may exceed 8 (a
// JPEG's faint ringing next to an edge stays below that).
constexpr int kDrawnLeft = 56, kDrawnRight = 993, kDrawnTop = 80, kDrawnBottom = 671;
constexpr int kDimmestVisible = 8;
// The picture area shows columns 0..1013 and rows 0..733; what lies beyond is pure black.
constexpr int kShownWidth = 1014, kShownHeight = 734;

class DecodedFrameTest : public testing::TestWithParam<int> {};

TEST_P(DecodedFrameTest, Is1024x768WithEverythingDrawnInsideTheMechanismRectangle) {
  const DecodedFrame frame = decode_frame(read_file(frame_path(GetParam())));
  ASSERT_EQ(frame.width, kWidth);
  ASSERT_EQ(frame.height, kHeight);

  int brightest_outside = 0;
  int first_x = -1, first_y = -1;
  int unshown_not_black = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const std::uint8_t* p = frame.pixel(x, y);
      const int brightest = std::max({p[0], p[1], p[2]});
      const bool inside = x >= kDrawnLeft && x <= kDrawnRight && y >= kDrawnTop && y <= kDrawnBottom;
      if (!inside && brightest > brightest_outside) {
        brightest_outside = brightest;
        first_x = x;
        first_y = y;
      }
      if ((x >= kShownWidth || y >= kShownHeight) && brightest != 0) ++unshown_not_black;
    }
  }
  EXPECT_LE(brightest_outside, kDimmestVisible)
      << "brightest pixel outside the rectangle at (" << first_x << ", " << first_y << ")";
  EXPECT_EQ(unshown_not_black, 0) << "pixels in the 10 right columns or 34 bottom rows are not black";
}

// The head's left-most and top-most pixels in each frame, by holder number.
struct HeadPlace {
  int frame;
  int left;
  int top;
};

constexpr std::array<HeadPlace, kFrameCount> kHeadPlaces = {{
    {1, 276, 183},  {2, 285, 187},  {3, 286, 187},  {4, 280, 184},  {5, 266, 179},
    {6, 246, 170},  {7, 221, 160},  {8, 193, 148},  {9, 163, 135},  {10, 134, 123},
    {11, 108, 112}, {12, 86, 103},  {13, 70, 96},   {14, 61, 92},   {15, 59, 92},
    {16, 66, 94},   {17, 80, 100},  {18, 100, 109}, {19, 125, 119}, {20, 153, 131},
    {21, 183, 144}, {22, 212, 156}, {23, 238, 167}, {24, 260, 176},
}};
constexpr int kHeadTolerance = 3;

// Brass, lit or in shade: clearly red over green over blue. The olive discs are greener than
// red, the bars and rollers grey, so this picks out only the brass parts.
bool is_brass(const std::uint8_t* p) {
  return p[0] > p[1] && p[1] > p[2] && p[0] - p[2] >= 40 && p[0] >= 80;
}

class HeadPlaceTest : public testing::TestWithParam<HeadPlace> {};

// The head is the brass part farthest to the upper left, so the left-most and top-most brass
// pixels are its outline's.
TEST_P(HeadPlaceTest, HeadOutlineIsWhereTheStrokeTablePutsIt) {
  const HeadPlace expected = GetParam();
  const DecodedFrame frame = decode_frame(read_file(frame_path(expected.frame)));
  int left = frame.width, top = frame.height;
  for (int y = 0; y < frame.height; ++y) {
    for (int x = 0; x < frame.width; ++x) {
      if (is_brass(frame.pixel(x, y))) {
        left = std::min(left, x);
        top = std::min(top, y);
      }
    }
  }
  EXPECT_NEAR(left, expected.left, kHeadTolerance);
  EXPECT_NEAR(top, expected.top, kHeadTolerance);
}

std::string frame_name(const testing::TestParamInfo<int>& info) {
  return "Image" + std::to_string(info.param);
}

INSTANTIATE_TEST_SUITE_P(EveryFrame, DecodedFrameTest, testing::Range(1, kFrameCount + 1), frame_name);
INSTANTIATE_TEST_SUITE_P(EveryFrame, HeadPlaceTest, testing::ValuesIn(kHeadPlaces),
                         [](const testing::TestParamInfo<HeadPlace>& info) {
                           return "Image" + std::to_string(info.param.frame);
                         });

}  // namespace
