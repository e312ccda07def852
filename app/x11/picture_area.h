#pragma once

#include <X11/Xlib.h>

#include <optional>

#include "app/x11/pixel_format.h"
#include "frames/picture.h"

// Picture1: a sunken 2 px edge around an interior that shows one picture at its natural size,
// top-left aligned and clipped, or the control background before the first picture. It covers
// the window's client area and draws straight into the window, on the X server: the edge as
// filled rectangles, a picture as a copy from its pixmap. Nothing it draws sends a pixel.
class PictureArea {
 public:
  PictureArea(Display* display, Window window, GC gc, const PixelFormat& format);

  // Makes picture the one shown and puts it on screen now, without waiting for anything.
  void show(Picture picture);

  // Draws the whole area again as it stands: the edge, and the picture shown or, before the
  // first, the control background. After the server has painted exposed parts with the window's
  // background, and once the window is first on screen.
  void repaint();

 private:
  void fill(unsigned long pixel, int x, int y, int width, int height);
  void draw_interior();

  Display* display_;
  Window window_;
  GC gc_;
  PixelFormat format_;
  std::optional<Picture> shown_;
};
