#include "app/texture_picture.h"

#include <string>

#include "animation/fatal_error.h"

std::unique_ptr<Picture> TexturePictureMaker::make_picture(int width, int height,
                                                           const std::function<void(PixelBuffer&)>& paint) {
  // XRGB8888 is the decoder's pixel layout and the window's, so nothing is ever converted.
  // A streaming texture of the software renderer lends its own pixel memory when locked, so
  // the frame is decoded straight into it: no scratch buffer, no upload copy.
  SDL_Texture* texture =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, width, height);
  if (texture == nullptr) throw FatalError(std::string("cannot make a frame texture: ") + SDL_GetError());
  auto picture = std::make_unique<TexturePicture>(texture);

  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) {
    throw FatalError(std::string("cannot fill a frame texture: ") + SDL_GetError());
  }
  struct Unlock {
    SDL_Texture* texture;
    ~Unlock() { SDL_UnlockTexture(texture); }
  } unlock{texture};
  PixelBuffer buffer{static_cast<std::uint8_t*>(pixels), width, height, pitch};
  paint(buffer);
  return picture;
}
