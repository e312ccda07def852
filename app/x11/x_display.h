#pragma once

#include <X11/Xlib.h>

// The program's one connection to the X server (on a Wayland desktop, to XWayland).
//
// Opened by the window as it is created; a display that cannot be reached ends the program with
// the fatal report, saying why in words. From then on a lost connection (the X server or the
// desktop's compositor ended, or the connection was cut) ends the program with the fatal report
// and status 1, in whatever it was doing, and so does an error the X server reports for one of
// the program's requests: none is expected, and Xlib would otherwise print its own message and
// end the program all the same.
Display* open_program_display();

// The connection open_program_display() opened; nullptr before. The testing build's hook speaks
// on it too (tests/seam), so that what it asks comes after everything the program asked.
Display* program_display();

// Runs `requests` and tells whether the X server carried them all out without an error, which
// is then not a fault of the program's but an answer (a server that will not share memory with
// it, say). A round trip.
template <class Requests>
bool server_accepts(Display* display, Requests requests);

namespace x_display_detail {
// The error handler in place of the fatal one while `requests` run, and whether it was called.
void start_trapping_errors(Display* display);
bool stop_trapping_errors(Display* display);
}  // namespace x_display_detail

template <class Requests>
bool server_accepts(Display* display, Requests requests) {
  x_display_detail::start_trapping_errors(display);
  requests();
  return x_display_detail::stop_trapping_errors(display);
}
