#include "app/sdl/window_icon.h"

#include <SDL.h>

#include "icon/window_icon_pixels.h"

void set_window_icon(SDL_Window* window) {
  // SDL 2 gives a window a single icon picture; the desktop scales it to 16 x 16 where it needs
  // the small one. SDL only reads the pixels, copying them into the window's icon property.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<std::uint32_t*>(kWindowIconPixels.data()), kWindowIconSize, kWindowIconSize, 32,
      kWindowIconSize * static_cast<int>(sizeof(std::uint32_t)), SDL_PIXELFORMAT_ARGB8888);
  // Without its icon the window works all the same, so a failure here is not worth ending for.
  if (surface == nullptr) return;
  SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
}
