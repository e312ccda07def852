#include "app/sdl/server_background.h"

#include <SDL_syswm.h>

void set_server_background(SDL_Window* window, const Colour& colour) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  // Not an X window, or no surface to tell the pixel layout: the window is drawn in full anyway
  // as soon as it is exposed, so there is nothing to gain here.
  if (surface == nullptr || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  // The window's surface has the X visual's pixel layout.
  const Uint32 pixel = SDL_MapRGB(surface->format, colour.red, colour.green, colour.blue);
  XSetWindowBackground(info.info.x11.display, info.info.x11.window, pixel);
}
