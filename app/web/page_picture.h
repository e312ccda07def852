#pragma once

#include <memory>

#include "frames/picture.h"
#include "frames/picture_maker.h"

// A picture the page holds a copy of, known to both sides by its number.
class PagePicture final : public Picture {
 public:
  explicit PagePicture(int number) : number_(number) {}
  int number() const { return number_; }

 private:
  int number_;
};

// Hands each picture to the page as it is made, once: the page keeps all of them ready to
// draw, so that showing one is only its number crossing to the page, never its pixels. The
// program keeps its own decoded pixels as well, in the frame memory, for as long as it runs.
class PagePictureMaker final : public PictureMaker {
 public:
  std::unique_ptr<Picture> make_picture(const PixelBuffer& pixels) override;

 private:
  int made_ = 0;
};
