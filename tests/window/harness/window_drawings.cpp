#include "tests/window/harness/window_drawings.h"

#include <stdexcept>

WindowDrawings::WindowDrawings(Display* display, Window window) : display_(display) {
  int error_base = 0;
  if (!XDamageQueryExtension(display_, &event_base_, &error_base)) throw std::runtime_error("the X server has no DAMAGE");
  // Every drawing is reported as it happens, so no report has to be acknowledged.
  damage_ = XDamageCreate(display_, window, XDamageReportRawRectangles);
  XSync(display_, False);
}

WindowDrawings::~WindowDrawings() {
  XDamageDestroy(display_, damage_);
  XSync(display_, False);
}

bool WindowDrawings::drawn_since_last_look() {
  // The server sends a report while it draws; the answer to this round trip comes after any
  // report of drawing it did before taking it.
  XSync(display_, False);
  bool drawn = false;
  XEvent event;
  while (XCheckTypedEvent(display_, event_base_ + XDamageNotify, &event)) drawn = true;
  return drawn;
}
