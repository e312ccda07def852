#include "app/x11/picture_area.h"

#include "app/window_layout.h"
#include "app/x11/pixmap_pictures.h"

PictureArea::PictureArea(Display* display, Window window, GC gc, const PixelFormat& format)
    : display_(display), window_(window), gc_(gc), format_(format) {}

void PictureArea::show(Picture picture) {
  shown_ = picture;
  draw_interior();
  // Straight to the server: waiting for anything (a round trip, the display's refresh) would tie
  // the animation's pace to it instead of to the pause count.
  XFlush(display_);
}

void PictureArea::repaint() {
  // Drawn the classic way: the shadow lines above and left first, then the highlight lines
  // below and right over them, so the highlight owns the top-right and bottom-left corners.
  // The bottom lines lie below the client area and are clipped away.
  constexpr int w = kPictureAreaWidth;
  constexpr int h = kPictureAreaHeight;
  fill(format_.pixel(kEdgeOuterShadow), 0, 0, w, 1);
  fill(format_.pixel(kEdgeOuterShadow), 0, 0, 1, h);
  fill(format_.pixel(kEdgeInnerShadow), 1, 1, w - 2, 1);
  fill(format_.pixel(kEdgeInnerShadow), 1, 1, 1, h - 2);
  fill(format_.pixel(kEdgeOuterHighlight), 0, h - 1, w, 1);
  fill(format_.pixel(kEdgeOuterHighlight), w - 1, 0, 1, h);
  fill(format_.pixel(kEdgeInnerHighlight), 1, h - 2, w - 2, 1);
  fill(format_.pixel(kEdgeInnerHighlight), w - 2, 1, 1, h - 2);
  draw_interior();
  XFlush(display_);
}

void PictureArea::fill(unsigned long pixel, int x, int y, int width, int height) {
  XSetForeground(display_, gc_, pixel);
  XFillRectangle(display_, window_, gc_, x, y, static_cast<unsigned>(width), static_cast<unsigned>(height));
}

void PictureArea::draw_interior() {
  if (!shown_) {
    fill(format_.pixel(kControlBackground), kEdgeWidth, kEdgeWidth, kInteriorWidth, kVisibleInteriorHeight);
    return;
  }
  // Frame columns 0..1013 and rows 0..733, the part of the interior inside the client area, one
  // picture pixel per screen pixel.
  XCopyArea(display_, pixmap_of(*shown_), window_, gc_, 0, 0, kInteriorWidth, kVisibleInteriorHeight, kEdgeWidth,
            kEdgeWidth);
}
