#include "app/x11/window_activation.h"

#include <X11/Xatom.h>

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

}  // namespace

void ask_for_activation(Display* display, Window window) {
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
}
