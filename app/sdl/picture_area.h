#pragma once

#include <SDL.h>

#include "app/sdl/surface_picture.h"
#include "app/window_layout.h"

// Picture1: a sunken 2 px edge around an interior that shows one picture at its natural size,
// top-left aligned and clipped, or the control background before the first picture. It covers
// the window's client area and draws straight into the window's own surface.
class PictureArea {
 public:
  // Draws the edge on the window's surface, which is made now, while the window is hidden:
  // making it (shared memory with the display server) takes longer than drawing on it. The
  // interior is drawn with the first picture, or by a repaint before it.
  explicit PictureArea(SDL_Window* window);

  // Makes picture the one shown and puts it on screen now, without waiting for the display's
  // refresh. Keeps only a reference.
  void show(const SurfacePicture& picture);

  // Puts the edge drawn on the window's surface on screen, and nothing else. Until it or a
  // repaint has done so, the next picture shown takes the edge along.
  void put_edge_on_screen();

  // Draws the whole area again as it stands, after the windowing system lost the window's
  // pixels.
  void repaint();

 private:
  SDL_Surface* window_surface();
  void draw_edge(SDL_Surface* target);
  void draw_interior(SDL_Surface* target);
  void put_on_screen(const SDL_Rect& rectangle);

  SDL_Window* window_;
  SDL_Surface* edged_ = nullptr;  // the surface that last had its edge drawn
  const SurfacePicture* shown_ = nullptr;
  bool edge_on_screen_ = false;
};
