#include "app/texture_picture.h"

#include <string>

#include "animation/fatal_error.h"

std::unique_ptr<Picture> TexturePictureMaker::make_picture(const PixelBuffer& pixels) {
  // XRGB8888 is the decoder's pixel layout, so the upload is a plain copy with no conversion.
  SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STATIC,
                                           pixels.width(), pixels.height());
  if (texture == nullptr) throw FatalError(std::string("cannot make a frame texture: ") + SDL_GetError());
  auto picture = std::make_unique<TexturePicture>(texture);
  if (SDL_UpdateTexture(texture, nullptr, pixels.data(), pixels.pitch()) != 0) {
    throw FatalError(std::string("cannot fill a frame texture: ") + SDL_GetError());
  }
  return picture;
}
