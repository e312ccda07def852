/*
 * Writes the same shape list as an SVG document in design units. The viewBox is 0 0 32 32, shown
 * at 128 × 128. Every shape in the list becomes one element, with no smallest_size check and no
 * pixel snapping. A shape whose two paint colours differ also adds a linearGradient to the defs.
 * Its id comes from the shape's position, so ids never repeat.
 */
#include <algorithm>
#include <cstdio>
#include <string>
#include <variant>

#include "icon/icon.h"
#include "icon/icon_shapes.h"

namespace vemba_icon {
namespace {

std::string number(float value) {
  char text[32];
  // %g writes up to six significant digits and drops trailing zeros, so 17.5 stays "17.5" and 32.0
  // becomes "32".
  std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
  return text;
}

std::string hex(Colour colour) {
  // Eight bytes hold "#rrggbb" and its terminator; alpha is written separately.
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", colour.red, colour.green, colour.blue);
  return text;
}

std::string opacity(const std::string& attribute, std::uint8_t alpha) {
  // An opaque colour gets no attribute, because SVG opacity defaults to 1. Alpha 128 would give
  // "0.501961".
  if (alpha == 255) {
    return {};
  }
  return " " + attribute + "=\"" + number(static_cast<float>(alpha) / 255.0F) + "\"";
}

// What fills or strokes a shape: a colour or a gradient reference, and the colour's opacity.
struct SvgPaint {
  std::string value;
  std::uint8_t alpha;

  std::string as(const std::string& attribute) const {
    // The attribute name plus "-opacity" forms fill-opacity or stroke-opacity.
    return " " + attribute + "=\"" + value + "\"" + opacity(attribute + "-opacity", alpha);
  }
};

// The shape's vertical extent in design units, over which its paint blends.
struct Extent {
  float top, bottom;
};

Extent extent(const Box& box) { return {box.top, box.bottom}; }
Extent extent(const Frame& frame) { return {frame.top, frame.bottom}; }
Extent extent(const Disc& disc) { return {disc.centre_y - disc.radius, disc.centre_y + disc.radius}; }
Extent extent(const Rod& rod) {
  const float half = rod.thickness / 2;
  return {std::min(rod.from_y, rod.to_y) - half, std::max(rod.from_y, rod.to_y) + half};
}

std::string element(const Box& box, const SvgPaint& paint) {
  return "<rect x=\"" + number(box.left) + "\" y=\"" + number(box.top) + "\" width=\"" +
         number(box.right - box.left) + "\" height=\"" + number(box.bottom - box.top) + "\"" +
         paint.as("fill") + "/>";
}

// SVG strokes straddle their path, so the path runs half a thickness inside the frame's edge.
std::string element(const Frame& frame, const SvgPaint& paint) {
  // For Frame{0, 4, 32, 28, 1} this writes x 0.5, y 4.5, width 31 and height 23. The one-unit
  // stroke then covers exactly the band from the outer edge inward.
  const float half = frame.thickness / 2;
  return "<rect x=\"" + number(frame.left + half) + "\" y=\"" + number(frame.top + half) + "\" width=\"" +
         number(frame.right - frame.left - frame.thickness) + "\" height=\"" +
         number(frame.bottom - frame.top - frame.thickness) + "\" fill=\"none\"" + paint.as("stroke") +
         " stroke-width=\"" + number(frame.thickness) + "\"/>";
}

std::string element(const Disc& disc, const SvgPaint& paint) {
  return "<circle cx=\"" + number(disc.centre_x) + "\" cy=\"" + number(disc.centre_y) + "\" r=\"" +
         number(disc.radius) + "\"" + paint.as("fill") + "/>";
}

std::string element(const Rod& rod, const SvgPaint& paint) {
  // Round caps reach half a thickness past each end, the same reach as the pixel renderer's
  // distance test and the extent used for the gradient.
  return "<line x1=\"" + number(rod.from_x) + "\" y1=\"" + number(rod.from_y) + "\" x2=\"" + number(rod.to_x) +
         "\" y2=\"" + number(rod.to_y) + "\"" + paint.as("stroke") + " stroke-width=\"" +
         number(rod.thickness) + "\" stroke-linecap=\"round\"/>";
}

bool same(Colour a, Colour b) {
  return a.red == b.red && a.green == b.green && a.blue == b.blue && a.alpha == b.alpha;
}

// A flat paint is written in place; a blend becomes a gradient in user space, so a rod's
// blend follows the same vertical extent as in the pixel icons.
SvgPaint paint_reference(const Paint& paint, Extent span, int index, std::string& definitions) {
  if (same(paint.top, paint.bottom)) {
    return {hex(paint.top), paint.top.alpha};
  }
  // The index is consumed even by flat paints, so gradient ids can have gaps but never collide.
  const std::string id = "paint" + std::to_string(index);
  // With x1 = x2 = 0 the gradient is purely vertical, running in the drawing's own coordinates
  // from the shape's top to its bottom.
  definitions += "<linearGradient id=\"" + id + "\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" y1=\"" +
                 number(span.top) + "\" x2=\"0\" y2=\"" + number(span.bottom) + "\">" +
                 "<stop offset=\"0\" stop-color=\"" + hex(paint.top) + "\"" +
                 opacity("stop-opacity", paint.top.alpha) + "/>" + "<stop offset=\"1\" stop-color=\"" +
                 hex(paint.bottom) + "\"" + opacity("stop-opacity", paint.bottom.alpha) + "/></linearGradient>\n";
  // A gradient's stops carry their own opacity, so the reference itself is treated as opaque and
  // gets no extra opacity attribute.
  return {"url(#" + id + ")", 255};
}

}  // namespace

std::string icon_svg() {
  std::string definitions;
  std::string body;
  int index = 0;
  for (const Shape& shape : icon_shapes()) {
    const Extent span = std::visit([](const auto& geometry) { return extent(geometry); }, shape.geometry);
    const SvgPaint paint = paint_reference(shape.paint, span, index++, definitions);
    body += std::visit([&](const auto& geometry) { return element(geometry, paint); }, shape.geometry) + "\n";
  }
  const std::string size = number(design_size);
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"128\" height=\"128\" viewBox=\"0 0 " +
         size + " " + size + "\">\n<defs>\n" + definitions + "</defs>\n" + body + "</svg>\n";
}

}  // namespace vemba_icon
