// The icon as the window shows it and as the desktop installs it: the right things in the
// right places at every theme size, and the installed PNG and SVG files drawing the same art.
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include <unistd.h>

#include "icon/icon.h"

namespace {

struct Rgba {
  int red, green, blue, alpha;
};

Rgba unpack(std::uint32_t argb) {
  return {static_cast<int>(argb >> 16U & 0xFFU), static_cast<int>(argb >> 8U & 0xFFU),
          static_cast<int>(argb & 0xFFU), static_cast<int>(argb >> 24U)};
}

// The pixel under a point given in the art's 32-unit design square.
Rgba at(const std::vector<std::uint32_t>& pixels, int size, float design_x, float design_y) {
  const int x = static_cast<int>(design_x * static_cast<float>(size) / 32.0F);
  const int y = static_cast<int>(design_y * static_cast<float>(size) / 32.0F);
  return unpack(pixels.at(static_cast<std::size_t>(y * size + x)));
}

bool transparent(Rgba c) { return c.alpha == 0; }
bool opaque(Rgba c) { return c.alpha == 255; }
bool dark(Rgba c) { return opaque(c) && c.red + c.green + c.blue < 3 * 80; }
bool light(Rgba c) { return opaque(c) && c.red > 200 && c.green > 200 && c.blue > 200; }
bool blue(Rgba c) { return opaque(c) && c.blue > c.red + 60 && c.blue > c.green + 30; }
bool brass(Rgba c) { return opaque(c) && c.red > c.green && c.green > c.blue + 40; }
bool olive(Rgba c) { return opaque(c) && c.green > c.red && c.green > c.blue + 40 && c.green < 180; }

struct Probe {
  const char* what;
  float x, y;  // design units
  bool (*expected)(Rgba);
  int smallest_size;
};

// Points chosen well inside each part, so that they hold at every size however edges round.
const Probe probes[] = {
    {"above the window", 16, 1, transparent, 0},
    {"below the window", 16, 31, transparent, 0},
    {"top outline", 16, 4.2F, dark, 0},
    {"left outline", 0.2F, 20, dark, 0},
    {"title bar", 20, 7.5F, blue, 0},
    {"window body", 5, 22, light, 0},
    {"piston", 16, 18.6F, brass, 0},
    {"crank disc", 14, 23, olive, 32},
};

TEST(Icon, EveryThemeSizeShowsTheWindowTitleBarAndPiston) {
  for (const int size : vemba_icon::theme_sizes) {
    const std::vector<std::uint32_t> pixels = vemba_icon::icon_pixels(size);
    ASSERT_EQ(pixels.size(), static_cast<std::size_t>(size * size));
    for (const Probe& probe : probes) {
      if (size < probe.smallest_size) {
        continue;
      }
      const Rgba c = at(pixels, size, probe.x, probe.y);
      EXPECT_TRUE(probe.expected(c)) << size << " px, " << probe.what << ": rgba(" << c.red << ", " << c.green
                                     << ", " << c.blue << ", " << c.alpha << ")";
    }
  }
}

TEST(Icon, SmallIconLeavesOutTheCrankDisc) {
  const std::vector<std::uint32_t> pixels = vemba_icon::icon_pixels(16);
  EXPECT_TRUE(light(at(pixels, 16, 14, 23)));
}

TEST(Icon, RejectsSizesWithoutPixels) {
  EXPECT_THROW(vemba_icon::icon_pixels(0), std::invalid_argument);
  EXPECT_THROW(vemba_icon::icon_pixels(-16), std::invalid_argument);
}

// Reads a PNG as straight-alpha RGBA through libpng, so the test decodes independently of
// the writer's byte shuffling.
std::vector<Rgba> read_png(const std::filesystem::path& path, int& size) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&image, path.c_str()) == 0) {
    throw std::runtime_error("cannot read " + path.string() + ": " + image.message);
  }
  image.format = PNG_FORMAT_RGBA;
  std::vector<png_byte> bytes(PNG_IMAGE_SIZE(image));
  if (png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr) == 0) {
    throw std::runtime_error("cannot decode " + path.string() + ": " + image.message);
  }
  EXPECT_EQ(image.width, image.height) << path;
  size = static_cast<int>(image.width);
  std::vector<Rgba> pixels;
  for (std::size_t i = 0; i + 3 < bytes.size(); i += 4) {
    pixels.push_back({bytes[i], bytes[i + 1], bytes[i + 2], bytes[i + 3]});
  }
  return pixels;
}

const std::filesystem::path theme = VEMBA_THEME_DIRECTORY;
const std::string icon_name = VEMBA_ICON_NAME;

TEST(IconFiles, EachThemePngHoldsExactlyTheWindowIconPixels) {
  for (const int size : vemba_icon::theme_sizes) {
    const std::string square = std::to_string(size) + "x" + std::to_string(size);
    int file_size = 0;
    const std::vector<Rgba> file = read_png(theme / square / "apps" / (icon_name + ".png"), file_size);
    ASSERT_EQ(file_size, size);
    const std::vector<std::uint32_t> drawn = vemba_icon::icon_pixels(size);
    int mismatches = 0;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
      const Rgba expected = unpack(drawn[i]);
      const Rgba found = file[i];
      // Fully transparent pixels carry no colour worth comparing.
      const bool same = expected.alpha == found.alpha &&
                        (expected.alpha == 0 || (expected.red == found.red && expected.green == found.green &&
                                                 expected.blue == found.blue));
      mismatches += same ? 0 : 1;
    }
    EXPECT_EQ(mismatches, 0) << square;
  }
}

// The SVG is drawn by an independent renderer and compared with the 128 px icon; only
// anti-aliased edges may differ, and only a little.
TEST(IconFiles, ScalableSvgDrawsTheSameArt) {
  const std::filesystem::path svg = theme / "scalable" / "apps" / (icon_name + ".svg");
  ASSERT_TRUE(std::filesystem::exists(svg));
  const std::filesystem::path rendered =
      std::filesystem::temp_directory_path() / ("vemba-icon-svg-" + std::to_string(::getpid()) + ".png");
  const std::string command = "rsvg-convert -w 128 -h 128 -o '" + rendered.string() + "' '" + svg.string() + "'";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  int size = 0;
  const std::vector<Rgba> file = read_png(rendered, size);
  std::filesystem::remove(rendered);
  ASSERT_EQ(size, 128);
  const std::vector<std::uint32_t> drawn = vemba_icon::icon_pixels(128);
  int far_apart = 0;
  double difference = 0;
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    const Rgba a = unpack(drawn[i]);
    const Rgba b = file[i];
    // Compare colours as they would look over white, so transparent pixels compare equal.
    const auto over_white = [](int channel, int alpha) { return (channel * alpha + 255 * (255 - alpha)) / 255; };
    const int worst = std::max({std::abs(over_white(a.red, a.alpha) - over_white(b.red, b.alpha)),
                                std::abs(over_white(a.green, a.alpha) - over_white(b.green, b.alpha)),
                                std::abs(over_white(a.blue, a.alpha) - over_white(b.blue, b.alpha)),
                                std::abs(a.alpha - b.alpha)});
    difference += worst;
    far_apart += worst > 48 ? 1 : 0;
  }
  EXPECT_LT(difference / static_cast<double>(drawn.size()), 2.0);
  EXPECT_LT(far_apart, static_cast<int>(drawn.size()) / 100);
}

}  // namespace
