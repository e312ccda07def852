#include "app/sdl/surface_picture.h"

#include <string>

#include "app/sdl/sdl_cause.h"
#include "errors/fatal_error.h"

std::unique_ptr<Picture> SurfacePictureMaker::make_picture(const PixelBuffer& pixels) {
  // XRGB8888 is the decoder's pixel layout and the window's, so drawing a frame is a plain
  // copy of rows, never a conversion.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data, pixels.width, pixels.height,
                                                            8 * PixelBuffer::kBytesPerPixel, pixels.pitch,
                                                            SDL_PIXELFORMAT_RGB888);
  if (surface == nullptr) throw FatalError("cannot make a frame picture: " + sdl_cause("making a surface over its pixels"));
  return std::make_unique<SurfacePicture>(surface);
}
