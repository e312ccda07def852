// The floor for the program's start: an Xlib window of the same size and place, showing one colour
// and nothing else, which the X server paints as the window's background. Ends on SIGTERM or
// when closed.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

int main() {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return 1;
  const int screen = DefaultScreen(display);
  XColor green{};
  green.red = 20 * 257, green.green = 200 * 257, green.blue = 40 * 257;
  if (XAllocColor(display, DefaultColormap(display, screen), &green) == 0) return 1;
  const Window window = XCreateSimpleWindow(display, RootWindow(display, screen), 3, 29, 1018, 736, 0, 0, green.pixel);
  XStoreName(display, window, "empty window");
  // Placed as the program asks to be: the client area's own place, kept by a window manager.
  XSizeHints place{};
  place.flags = USPosition | PPosition | PWinGravity;
  place.x = 3;
  place.y = 29;
  place.win_gravity = StaticGravity;
  XSetWMNormalHints(display, window, &place);
  Atom delete_window = XInternAtom(display, "WM_DELETE_WINDOW", False);
  XSetWMProtocols(display, window, &delete_window, 1);
  XMapRaised(display, window);
  for (;;) {
    XEvent event;
    XNextEvent(display, &event);
    if (event.type == ClientMessage && static_cast<Atom>(event.xclient.data.l[0]) == delete_window) break;
  }
  XCloseDisplay(display);
  return 0;
}
