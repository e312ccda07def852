#pragma once

#include "frames/picture.h"
#include "frames/picture_maker.h"

// Hands each picture to the page as it is made, once: the page keeps all of them ready to
// draw, so that showing one is only its number crossing to the page, never its pixels. A
// Picture is that number.
class PagePictureMaker final : public PictureMaker {
 public:
  Picture make_picture(const PixelBuffer& pixels) override;

 private:
  int made_ = 0;
};
