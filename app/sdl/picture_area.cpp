#include "app/sdl/picture_area.h"

#include <string>

#include "app/sdl/sdl_cause.h"
#include "errors/fatal_error.h"

namespace {

void check(int status, const char* what) {
  if (status != 0) throw FatalError(std::string("cannot show the picture: ") + what + ": " + sdl_cause(std::string("drawing the picture area (") + what + ")"));
}

void fill(SDL_Surface* target, const Colour& colour, const SDL_Rect& rectangle) {
  check(SDL_FillRect(target, &rectangle, SDL_MapRGB(target->format, colour.red, colour.green, colour.blue)), "fill");
}

// The part of the interior inside the client area: frame columns 0..1013 and rows 0..733, one
// picture pixel per screen pixel.
constexpr SDL_Rect kVisibleFramePart{0, 0, kInteriorWidth, kVisibleInteriorHeight};
constexpr SDL_Rect kVisibleInterior{kEdgeWidth, kEdgeWidth, kInteriorWidth, kVisibleInteriorHeight};
constexpr SDL_Rect kWholeClientArea{0, 0, kClientWidth, kClientHeight};

}  // namespace

PictureArea::PictureArea(SDL_Window* window) : window_(window) { draw_edge(window_surface()); }

void PictureArea::show(const SurfacePicture& picture) {
  shown_ = &picture;
  SDL_Surface* target = window_surface();
  // A surface SDL has made anew holds nothing of what was drawn before.
  if (target != edged_) {
    repaint();
    return;
  }
  // Otherwise the surface keeps what was drawn on it, and only the interior changes; the edge
  // goes along with the first picture when it has not been put on screen yet.
  draw_interior(target);
  put_on_screen(edge_on_screen_ ? kVisibleInterior : kWholeClientArea);
  edge_on_screen_ = true;
}

void PictureArea::put_edge_on_screen() {
  // The top and left edges, and the right one: the bottom one lies below the client area.
  const SDL_Rect edges[] = {{0, 0, kClientWidth, kEdgeWidth},
                            {0, 0, kEdgeWidth, kClientHeight},
                            {kClientWidth - kEdgeWidth, 0, kEdgeWidth, kClientHeight}};
  check(SDL_UpdateWindowSurfaceRects(window_, edges, SDL_arraysize(edges)), "present");
  edge_on_screen_ = true;
}

void PictureArea::repaint() {
  SDL_Surface* target = window_surface();
  draw_edge(target);
  draw_interior(target);
  put_on_screen(kWholeClientArea);
  edge_on_screen_ = true;
}

SDL_Surface* PictureArea::window_surface() {
  SDL_Surface* target = SDL_GetWindowSurface(window_);
  if (target == nullptr) throw FatalError("cannot draw in the window: " + sdl_cause("getting the window's drawing surface"));
  return target;
}

void PictureArea::draw_edge(SDL_Surface* target) {
  edged_ = target;
  // Drawn the classic way: the shadow lines above and left first, then the highlight lines
  // below and right over them, so the highlight owns the top-right and bottom-left corners.
  // The bottom lines lie below the client area and are clipped away.
  constexpr int w = kPictureAreaWidth;
  constexpr int h = kPictureAreaHeight;
  fill(target, kEdgeOuterShadow, {0, 0, w, 1});
  fill(target, kEdgeOuterShadow, {0, 0, 1, h});
  fill(target, kEdgeInnerShadow, {1, 1, w - 2, 1});
  fill(target, kEdgeInnerShadow, {1, 1, 1, h - 2});
  fill(target, kEdgeOuterHighlight, {0, h - 1, w, 1});
  fill(target, kEdgeOuterHighlight, {w - 1, 0, 1, h});
  fill(target, kEdgeInnerHighlight, {1, h - 2, w - 2, 1});
  fill(target, kEdgeInnerHighlight, {w - 2, 1, 1, h - 2});
}

void PictureArea::draw_interior(SDL_Surface* target) {
  if (shown_ == nullptr) {
    fill(target, kControlBackground, kVisibleInterior);
    return;
  }
  // Same pixel layout on both sides and no blending: the blit copies rows as they are.
  SDL_Rect visible = kVisibleFramePart;
  SDL_Rect on_screen = kVisibleInterior;
  check(SDL_BlitSurface(shown_->surface(), &visible, target, &on_screen), "copy");
}

void PictureArea::put_on_screen(const SDL_Rect& rectangle) {
  // Straight to the display server: waiting for the display's refresh would tie the
  // animation's pace to the monitor instead of the pause count.
  check(SDL_UpdateWindowSurfaceRects(window_, &rectangle, 1), "present");
}
