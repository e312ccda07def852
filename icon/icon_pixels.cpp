/*
 * Turns the shared shape list into a size × size ARGB picture. icon_pixels walks the shapes in
 * list order and skips any whose smallest_size is above the requested size. For each pixel it
 * picks a cover overload through std::visit on the shape's geometry, and paint_over composites the
 * paint onto a premultiplied canvas. Later shapes therefore sit over earlier ones. to_argb finally
 * divides the colour back out to straight alpha. Boxes and frames snap to whole pixels and cover a
 * pixel wholly or not at all; discs and rods are sampled for partial coverage.
 */
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <cstddef>
#include <variant>

#include "icon/icon.h"
#include "icon/icon_shapes.h"

namespace vemba_icon {
namespace {

// Round shapes are sampled on an 8 × 8 grid per pixel: smooth enough at 16 px, and the
// largest theme icon still takes well under a millisecond per shape.
constexpr int samples_per_axis = 8;

struct PixelRect {
  int left, top, right, bottom;  // right and bottom exclusive
};

struct Premultiplied {
  float red = 0, green = 0, blue = 0, alpha = 0;
};

// Snaps a design-unit span to whole pixels, keeping it at least one pixel wide so a thin
// line never vanishes at a small size.
void snap(float from, float to, float scale, int& first, int& last) {
  // std::lround rounds halves away from zero. At 16 px (scale 0.5) a span from 17.5 to 18 gives
  // 8.75 → 9 and 9 → 9, so last becomes max(10, 9) = 10, one pixel.
  first = static_cast<int>(std::lround(from * scale));
  last = std::max(first + 1, static_cast<int>(std::lround(to * scale)));
}

PixelRect snapped(float left, float top, float right, float bottom, float scale) {
  PixelRect rect{};
  snap(left, right, scale, rect.left, rect.right);
  snap(top, bottom, scale, rect.top, rect.bottom);
  return rect;
}

bool inside(const PixelRect& rect, int x, int y) {
  return x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
}

float thickness_in_pixels(float thickness, float scale) {
  return std::max(1.0F, thickness * scale);
}

// The projection onto the segment is clamped to its ends, so points beyond an end measure to that
// end point; this gives a rod its rounded caps. A zero-length segment measures to its single point
// instead of dividing by zero.
float distance_to_segment(float x, float y, float ax, float ay, float bx, float by) {
  const float dx = bx - ax;
  const float dy = by - ay;
  const float length_squared = dx * dx + dy * dy;
  const float along =
      length_squared == 0 ? 0 : std::clamp(((x - ax) * dx + (y - ay) * dy) / length_squared, 0.0F, 1.0F);
  return std::hypot(x - (ax + along * dx), y - (ay + along * dy));
}

// The fraction of the pixel (x, y) that a round shape covers, from a grid of samples.
template <typename Contains>
float sampled_coverage(int x, int y, Contains contains) {
  // Samples sit at the centres of an 8 × 8 grid of cells, so the fraction is always a multiple of
  // 1/64.
  int hits = 0;
  for (int row = 0; row < samples_per_axis; ++row) {
    for (int column = 0; column < samples_per_axis; ++column) {
      const float sample_x = static_cast<float>(x) + (static_cast<float>(column) + 0.5F) / samples_per_axis;
      const float sample_y = static_cast<float>(y) + (static_cast<float>(row) + 0.5F) / samples_per_axis;
      hits += contains(sample_x, sample_y) ? 1 : 0;
    }
  }
  return static_cast<float>(hits) / (samples_per_axis * samples_per_axis);
}

// How much of pixel (x, y) the shape covers, 0..1, and the shape's vertical extent in pixels
// (for its paint's blend).
struct Coverage {
  // For snapped shapes top and bottom are the snapped pixel edges; for discs and rods they are the
  // unsnapped scaled extent.
  float fraction;
  float top, bottom;
};

Coverage cover(const Box& box, int x, int y, float scale) {
  const PixelRect rect = snapped(box.left, box.top, box.right, box.bottom, scale);
  return {inside(rect, x, y) ? 1.0F : 0.0F, static_cast<float>(rect.top), static_cast<float>(rect.bottom)};
}

Coverage cover(const Frame& frame, int x, int y, float scale) {
  const PixelRect outer = snapped(frame.left, frame.top, frame.right, frame.bottom, scale);
  // A thickness of 1 design unit gives max(1, 0.5) = 1 pixel at 16 px, and 4 pixels at 128 px.
  const int width = static_cast<int>(std::lround(thickness_in_pixels(frame.thickness, scale)));
  const PixelRect inner{outer.left + width, outer.top + width, outer.right - width, outer.bottom - width};
  const bool on_border = inside(outer, x, y) && !inside(inner, x, y);
  return {on_border ? 1.0F : 0.0F, static_cast<float>(outer.top), static_cast<float>(outer.bottom)};
}

Coverage cover(const Disc& disc, int x, int y, float scale) {
  const float centre_x = disc.centre_x * scale;
  const float centre_y = disc.centre_y * scale;
  const float radius = disc.radius * scale;
  const float fraction = sampled_coverage(x, y, [&](float sample_x, float sample_y) {
    return std::hypot(sample_x - centre_x, sample_y - centre_y) <= radius;
  });
  return {fraction, centre_y - radius, centre_y + radius};
}

Coverage cover(const Rod& rod, int x, int y, float scale) {
  const float half = thickness_in_pixels(rod.thickness, scale) / 2;
  const float from_x = rod.from_x * scale;
  const float from_y = rod.from_y * scale;
  const float to_x = rod.to_x * scale;
  const float to_y = rod.to_y * scale;
  const float fraction = sampled_coverage(x, y, [&](float sample_x, float sample_y) {
    return distance_to_segment(sample_x, sample_y, from_x, from_y, to_x, to_y) <= half;
  });
  return {fraction, std::min(from_y, to_y) - half, std::max(from_y, to_y) + half};
}

float channel(std::uint8_t top, std::uint8_t bottom, float blend) {
  return (static_cast<float>(top) + (static_cast<float>(bottom) - static_cast<float>(top)) * blend) / 255.0F;
}

// Source-over compositing of the paint's colour at this pixel, weighted by the coverage.
void paint_over(Premultiplied& pixel, const Paint& paint, const Coverage& coverage, int y) {
  const float height = coverage.bottom - coverage.top;
  // The blend is taken at the pixel's centre row. With an extent from 2 to 6 and y = 3 it is (3.5
  // − 2) / 4 = 0.375. A zero height falls back to the top colour.
  const float blend =
      height <= 0 ? 0 : std::clamp((static_cast<float>(y) + 0.5F - coverage.top) / height, 0.0F, 1.0F);
  const float alpha = channel(paint.top.alpha, paint.bottom.alpha, blend) * coverage.fraction;
  // Premultiplied source-over: each new channel is colour × alpha plus the old value scaled by
  // what the new paint leaves uncovered.
  const float keep = 1 - alpha;
  pixel.red = channel(paint.top.red, paint.bottom.red, blend) * alpha + pixel.red * keep;
  pixel.green = channel(paint.top.green, paint.bottom.green, blend) * alpha + pixel.green * keep;
  pixel.blue = channel(paint.top.blue, paint.bottom.blue, blend) * alpha + pixel.blue * keep;
  pixel.alpha = alpha + pixel.alpha * keep;
}

std::uint32_t to_byte(float value) {
  return static_cast<std::uint32_t>(std::lround(std::clamp(value, 0.0F, 1.0F) * 255.0F));
}

std::uint32_t to_argb(const Premultiplied& pixel) {
  // A pixel nothing painted stays all zero, and this check also keeps the divisions below from
  // dividing by zero.
  if (pixel.alpha <= 0) {
    return 0;
  }
  return to_byte(pixel.alpha) << 24U | to_byte(pixel.red / pixel.alpha) << 16U |
         to_byte(pixel.green / pixel.alpha) << 8U | to_byte(pixel.blue / pixel.alpha);
}

}  // namespace

std::vector<std::uint32_t> icon_pixels(int size) {
  if (size <= 0) {
    throw std::invalid_argument("icon size must be positive");
  }
  // Design units map to pixels by size / 32, so a 48 px icon has scale 1.5.
  const float scale = static_cast<float>(size) / design_size;
  // Value-initialised Premultiplied entries are all zero, so the canvas starts fully transparent.
  std::vector<Premultiplied> canvas(static_cast<std::size_t>(size) * static_cast<std::size_t>(size));
  for (const Shape& shape : icon_shapes()) {
    if (size < shape.smallest_size) {
      continue;
    }
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        const Coverage coverage =
            std::visit([&](const auto& geometry) { return cover(geometry, x, y, scale); }, shape.geometry);
        // Zero coverage is skipped because paint_over would leave the pixel unchanged anyway.
        if (coverage.fraction > 0) {
          paint_over(canvas[static_cast<std::size_t>(y) * static_cast<std::size_t>(size) + static_cast<std::size_t>(x)],
                     shape.paint, coverage, y);
        }
      }
    }
  }
  std::vector<std::uint32_t> pixels(canvas.size());
  std::transform(canvas.begin(), canvas.end(), pixels.begin(), to_argb);
  return pixels;
}

}  // namespace vemba_icon
