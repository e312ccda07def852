// The parts that never move look the same in all 24 frames. A shadow or a light that came and
// went with the turning discs or the running piston would make a fixed part blink as the
// cycle plays, and a single picture would never show it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "frames/frame_count.h"
#include "tests/frames/frame_files.h"

namespace {

struct PixelPoint {
  int x;
  int y;
};

// A four-sided patch of one fixed part, its corners in order round it. Each patch lies inside
// its part and at least 2 px clear of every moving part and of the background in every frame,
// so nothing but the part's own look decides its pixels.
struct FixedPatch {
  const char* part;  // also the test's name
  std::array<PixelPoint, 4> corners;
};

void PrintTo(const FixedPatch& patch, std::ostream* out) { *out << patch.part; }

constexpr std::array<FixedPatch, 5> kFixedPatches = {{
    {"Stub", {{{751, 324}, {798, 252}, {777, 239}, {731, 311}}}},
    {"Collar", {{{755, 356}, {766, 338}, {712, 304}, {701, 321}}}},
    {"ShaftBelowTheDiscs", {{{585, 597}, {595, 581}, {564, 561}, {554, 578}}}},
    {"FrontGuideBarByThePiston", {{{522, 429}, {443, 396}, {432, 413}, {510, 446}}}},
    {"FrontGuideBarAtTheFarEnd", {{{978, 620}, {920, 595}, {908, 613}, {967, 637}}}},
}};

// A pixel has changed in a frame when its brightness is more than kChangeLevels away from its
// median over the cycle. A few such pixels are a JPEG's noise; more are a visible change.
constexpr int kChangeLevels = 20;
constexpr int kMostChangedPixels = 20;
// Every patch pixel shows the part, never the black background.
constexpr int kDimmestPartLevel = 30;

int brightness(const std::uint8_t* rgb) { return (299 * rgb[0] + 587 * rgb[1] + 114 * rgb[2] + 500) / 1000; }

// Which side of the edge from a to b the point lies on: the sign of the cross product.
long side_of(PixelPoint a, PixelPoint b, int x, int y) {
  return static_cast<long>(b.x - a.x) * (y - a.y) - static_cast<long>(b.y - a.y) * (x - a.x);
}

std::vector<PixelPoint> pixels_inside(const std::array<PixelPoint, 4>& corners) {
  int left = corners[0].x, right = left, top = corners[0].y, bottom = top;
  for (const PixelPoint& c : corners) {
    left = std::min(left, c.x);
    right = std::max(right, c.x);
    top = std::min(top, c.y);
    bottom = std::max(bottom, c.y);
  }
  std::vector<PixelPoint> inside;
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) {
      bool all_left = true, all_right = true;
      for (size_t i = 0; i < corners.size(); ++i) {
        const long side = side_of(corners[i], corners[(i + 1) % corners.size()], x, y);
        all_left = all_left && side >= 0;
        all_right = all_right && side <= 0;
      }
      if (all_left || all_right) inside.push_back({x, y});
    }
  }
  return inside;
}

// All 24 frames decoded once for the whole suite.
const std::vector<DecodedFrame>& whole_cycle() {
  static const std::vector<DecodedFrame> frames = [] {
    std::vector<DecodedFrame> decoded;
    for (int frame = 1; frame <= kFrameCount; ++frame) decoded.push_back(decode_frame(read_file(frame_path(frame))));
    return decoded;
  }();
  return frames;
}

class FixedPartTest : public testing::TestWithParam<FixedPatch> {};

TEST_P(FixedPartTest, LooksTheSameInEveryFrame) {
  const FixedPatch& patch = GetParam();
  const std::vector<DecodedFrame>& frames = whole_cycle();
  const std::vector<PixelPoint> pixels = pixels_inside(patch.corners);
  ASSERT_GT(pixels.size(), 500u);

  std::array<int, kFrameCount> changed{};
  int on_background = 0;
  for (const PixelPoint& p : pixels) {
    std::array<int, kFrameCount> levels{};
    for (int k = 0; k < kFrameCount; ++k) levels[k] = brightness(frames[k].pixel(p.x, p.y));
    std::array<int, kFrameCount> sorted = levels;
    std::nth_element(sorted.begin(), sorted.begin() + kFrameCount / 2, sorted.end());
    const int median = sorted[kFrameCount / 2];
    if (median < kDimmestPartLevel) ++on_background;
    for (int k = 0; k < kFrameCount; ++k) {
      if (std::abs(levels[k] - median) > kChangeLevels) ++changed[k];
    }
  }
  EXPECT_EQ(on_background, 0) << "the " << patch.part << " patch does not lie on the part";
  for (int k = 0; k < kFrameCount; ++k) {
    EXPECT_LE(changed[k], kMostChangedPixels)
        << "Image" << k + 1 << ": " << changed[k] << " of the " << pixels.size() << " pixels of the "
        << patch.part << " patch are more than " << kChangeLevels << " levels off their median";
  }
}

INSTANTIATE_TEST_SUITE_P(EveryFixedPart, FixedPartTest, testing::ValuesIn(kFixedPatches),
                         [](const testing::TestParamInfo<FixedPatch>& info) {
                           return std::string(info.param.part);
                         });

}  // namespace
