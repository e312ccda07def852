#pragma once

#include <memory>

#include "frames/picture.h"
#include "frames/pixel_buffer.h"

// Turns decoded pixels into a Picture of the window that will show it (an SDL texture in the
// program, plain memory in tests). The pixels are only lent for the call: the loader decodes
// every frame into the same buffer, so a maker that needs them later must copy them.
class PictureMaker {
 public:
  virtual ~PictureMaker() = default;
  virtual std::unique_ptr<Picture> make_picture(const PixelBuffer& pixels) = 0;
};
