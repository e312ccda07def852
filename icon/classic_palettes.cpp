/*
 * Converts the palette and each pixel from sRGB to CIELAB, then picks the palette entry with the
 * smallest squared Lab distance for each pixel.
 */
#include "icon/classic_palettes.h"

#include <cmath>
#include <limits>

namespace vemba_icon {
namespace {

struct Lab {
  double lightness, a, b;
};

double linear(std::uint32_t channel) {
  const double value = static_cast<double>(channel) / 255.0;
  return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double lab_curve(double t) {
  constexpr double epsilon = 216.0 / 24389.0;
  constexpr double kappa = 24389.0 / 27.0;
  return t > epsilon ? std::cbrt(t) : (kappa * t + 16.0) / 116.0;
}

// sRGB with the D65 white point.
Lab to_lab(std::uint32_t rgb) {
  const double r = linear(rgb >> 16U & 0xFFU);
  const double g = linear(rgb >> 8U & 0xFFU);
  const double b = linear(rgb & 0xFFU);
  // X and Z are divided by the white point's, so white 0xFFFFFF gives x, y and z of about 1 and
  // Lab of about (100, 0, 0).
  const double x = lab_curve((0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047);
  const double y = lab_curve(0.2126 * r + 0.7152 * g + 0.0722 * b);
  const double z = lab_curve((0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883);
  return {116.0 * y - 16.0, 500.0 * (x - y), 200.0 * (y - z)};
}

double distance_squared(const Lab& p, const Lab& q) {
  const double dl = p.lightness - q.lightness;
  const double da = p.a - q.a;
  const double db = p.b - q.b;
  return dl * dl + da * da + db * db;
}

}  // namespace

std::vector<std::uint8_t> palette_indices(std::span<const std::uint32_t> pixels, std::span<const std::uint32_t> palette) {
  std::vector<Lab> palette_lab;
  for (const std::uint32_t colour : palette) palette_lab.push_back(to_lab(colour));
  std::vector<std::uint8_t> indices;
  indices.reserve(pixels.size());
  for (const std::uint32_t pixel : pixels) {
    const Lab lab = to_lab(pixel & 0xFFFFFFU);
    std::size_t nearest = 0;
    // Infinity lets the first entry win at once, and strict < keeps the lowest index on ties; an
    // empty palette yields index 0 for every pixel.
    double nearest_distance = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < palette_lab.size(); ++i) {
      const double d = distance_squared(lab, palette_lab[i]);
      if (d < nearest_distance) {
        nearest = i;
        nearest_distance = d;
      }
    }
    indices.push_back(static_cast<std::uint8_t>(nearest));
  }
  return indices;
}

}  // namespace vemba_icon
