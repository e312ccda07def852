#pragma once

#include <cstdint>
#include <span>
#include <variant>

// The vocabulary the icon is drawn in. Coordinates are in design units on a 32 × 32 square,
// x to the right and y downward; a renderer scales them to its own size.
namespace vemba_icon {

inline constexpr float design_size = 32.0F;

struct Colour {
  std::uint8_t red, green, blue, alpha = 255;
};

// A vertical blend over the shape's own height; equal ends give a flat colour.
struct Paint {
  Colour top;
  Colour bottom;
};

// A filled axis-aligned rectangle. Its edges are snapped to whole pixels so the window
// outline and title bar stay crisp at 16 px.
struct Box {
  float left, top, right, bottom;
};

// The border of a rectangle, drawn inward from its outer edge; never thinner than a pixel.
struct Frame {
  float left, top, right, bottom, thickness;
};

struct Disc {
  float centre_x, centre_y, radius;
};

// A straight rod with rounded ends; never thinner than a pixel.
struct Rod {
  float from_x, from_y, to_x, to_y, thickness;
};

struct Shape {
  std::variant<Box, Frame, Disc, Rod> geometry;
  Paint paint;
  // Details that would only smudge a small icon are left out below this pixel size.
  int smallest_size = 0;
};

// The art, painted in order, back to front.
std::span<const Shape> icon_shapes();

}  // namespace vemba_icon
