// The floor for the program's start: an SDL window of the same size and place, drawn the same
// way (straight into the window's surface), showing one colour and nothing else. Ends on
// SIGTERM or when closed.
#include <SDL.h>

namespace {

bool paint(SDL_Window* window) {
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (surface == nullptr) return false;
  SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 20, 200, 40));
  return SDL_UpdateWindowSurface(window) == 0;
}

}  // namespace

int main() {
  // The program's own hints, so that both start the same toolkit the same way: without
  // SDL_HINT_FRAMEBUFFER_ACCELERATION "0" SDL would bring up OpenGL for the window's surface,
  // which the program never does, and the floor would include that work.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "0");
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("empty window", 3, 29, 1018, 736, 0);
  if (window == nullptr || !paint(window)) return 1;
  for (;;) {
    SDL_Event event;
    if (!SDL_WaitEvent(&event)) break;
    if (event.type == SDL_QUIT) break;
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) paint(window);
  }
  SDL_Quit();
  return 0;
}
