#pragma once

#include <array>
#include <stdexcept>
#include <string>

#include "frames/frame_count.h"
#include "frames/picture.h"

// The hidden holders Image1..Image24. Each carries one picture, frame K of the cycle in Image(K),
// from the window's creation until the program ends.
class PictureHolders {
 public:
  using Pictures = std::array<Picture, kFrameCount>;

  explicit PictureHolders(const Pictures& pictures) : pictures_(pictures) {}

  // The picture of holder ImageK, K = 1..24.
  Picture Image(int K) const {
    if (K < 1 || K > kFrameCount) throw std::out_of_range("no holder Image" + std::to_string(K));
    return pictures_[K - 1];
  }

 private:
  Pictures pictures_;
};
