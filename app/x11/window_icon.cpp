#include "app/x11/window_icon.h"

#include <X11/Xatom.h>

#include <vector>

#include "icon/window_icon_pixels.h"

void set_window_icon(Display* display, Window window) {
  // Each picture: its width, its height, then its pixels as 0xAARRGGBB, all as the property's
  // 32-bit items, which Xlib takes as longs.
  std::vector<long> property;
  for (int size : kWindowIconSizes) {
    property.push_back(size);
    property.push_back(size);
    for (std::uint32_t pixel : window_icon_pixels(size)) property.push_back(static_cast<long>(pixel));
  }
  XChangeProperty(display, window, XInternAtom(display, "_NET_WM_ICON", False), XA_CARDINAL, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(property.data()), static_cast<int>(property.size()));
}
