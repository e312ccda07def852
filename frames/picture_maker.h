#pragma once

#include "frames/picture.h"
#include "frames/pixel_buffer.h"

// Turns decoded pixels into the Pictures of the window that will show them (pixmaps in the X
// server, DIB sections, the page's pictures; records in tests), once for each picture, at start.
class PictureMaker {
 public:
  virtual ~PictureMaker() = default;

  // The window's handle for a picture of these pixels. The window keeps what the handle stands
  // for until the program ends; the pixels are no longer needed once this returns.
  virtual Picture make_picture(const PixelBuffer& pixels) = 0;
};
