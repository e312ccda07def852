#pragma once

#include <array>
#include <memory>
#include <stdexcept>
#include <string>

#include "frames/frame_count.h"
#include "frames/picture.h"

// The hidden holders Image1..Image24. Each carries one decoded picture, frame K of the cycle
// in Image(K), from the window's creation until the program ends.
class PictureHolders {
 public:
  using Pictures = std::array<std::unique_ptr<Picture>, kFrameCount>;

  explicit PictureHolders(Pictures pictures) : pictures_(std::move(pictures)) {
    for (const auto& p : pictures_) {
      if (!p) throw std::invalid_argument("every holder needs a picture");
    }
  }

  // The picture of holder ImageK, K = 1..24.
  const Picture& Image(int K) const {
    if (K < 1 || K > kFrameCount) throw std::out_of_range("no holder Image" + std::to_string(K));
    return *pictures_[K - 1];
  }

 private:
  Pictures pictures_;
};
