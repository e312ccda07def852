#pragma once

#include <memory>

#include "frames/picture.h"
#include "frames/pixel_buffer.h"

// Makes the Pictures of the window that will show them (SDL textures in the program, plain
// memory in tests). A new picture's own pixel memory is lent out to be painted in full, so the
// frames are decoded straight into their final place and no second copy of them is ever made.
// Pictures are made and finished on one thread; while lent, their pixels may be painted on any.
class PictureMaker {
 public:
  virtual ~PictureMaker() = default;

  struct LentPicture {
    std::unique_ptr<Picture> picture;
    PixelBuffer pixels;  // the picture's own memory, valid until finish_picture
  };

  // A new width x height picture with its pixel memory lent out, to be painted in full.
  virtual LentPicture lend_picture(int width, int height) = 0;

  // Takes back the memory lent with picture, painted; the picture is ready to be shown.
  virtual void finish_picture(Picture& picture) = 0;
};
