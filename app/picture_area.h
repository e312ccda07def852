#pragma once

#include <SDL.h>

#include "app/texture_picture.h"
#include "app/window_layout.h"

// Picture1: a sunken 2 px edge around an interior that shows one picture at its natural size,
// top-left aligned and clipped, or the control background before the first picture.
class PictureArea {
 public:
  explicit PictureArea(SDL_Renderer* renderer) : renderer_(renderer) {}

  // Makes picture the one shown and puts it on screen now, without waiting for the display's
  // refresh. Keeps only a reference.
  void show(const TexturePicture& picture);

  // Draws the area again as it stands, after the windowing system lost the window's pixels.
  void repaint();

 private:
  void draw_edge();
  void draw_interior();
  void fill(const Colour& colour, const SDL_Rect& rectangle);

  SDL_Renderer* renderer_;
  const TexturePicture* shown_ = nullptr;
};
