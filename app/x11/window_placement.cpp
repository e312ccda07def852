#include "app/x11/window_placement.h"

namespace {

bool framed(Display* display, Window window) {
  Window root = None, parent = None;
  Window* children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(display, window, &root, &parent, &children, &count)) return false;
  if (children != nullptr) XFree(children);
  return parent != root;
}

}  // namespace

void put_client_area_in_place(Display* display, Window window, int x, int y) {
  if (!framed(display, window)) return;
  int at_x = 0, at_y = 0;
  Window child = None;
  XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &at_x, &at_y, &child);
  if (at_x == x && at_y == y) return;
  // With static gravity a move names the client area's place; the window manager moves the frame.
  XMoveWindow(display, window, x, y);
  XFlush(display);
}
