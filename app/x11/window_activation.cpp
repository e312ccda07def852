#include "app/x11/window_activation.h"

#include <X11/Xatom.h>

#include <algorithm>
#include <vector>

#include "app/x11/x_display.h"

namespace {

struct Stamp {
  Window window;
  Atom property;
};

Bool is_stamp(Display*, XEvent* event, XPointer stamp_pointer) {
  const auto* stamp = reinterpret_cast<const Stamp*>(stamp_pointer);
  return event->type == PropertyNotify && event->xproperty.window == stamp->window &&
         event->xproperty.atom == stamp->property;
}

// The X server's time now, read the way X clients read it: appending nothing to a property of
// the window makes the server report the change with its time (the window asks for property
// changes). Only that report is taken from the queue; every other event stays in order for the
// first event round.
Time server_time(Display* display, Window window) {
  Stamp stamp{window, XInternAtom(display, "VEMBA_KIDNEY_TIME", False)};
  XChangeProperty(display, window, stamp.property, XA_STRING, 8, PropModeAppend, nullptr, 0);
  XEvent report;
  XIfEvent(display, &report, is_stamp, reinterpret_cast<XPointer>(&stamp));
  XDeleteProperty(display, window, stamp.property);
  return report.xproperty.time;
}

// A property of 32-bit values (windows, atoms) as a list; empty where it is not set or not of
// that type.
std::vector<unsigned long> long_values(Display* display, Window window, Atom property, Atom type) {
  Atom actual_type = None;
  int actual_format = 0;
  unsigned long count = 0, left = 0;
  unsigned char* data = nullptr;
  std::vector<unsigned long> values;
  if (XGetWindowProperty(display, window, property, 0, 4096, False, type, &actual_type, &actual_format, &count, &left,
                         &data) == Success &&
      actual_type == type && actual_format == 32 && data != nullptr) {
    // Xlib hands 32-bit values out as longs.
    const auto* longs = reinterpret_cast<const unsigned long*>(data);
    values.assign(longs, longs + count);
  }
  if (data != nullptr) XFree(data);
  return values;
}

Bool is_map_notify_of(Display*, XEvent* event, XPointer window) {
  return event->type == MapNotify && event->xmap.window == *reinterpret_cast<Window*>(window);
}

}  // namespace

void map_and_wait(Display* display, Window window) {
  XMapRaised(display, window);
  XEvent mapped;
  XIfEvent(display, &mapped, is_map_notify_of, reinterpret_cast<XPointer>(&window));
}

bool window_manager_activates(Display* display) {
  const Window root = DefaultRootWindow(display);
  const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
  const std::vector<unsigned long> manager = long_values(display, root, check, XA_WINDOW);
  if (manager.size() != 1) return false;
  // The manager's window names itself only while the manager runs; once it has ended, the window
  // is gone, and asking about it is an error the server answers, not a fault.
  std::vector<unsigned long> named_back;
  if (!server_accepts(display, [&] { named_back = long_values(display, manager.front(), check, XA_WINDOW); })) {
    return false;
  }
  if (named_back != manager) return false;
  const std::vector<unsigned long> supported =
      long_values(display, root, XInternAtom(display, "_NET_SUPPORTED", False), XA_ATOM);
  return std::ranges::find(supported, XInternAtom(display, "_NET_ACTIVE_WINDOW", False)) != supported.end();
}

void take_focus(Display* display, Window window) {
  const Time now = server_time(display, window);
  // A window that is no longer viewable (a manager that started this moment and took it in)
  // cannot take the focus; the manager then gives it.
  server_accepts(display, [&] { XSetInputFocus(display, window, RevertToParent, now); });
}

Activation activate(Display* display, Window window) {
  if (!window_manager_activates(display)) {
    take_focus(display, window);
    return Activation::kTookTheFocus;
  }
  XEvent request{};
  request.xclient.type = ClientMessage;
  request.xclient.window = window;
  request.xclient.message_type = XInternAtom(display, "_NET_ACTIVE_WINDOW", False);
  request.xclient.format = 32;
  request.xclient.data.l[0] = 1;  // from an application, not a pager
  request.xclient.data.l[1] = static_cast<long>(server_time(display, window));
  request.xclient.data.l[2] = None;  // the window active now: none known to the program
  XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask, &request);
  XFlush(display);
  return Activation::kAskedTheWindowManager;
}
