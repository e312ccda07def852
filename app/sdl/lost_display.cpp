#include "app/sdl/lost_display.h"

#include <X11/Xlib.h>

#include <cstdlib>

#include "app/fatal_error_report.h"

namespace {

// Xlib calls this on the first call that finds the connection gone, in whatever the program was
// doing (most often pumping events, once a pass), and ends the process should it return.
int end_for_lost_display(Display*) {
  // Showing the report may touch the dead connection again, which comes back here: the report
  // is on standard error by then, and there is no display left to show its box on.
  static bool reporting = false;
  if (!reporting) {
    reporting = true;
    report_fatal_error("the connection to the display server was lost (the X server or the desktop ended)");
  }
  std::_Exit(1);
}

}  // namespace

void report_lost_display_as_fatal() { XSetIOErrorHandler(end_for_lost_display); }
