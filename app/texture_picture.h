#pragma once

#include <SDL.h>

#include <memory>

#include "frames/picture.h"
#include "frames/picture_maker.h"

// A frame picture held by the graphics side as a static SDL texture, made once at start and
// only drawn from then on.
class TexturePicture : public Picture {
 public:
  explicit TexturePicture(SDL_Texture* texture) : texture_(texture) {}
  ~TexturePicture() override { SDL_DestroyTexture(texture_); }
  TexturePicture(const TexturePicture&) = delete;
  TexturePicture& operator=(const TexturePicture&) = delete;

  SDL_Texture* texture() const { return texture_; }

 private:
  SDL_Texture* texture_;
};

// Makes textures of the renderer whose pixels are painted in place, while locked.
class TexturePictureMaker : public PictureMaker {
 public:
  explicit TexturePictureMaker(SDL_Renderer* renderer) : renderer_(renderer) {}
  LentPicture lend_picture(int width, int height) override;
  void finish_picture(Picture& picture) override;

 private:
  SDL_Renderer* renderer_;
};
