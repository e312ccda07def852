#include "app/sdl/window_icon.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>

#include <vector>

#include "icon/window_icon_pixels.h"

void set_window_icon(SDL_Window* window) {
  // SDL 2 gives a window a single icon picture; the window's icon property can hold several, and
  // the desktop takes the one that fits each place instead of scaling one up or down.
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  // Without its icon the window works all the same, so a failure here is not worth ending for.
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  // Each picture: its width, its height, then its pixels as 0xAARRGGBB, all as the property's
  // 32-bit items, which Xlib takes as longs.
  std::vector<long> property;
  for (int size : kWindowIconSizes) {
    property.push_back(size);
    property.push_back(size);
    for (std::uint32_t pixel : window_icon_pixels(size)) property.push_back(static_cast<long>(pixel));
  }
  Display* display = info.info.x11.display;
  XChangeProperty(display, info.info.x11.window, XInternAtom(display, "_NET_WM_ICON", False), XA_CARDINAL, 32,
                  PropModeReplace, reinterpret_cast<const unsigned char*>(property.data()), static_cast<int>(property.size()));
}
