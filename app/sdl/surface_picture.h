#pragma once

#include <SDL.h>

#include <memory>

#include "frames/picture.h"
#include "frames/picture_maker.h"

// A frame picture as an SDL surface over its decoded pixels, made once at start and only
// drawn from then on. The surface borrows the pixels; it neither copies nor frees them.
class SurfacePicture : public Picture {
 public:
  explicit SurfacePicture(SDL_Surface* surface) : surface_(surface) {}
  ~SurfacePicture() override { SDL_FreeSurface(surface_); }
  SurfacePicture(const SurfacePicture&) = delete;
  SurfacePicture& operator=(const SurfacePicture&) = delete;

  SDL_Surface* surface() const { return surface_; }

 private:
  SDL_Surface* surface_;
};

class SurfacePictureMaker : public PictureMaker {
 public:
  std::unique_ptr<Picture> make_picture(const PixelBuffer& pixels) override;
};
