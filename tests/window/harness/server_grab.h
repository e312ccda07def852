#pragma once

#include <X11/Xlib.h>

// Holds the X server for this connection alone while it lives: other clients' requests wait,
// so the screen cannot change while it is read. The program blocks at its next request that
// needs an answer (every present waits for one), and goes on when the grab ends.
class ServerGrab {
 public:
  explicit ServerGrab(Display* display) : display_(display) {
    XGrabServer(display_);
    XSync(display_, False);
  }
  ~ServerGrab() {
    XUngrabServer(display_);
    XSync(display_, False);
  }
  ServerGrab(const ServerGrab&) = delete;
  ServerGrab& operator=(const ServerGrab&) = delete;

 private:
  Display* display_;
};
