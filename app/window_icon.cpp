#include "app/window_icon.h"

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "app/icon/icon.h"

void set_window_icon(SDL_Window* window) {
  // SDL 2 gives a window a single icon picture; the desktop scales it to 16 x 16 where it needs
  // the small one.
  constexpr int size = 32;
  std::vector<std::uint32_t> pixels = vemba_icon::icon_pixels(size);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), size, size, 32,
                                                            size * static_cast<int>(sizeof(std::uint32_t)),
                                                            SDL_PIXELFORMAT_ARGB8888);
  // Without its icon the window works all the same, so a failure here is not worth ending for.
  if (surface == nullptr) return;
  SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
}
