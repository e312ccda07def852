// The Windows icon file: the images Windows looks for, each drawing the icon art, read back
// by a reader of the file format written here from its description.
#include "icon/ico_file.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <string>
#include <vector>

#include "icon/classic_palettes.h"
#include "icon/icon.h"

namespace {

std::uint32_t u16(const std::vector<std::uint8_t>& b, std::size_t at) { return b.at(at) | b.at(at + 1) << 8U; }
std::uint32_t u32(const std::vector<std::uint8_t>& b, std::size_t at) { return u16(b, at) | u16(b, at + 2) << 16U; }

// One image of the file, decoded: each pixel's colour (0xRRGGBB) or palette index, and whether
// the mask leaves it transparent. Rows from the top.
struct Image {
  int size = 0, bits = 0, listed_colours = 0;
  std::vector<std::uint32_t> palette;
  std::vector<std::uint32_t> colour;  // palette index for palette images, else 0xAARRGGBB
  std::vector<bool> clear;
  bool png = false;
  std::vector<std::uint8_t> png_bytes;

  std::uint32_t at(float design_x, float design_y) const { return colour.at(index(design_x, design_y)); }
  bool clear_at(float design_x, float design_y) const { return clear.at(index(design_x, design_y)); }
  std::size_t index(float design_x, float design_y) const {
    return static_cast<std::size_t>(static_cast<int>(design_y * size / 32.0F) * size + static_cast<int>(design_x * size / 32.0F));
  }
};

std::vector<Image> read_ico(const std::vector<std::uint8_t>& file) {
  EXPECT_EQ(u16(file, 0), 0U);
  EXPECT_EQ(u16(file, 2), 1U) << "an icon, not a cursor";
  std::vector<Image> images(u16(file, 4));
  for (std::size_t i = 0; i < images.size(); ++i) {
    const std::size_t entry = 6 + 16 * i;
    Image& image = images[i];
    image.size = file.at(entry) == 0 ? 256 : file.at(entry);
    image.listed_colours = file.at(entry + 2);
    image.bits = static_cast<int>(u16(file, entry + 6));
    const std::size_t bytes = u32(file, entry + 8);
    const std::size_t offset = u32(file, entry + 12);
    EXPECT_LE(offset + bytes, file.size());
    if (file.at(offset) == 0x89 && file.at(offset + 1) == 'P') {
      image.png = true;
      image.png_bytes.assign(file.begin() + static_cast<std::ptrdiff_t>(offset), file.begin() + static_cast<std::ptrdiff_t>(offset + bytes));
      continue;
    }
    EXPECT_EQ(u32(file, offset), 40U);
    EXPECT_EQ(static_cast<int>(u32(file, offset + 4)), image.size);
    EXPECT_EQ(static_cast<int>(u32(file, offset + 8)), 2 * image.size) << "colour rows and mask rows";
    EXPECT_EQ(static_cast<int>(u16(file, offset + 14)), image.bits);
    const int palette_size = image.bits <= 8 ? 1 << image.bits : 0;
    for (int p = 0; p < palette_size; ++p) image.palette.push_back(u32(file, offset + 40 + 4 * p) & 0xFFFFFFU);
    const std::size_t colours = offset + 40 + 4 * static_cast<std::size_t>(palette_size);
    const std::size_t colour_row = static_cast<std::size_t>((image.size * image.bits + 31) / 32 * 4);
    const std::size_t mask = colours + colour_row * image.size;
    const std::size_t mask_row = static_cast<std::size_t>((image.size + 31) / 32 * 4);
    EXPECT_EQ(mask + mask_row * image.size, offset + bytes);
    for (int y = 0; y < image.size; ++y) {
      const std::size_t row = static_cast<std::size_t>(image.size - 1 - y);  // bottom-up
      for (int x = 0; x < image.size; ++x) {
        const std::size_t bit = static_cast<std::size_t>(x) * image.bits;
        const std::uint8_t byte = file.at(colours + row * colour_row + bit / 8);
        image.colour.push_back(image.bits == 32 ? u32(file, colours + row * colour_row + 4 * x)
                                                : (byte >> (8 - image.bits - bit % 8)) & ((1U << image.bits) - 1));
        image.clear.push_back((file.at(mask + row * mask_row + x / 8) >> (7 - x % 8) & 1) != 0);
      }
    }
  }
  return images;
}

const std::vector<Image>& icon_images() {
  static const std::vector<Image> images = read_ico(vemba_icon::ico_file(vemba_icon::windows_icon_images));
  return images;
}

constexpr std::uint32_t kBlack = 0x000000, kWhite = 0xFFFFFF, kSilver = 0xC0C0C0, kNavy = 0x000080, kBlue = 0x0000FF;

}  // namespace

TEST(IcoFile, HoldsTheClassicThreeAndTheLargeImagesInOrder) {
  const std::vector<Image>& images = icon_images();
  ASSERT_EQ(images.size(), 5U);
  const struct {
    int size, bits, listed_colours;
  } expected[] = {{32, 1, 2}, {32, 4, 16}, {16, 4, 16}, {48, 32, 0}, {256, 32, 0}};
  for (std::size_t i = 0; i < images.size(); ++i) {
    EXPECT_EQ(images[i].size, expected[i].size) << i;
    EXPECT_EQ(images[i].bits, expected[i].bits) << i;
    EXPECT_EQ(images[i].listed_colours, expected[i].listed_colours) << i;
  }
  EXPECT_TRUE(images[4].png) << "Explorer's largest icon is stored as PNG";
  const auto two = std::vector<std::uint32_t>(vemba_icon::two_colour_palette.begin(), vemba_icon::two_colour_palette.end());
  const auto sixteen = std::vector<std::uint32_t>(vemba_icon::sixteen_colour_palette.begin(), vemba_icon::sixteen_colour_palette.end());
  EXPECT_EQ(images[0].palette, two);
  EXPECT_EQ(images[1].palette, sixteen);
  EXPECT_EQ(images[2].palette, sixteen);
}

// The palette images keep the art's parts apart in the colours the eye would pick: a navy or
// blue title bar, a white or silver body, a black outline, and nothing drawn outside the
// window, where the mask lets the screen show through.
TEST(IcoFile, PaletteImagesDrawTheWindowWithItsTitleBar) {
  const std::vector<Image>& images = icon_images();
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE("image " + std::to_string(i));
    const Image& image = images.at(i);
    const auto colour = [&](float x, float y) { return image.palette.at(image.at(x, y)); };
    EXPECT_TRUE(image.clear_at(16, 1)) << "above the window";
    EXPECT_TRUE(image.clear_at(16, 31)) << "below the window";
    EXPECT_FALSE(image.clear_at(5, 22)) << "the window body";
    EXPECT_EQ(colour(0.2F, 20), kBlack) << "left outline";
    if (image.bits == 1) {
      EXPECT_EQ(colour(5, 22), kWhite) << "body";
      EXPECT_NE(colour(20, 7.5F), colour(5, 22)) << "the title bar stands out from the body";
    } else {
      EXPECT_TRUE(colour(5, 22) == kWhite || colour(5, 22) == kSilver) << std::hex << colour(5, 22);
      EXPECT_TRUE(colour(20, 7.5F) == kNavy || colour(20, 7.5F) == kBlue) << std::hex << colour(20, 7.5F);
    }
  }
}

// The true-colour images are the art itself: the 48 px bitmap pixel for pixel, the 256 px PNG
// decoded by libpng.
TEST(IcoFile, TrueColourImagesAreTheArtItself) {
  const std::vector<Image>& images = icon_images();
  EXPECT_EQ(images.at(3).colour, vemba_icon::icon_pixels(48));

  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  const std::vector<std::uint8_t>& bytes = images.at(4).png_bytes;
  ASSERT_NE(png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()), 0) << png.message;
  png.format = PNG_FORMAT_BGRA;  // as 0xAARRGGBB words in memory on this little-endian machine
  std::vector<std::uint32_t> pixels(PNG_IMAGE_SIZE(png) / 4);
  ASSERT_NE(png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr), 0) << png.message;
  EXPECT_EQ(png.width, 256U);
  EXPECT_EQ(pixels, vemba_icon::icon_pixels(256));
}
