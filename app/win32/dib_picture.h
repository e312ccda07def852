#pragma once

#include <windows.h>

#include "frames/picture.h"
#include "frames/picture_maker.h"

// The frame pictures on Windows: each a DIB section, a bitmap of GDI's own over memory of the
// program's, made once at start from the decoded pixels. A Picture is the section's handle.
class DibPictures final : public PictureMaker {
 public:
  DibPictures();
  ~DibPictures() override;
  DibPictures(const DibPictures&) = delete;
  DibPictures& operator=(const DibPictures&) = delete;

  Picture make_picture(const PixelBuffer& pixels) override;

  // Draws a picture made here whole, with its top-left pixel at (0, 0) of the device, one picture
  // pixel per device pixel; the device's clipping cuts off what lies outside. False if GDI drew
  // nothing where it had somewhere to draw.
  bool draw(Picture picture, HDC device);

 private:
  // The pictures are drawn from here, each chosen into it in turn: made once, so that drawing
  // allocates nothing.
  HDC source_;
};
