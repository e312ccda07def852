#pragma once

struct SDL_Window;

// Gives the window the program's own icon.
void set_window_icon(SDL_Window* window);
