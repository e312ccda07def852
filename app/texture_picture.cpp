#include "app/texture_picture.h"

#include <string>

#include "animation/fatal_error.h"

PictureMaker::LentPicture TexturePictureMaker::lend_picture(int width, int height) {
  // XRGB8888 is the decoder's pixel layout and the window's, so nothing is ever converted.
  // A streaming texture of the software renderer lends its own pixel memory when locked, so
  // the frame is decoded straight into it: no scratch buffer, no upload copy. That memory is
  // plain memory of this process, which another thread may fill while this one goes on.
  SDL_Texture* texture =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, width, height);
  if (texture == nullptr) throw FatalError(std::string("cannot make a frame texture: ") + SDL_GetError());
  auto picture = std::make_unique<TexturePicture>(texture);

  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) {
    throw FatalError(std::string("cannot fill a frame texture: ") + SDL_GetError());
  }
  return {std::move(picture), PixelBuffer{static_cast<std::uint8_t*>(pixels), width, height, pitch}};
}

void TexturePictureMaker::finish_picture(Picture& picture) {
  SDL_UnlockTexture(dynamic_cast<TexturePicture&>(picture).texture());
}
