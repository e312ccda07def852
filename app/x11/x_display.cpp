#include "app/x11/x_display.h"

#include <cstdlib>
#include <string>

#include "app/fatal_error_report.h"
#include "errors/fatal_error.h"

namespace {

Display* opened = nullptr;

// Why no X display could be opened, in words: none named (the usual case on a bare Wayland
// session or a console), or none answering where one is named.
std::string why_no_display() {
  const char* name = std::getenv("DISPLAY");
  if (name == nullptr || *name == '\0') {
    return "no X display is named (DISPLAY is not set); the program needs X11, on a Wayland desktop through XWayland";
  }
  return "no X display is reachable at DISPLAY=" + std::string(name);
}

// Ends the program with the report and status 1. Showing the report's box opens a connection of
// its own; should the display be gone that fails, and the report is on standard error by then.
[[noreturn]] void end_with_report(const std::string& message) {
  static bool reporting = false;
  if (!reporting) {
    reporting = true;
    report_fatal_error(message);
  }
  std::_Exit(1);
}

// Xlib calls this on the first call that finds the connection gone, in whatever the program was
// doing (most often reading events, once a pass), and ends the process should it return.
int end_for_lost_display(Display*) {
  end_with_report("the connection to the display server was lost (the X server or the desktop ended)");
}

int end_for_refused_request(Display* display, XErrorEvent* error) {
  char text[160] = "";
  XGetErrorText(display, error->error_code, text, sizeof text);
  end_with_report("the X server refused a request of the program (" + std::string(text) + ", request " +
                  std::to_string(error->request_code) + "." + std::to_string(error->minor_code) + ")");
}

bool trapped = false;

int note_error(Display*, XErrorEvent*) {
  trapped = true;
  return 0;
}

}  // namespace

Display* open_program_display() {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) throw FatalError("cannot open the display: " + why_no_display());
  XSetIOErrorHandler(end_for_lost_display);
  XSetErrorHandler(end_for_refused_request);
  opened = display;
  return display;
}

Display* program_display() { return opened; }

namespace x_display_detail {

void start_trapping_errors(Display* display) {
  // Whatever was asked before is answered first, under the fatal handler.
  XSync(display, False);
  trapped = false;
  XSetErrorHandler(note_error);
}

bool stop_trapping_errors(Display* display) {
  XSync(display, False);
  XSetErrorHandler(end_for_refused_request);
  return !trapped;
}

}  // namespace x_display_detail
