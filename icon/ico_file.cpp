#include "icon/ico_file.h"

#include <cstddef>
#include <stdexcept>
#include <string>

#include "icon/classic_palettes.h"
#include "icon/icon.h"
#include "icon/png_file.h"

namespace vemba_icon {
namespace {

// Little-endian numbers, as every field of the file is stored.
class Bytes {
 public:
  void u8(std::uint32_t value) { bytes_.push_back(static_cast<std::uint8_t>(value)); }
  void u16(std::uint32_t value) { u8(value), u8(value >> 8U); }
  void u32(std::uint32_t value) { u16(value), u16(value >> 16U); }
  void append(const std::vector<std::uint8_t>& more) { bytes_.insert(bytes_.end(), more.begin(), more.end()); }
  std::vector<std::uint8_t>& bytes() { return bytes_; }

 private:
  std::vector<std::uint8_t> bytes_;
};

int bits_per_pixel(IcoColours colours) {
  switch (colours) {
    case IcoColours::two: return 1;
    case IcoColours::sixteen: return 4;
    case IcoColours::true_colour: return 32;
  }
  return 32;
}

std::span<const std::uint32_t> palette_of(IcoColours colours) {
  if (colours == IcoColours::two) return two_colour_palette;
  if (colours == IcoColours::sixteen) return sixteen_colour_palette;
  return {};
}

bool transparent(std::uint32_t argb) { return (argb >> 24U) < 128; }

// Rows of a bitmap are padded to whole 32-bit words.
std::size_t row_bytes(int size, int bits) { return static_cast<std::size_t>((size * bits + 31) / 32 * 4); }

// A device-independent bitmap as icons hold it: the header (whose height counts the colour
// rows and the mask rows together), the palette, the colour rows, then the 1-bit mask in which
// a set bit leaves the screen showing through. Rows run from the bottom up.
std::vector<std::uint8_t> bitmap_image(const IcoImage& image, const std::vector<std::uint32_t>& argb) {
  const int size = image.size;
  const int bits = bits_per_pixel(image.colours);
  const std::span<const std::uint32_t> palette = palette_of(image.colours);
  const std::vector<std::uint8_t> indices = palette.empty() ? std::vector<std::uint8_t>{} : palette_indices(argb, palette);
  const std::size_t colour_row = row_bytes(size, bits);
  const std::size_t mask_row = row_bytes(size, 1);

  Bytes out;
  out.u32(40);
  out.u32(static_cast<std::uint32_t>(size));
  out.u32(static_cast<std::uint32_t>(2 * size));
  out.u16(1);
  out.u16(static_cast<std::uint32_t>(bits));
  out.u32(0);  // no compression
  out.u32(static_cast<std::uint32_t>((colour_row + mask_row) * static_cast<std::size_t>(size)));
  out.u32(0), out.u32(0), out.u32(0), out.u32(0);
  for (const std::uint32_t colour : palette) out.u32(colour);  // blue, green, red, unused

  std::vector<std::uint8_t> colours(colour_row * static_cast<std::size_t>(size));
  std::vector<std::uint8_t> mask(mask_row * static_cast<std::size_t>(size));
  for (int y = 0; y < size; ++y) {
    const std::size_t row = static_cast<std::size_t>(size - 1 - y);
    for (int x = 0; x < size; ++x) {
      const std::size_t at = static_cast<std::size_t>(y * size + x);
      const std::uint32_t pixel = argb[at];
      const bool clear = transparent(pixel);
      if (clear) mask[row * mask_row + static_cast<std::size_t>(x / 8)] |= static_cast<std::uint8_t>(0x80U >> (x % 8));
      std::uint8_t* line = colours.data() + row * colour_row;
      if (bits == 32) {
        // Straight alpha, which Windows blends with; the mask serves where alpha is not used.
        for (int shift = 0; shift < 32; shift += 8) line[x * 4 + shift / 8] = static_cast<std::uint8_t>(pixel >> shift);
      } else if (!clear) {
        // A transparent pixel keeps colour 0, black, so the mask alone decides what shows.
        const std::uint8_t index = indices[at];
        const int per_byte = 8 / bits;
        const int shift = (per_byte - 1 - x % per_byte) * bits;
        line[x / per_byte] |= static_cast<std::uint8_t>(index << shift);
      }
    }
  }
  out.append(colours);
  out.append(mask);
  return std::move(out.bytes());
}

}  // namespace

std::vector<std::uint8_t> ico_file(std::span<const IcoImage> images) {
  std::vector<std::vector<std::uint8_t>> data;
  for (const IcoImage& image : images) {
    if (image.size < 1 || image.size > 256) throw std::invalid_argument("an icon image is 1 to 256 pixels square");
    const std::vector<std::uint32_t> argb = icon_pixels(image.size);
    // Explorer reads its largest icon as PNG; as a bitmap it would take a quarter of a megabyte.
    const bool png = image.size == 256;
    if (png && image.colours != IcoColours::true_colour) throw std::invalid_argument("a 256 px icon image has true colour");
    data.push_back(png ? png_bytes(image.size, argb) : bitmap_image(image, argb));
  }

  Bytes out;
  out.u16(0);  // reserved
  out.u16(1);  // an icon, not a cursor
  out.u16(static_cast<std::uint32_t>(images.size()));
  std::size_t offset = 6 + 16 * images.size();
  for (std::size_t i = 0; i < images.size(); ++i) {
    const IcoImage& image = images[i];
    out.u8(static_cast<std::uint32_t>(image.size % 256));  // 0 stands for 256
    out.u8(static_cast<std::uint32_t>(image.size % 256));
    out.u8(static_cast<std::uint32_t>(palette_of(image.colours).size()));  // 0 for no palette
    out.u8(0);
    out.u16(1);  // planes
    out.u16(static_cast<std::uint32_t>(bits_per_pixel(image.colours)));
    out.u32(static_cast<std::uint32_t>(data[i].size()));
    out.u32(static_cast<std::uint32_t>(offset));
    offset += data[i].size();
  }
  for (const auto& image : data) out.append(image);
  return std::move(out.bytes());
}

}  // namespace vemba_icon
