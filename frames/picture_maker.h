#pragma once

#include <functional>
#include <memory>

#include "frames/picture.h"
#include "frames/pixel_buffer.h"

// Makes the Pictures of the window that will show them (SDL textures in the program, plain
// memory in tests). A new picture's own pixel memory is lent to paint, which fills all of it;
// the frames are decoded straight into their final place, so no second copy of them is ever
// made.
class PictureMaker {
 public:
  virtual ~PictureMaker() = default;

  // A new width x height picture painted by paint. Whatever paint throws passes through, and
  // no picture is made.
  virtual std::unique_ptr<Picture> make_picture(int width, int height,
                                                const std::function<void(PixelBuffer&)>& paint) = 0;
};
