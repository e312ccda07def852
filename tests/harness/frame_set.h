#pragma once

#include <string>
#include <vector>

#include "tests/harness/rgb_image.h"

// The 24 frame pictures as the program carries them, decoded here independently, so that what
// is on screen can be compared with what should be.
class FrameSet {
 public:
  static constexpr int kCount = 24;

  // Reads Image1.jpg .. Image24.jpg from `directory`; frame index K-1 holds ImageK.
  explicit FrameSet(const std::string& directory);
  // The 24 frames as decoded elsewhere, in frame order.
  explicit FrameSet(std::vector<RgbImage> frames);

  const RgbImage& frame(int index) const { return frames_.at(static_cast<size_t>(index)); }

 private:
  std::vector<RgbImage> frames_;
};

// Decodes one JPEG file to RGB; throws with the file's name when it cannot.
RgbImage decode_jpeg_file(const std::string& path);

// The frames the program under test was built with, decoded once per test process.
const FrameSet& program_frames();
