#include "app/picture_area.h"

#include <string>

#include "animation/fatal_error.h"

namespace {

void check(int status, const char* what) {
  if (status != 0) throw FatalError(std::string("cannot show the picture: ") + what + ": " + SDL_GetError());
}

}  // namespace

void PictureArea::show(const TexturePicture& picture) {
  shown_ = &picture;
  repaint();
}

void PictureArea::repaint() {
  // Every present redraws the whole area: after a present the renderer's back buffer is not
  // guaranteed to hold the previous picture.
  draw_edge();
  draw_interior();
  SDL_RenderPresent(renderer_);
}

void PictureArea::fill(const Colour& colour, const SDL_Rect& rectangle) {
  check(SDL_SetRenderDrawColor(renderer_, colour.red, colour.green, colour.blue, SDL_ALPHA_OPAQUE), "draw colour");
  check(SDL_RenderFillRect(renderer_, &rectangle), "fill");
}

void PictureArea::draw_edge() {
  // Drawn the classic way: the shadow lines above and left first, then the highlight lines
  // below and right over them, so the highlight owns the top-right and bottom-left corners.
  // The bottom lines lie below the client area and are clipped away.
  constexpr int w = kPictureAreaWidth;
  constexpr int h = kPictureAreaHeight;
  fill(kEdgeOuterShadow, {0, 0, w, 1});
  fill(kEdgeOuterShadow, {0, 0, 1, h});
  fill(kEdgeInnerShadow, {1, 1, w - 2, 1});
  fill(kEdgeInnerShadow, {1, 1, 1, h - 2});
  fill(kEdgeOuterHighlight, {0, h - 1, w, 1});
  fill(kEdgeOuterHighlight, {w - 1, 0, 1, h});
  fill(kEdgeInnerHighlight, {1, h - 2, w - 2, 1});
  fill(kEdgeInnerHighlight, {w - 2, 1, 1, h - 2});
}

void PictureArea::draw_interior() {
  // Only the part of the interior inside the client area is drawn: frame columns 0..1013 and
  // rows 0..733, one picture pixel per screen pixel.
  const SDL_Rect visible{0, 0, kInteriorWidth, kVisibleInteriorHeight};
  const SDL_Rect on_screen{kEdgeWidth, kEdgeWidth, kInteriorWidth, kVisibleInteriorHeight};
  if (shown_ == nullptr) {
    fill(kControlBackground, on_screen);
    return;
  }
  check(SDL_RenderCopy(renderer_, shown_->texture(), &visible, &on_screen), "copy");
}
