#pragma once

#include <SDL.h>

#include "app/window_layout.h"

// Has the display server fill the window with colour wherever the program has not drawn yet,
// as when it first appears, instead of leaving what was on screen there. The server does that
// filling itself, without the program sending it a single pixel.
void set_server_background(SDL_Window* window, const Colour& colour);
