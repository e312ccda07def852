#include "app/sdl/window_placement.h"

#include <SDL_syswm.h>
#include <X11/Xutil.h>

#include <optional>

namespace {

struct XWindow {
  Display* display;
  Window window;
};

// Not an X window (another of SDL's backends): there is nothing this could do for it.
std::optional<XWindow> x_window_of(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
  return XWindow{info.info.x11.display, info.info.x11.window};
}

bool framed(const XWindow& x) {
  Window root = None, parent = None;
  Window* children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(x.display, x.window, &root, &parent, &children, &count)) return false;
  if (children != nullptr) XFree(children);
  return parent != root;
}

}  // namespace

void ask_for_client_area_at(SDL_Window* window, int x, int y) {
  const auto target = x_window_of(window);
  if (!target) return;
  XSizeHints* hints = XAllocSizeHints();
  if (hints == nullptr) return;
  long supplied = 0;
  XGetWMNormalHints(target->display, target->window, hints, &supplied);
  hints->flags |= PPosition | PWinGravity;
  hints->x = x;
  hints->y = y;
  hints->win_gravity = StaticGravity;
  XSetWMNormalHints(target->display, target->window, hints);
  XFree(hints);
}

void put_client_area_in_place(SDL_Window* window, int x, int y) {
  const auto target = x_window_of(window);
  if (!target || !framed(*target)) return;
  int at_x = 0, at_y = 0;
  Window child = None;
  XTranslateCoordinates(target->display, target->window, DefaultRootWindow(target->display), 0, 0, &at_x, &at_y, &child);
  if (at_x == x && at_y == y) return;
  // With static gravity a move names the client area's place; the window manager moves the frame.
  XMoveWindow(target->display, target->window, x, y);
  XFlush(target->display);
}
