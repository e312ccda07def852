#pragma once

#include <memory>

#include "frames/picture.h"
#include "frames/pixel_buffer.h"

// Makes the Pictures of the window that will show them (SDL surfaces in the program, plain
// records in tests) over pixels that are already decoded. A picture shows those pixels in
// place: no second copy of a frame is ever made.
class PictureMaker {
 public:
  virtual ~PictureMaker() = default;

  // A picture of pixels, which stay in place and unchanged for as long as the picture lives.
  virtual std::unique_ptr<Picture> make_picture(const PixelBuffer& pixels) = 0;
};
