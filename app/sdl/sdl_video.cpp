#include "app/sdl/sdl_video.h"

#include <SDL.h>

#include <string>

#include "errors/fatal_error.h"

SdlVideo::SdlVideo() {
  // The window's surface is then the window's X shared-memory image, drawn into directly. Left
  // to itself SDL would route that image through an OpenGL texture, which under a software GL
  // (as on a virtual X server) costs several milliseconds a frame and a second copy.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // No capture of the mouse while a button is held: it costs a grab and a round trip to the
  // server on every press and release. A drag still follows the pointer beyond the window's
  // edges through the X server's own reports (ServerPointerEvents).
  SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "0");
  // An ordinary desktop window: termination signals keep their usual meaning, the screen saver
  // may run, and the compositor is not bypassed.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) throw FatalError(std::string("cannot open the display: ") + SDL_GetError());

  // With no display to reach, SDL falls back to drawing off screen, where nobody would ever see
  // the window or be able to close it.
  const std::string driver = SDL_GetCurrentVideoDriver();
  if (driver == "offscreen" || driver == "dummy") {
    SDL_Quit();
    throw FatalError("cannot open the display: no display server is reachable (is DISPLAY set?)");
  }
}

SdlVideo::~SdlVideo() { SDL_Quit(); }
