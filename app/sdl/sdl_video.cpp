#include "app/sdl/sdl_video.h"

#include <SDL.h>
#include <X11/Xlib.h>

#include <cstdlib>
#include <string>

#include "app/sdl/lost_display.h"
#include "app/sdl/sdl_cause.h"
#include "app/sdl/session_bus.h"
#include "errors/fatal_error.h"

namespace {

// Before main, and so before any thread of the program reads the environment: the pictures are
// decoded, and the count calibrated, on threads of their own while SDL starts.
[[maybe_unused]] const bool session_bus_named = (name_no_session_bus_to_start(), true);

// Why SDL could not start on X11: no X server to reach (the usual case, said in plain words), or
// what SDL said.
std::string why_no_display() {
  const char* name = std::getenv("DISPLAY");
  if (name == nullptr || *name == '\0') {
    return "no X display is named (DISPLAY is not set); the program needs X11, on a Wayland desktop through XWayland";
  }
  const std::string cause = sdl_cause("starting its X11 video driver");
  if (Display* reached = XOpenDisplay(nullptr)) {
    XCloseDisplay(reached);
    return cause;
  }
  return "no X display is reachable at DISPLAY=" + std::string(name) + " (" + cause + ")";
}

}  // namespace

SdlVideo::SdlVideo() {
  // X11 whatever SDL_VIDEODRIVER says: the window's place, its icon and the server's click times
  // all go through Xlib. On a Wayland desktop that is XWayland. Drawing off screen (SDL's
  // "offscreen" and "dummy" drivers) would leave a window that nobody sees or can close.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_OVERRIDE);
  // The window's surface is then the window's X shared-memory image, drawn into directly. Left
  // to itself SDL would route that image through an OpenGL texture, which under a software GL
  // (as on a virtual X server) costs several milliseconds a frame and a second copy.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // No capture of the mouse while a button is held: it costs a grab and a round trip to the
  // server on every press and release. A drag still follows the pointer beyond the window's
  // edges through the X server's own reports (ServerPointerEvents).
  SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "0");
  // Every click counts, the one that gives the window the focus too. SDL would drop a click
  // handled within 10 ms of the focus arriving, judged by when it handles them; here input waits
  // for the end of a pause and is handled all at once, so a click long after would be dropped.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // An ordinary desktop window: termination signals keep their usual meaning, the screen saver
  // may run, and the compositor is not bypassed.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) throw FatalError("cannot open the display: " + why_no_display());
  report_lost_display_as_fatal();
}

SdlVideo::~SdlVideo() { SDL_Quit(); }
