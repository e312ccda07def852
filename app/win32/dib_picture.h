#pragma once

#include <windows.h>

#include <memory>

#include "frames/picture.h"
#include "frames/picture_maker.h"

// A frame picture as a device-independent bitmap over its decoded pixels, which GDI draws
// from where they lie: the description is made once at start, and neither it nor drawing ever
// copies the pixels into a bitmap of their own.
class DibPicture : public Picture {
 public:
  explicit DibPicture(const PixelBuffer& pixels);

  // Draws the whole picture with its top-left pixel at (0, 0) of the device, one picture pixel
  // per device pixel; the device's clipping cuts off what lies outside. False if GDI drew
  // nothing where it had somewhere to draw.
  bool draw(HDC device) const;

 private:
  BITMAPINFO info_{};
  const void* bits_;
  int width_;
  int height_;
};

class DibPictureMaker : public PictureMaker {
 public:
  std::unique_ptr<Picture> make_picture(const PixelBuffer& pixels) override;
};
