/*
 * Turns straight-alpha ARGB pixels into PNG bytes through libpng's simplified write API, and
 * optionally saves them to a file. png_bytes first repacks every pixel into R, G, B, A byte order,
 * then encodes in two passes. write_png only adds the file step on top of png_bytes.
 */
#include "icon/png_file.h"

#include <png.h>

#include <cstddef>
#include <fstream>
#include <stdexcept>
#include <string>

namespace vemba_icon {

std::vector<std::uint8_t> png_bytes(int size, const std::vector<std::uint32_t>& pixels) {
  // Byte order is spelled out rather than taken from memory, so the file is the same on any host.
  std::vector<png_byte> rgba;
  rgba.reserve(pixels.size() * 4);
  for (const std::uint32_t pixel : pixels) {
    rgba.push_back(static_cast<png_byte>(pixel >> 16U));
    rgba.push_back(static_cast<png_byte>(pixel >> 8U));
    rgba.push_back(static_cast<png_byte>(pixel));
    rgba.push_back(static_cast<png_byte>(pixel >> 24U));
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(size);
  image.height = static_cast<png_uint_32>(size);
  image.format = PNG_FORMAT_RGBA;
  // The first call tells the size, the second writes.
  png_alloc_size_t length = 0;
  std::vector<std::uint8_t> bytes;
  // A null buffer asks libpng only for the needed length. A row stride of 0 lets libpng derive it
  // from the width and RGBA format.
  if (png_image_write_to_memory(&image, nullptr, &length, 0, rgba.data(), 0, nullptr) != 0) {
    bytes.resize(length);
    if (png_image_write_to_memory(&image, bytes.data(), &length, 0, rgba.data(), 0, nullptr) != 0) {
      // The second call stores the length actually written, which can be smaller than the
      // estimate, so the vector is trimmed to it.
      bytes.resize(length);
      return bytes;
    }
  }
  // The message is copied out before png_image_free releases the image's state.
  const std::string reason = image.message;
  png_image_free(&image);
  throw std::runtime_error("cannot encode a PNG picture: " + reason);
}

void write_png(const std::filesystem::path& path, int size, const std::vector<std::uint32_t>& pixels) {
  const std::vector<std::uint8_t> bytes = png_bytes(size, pixels);
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // flush fails on the stream's error state, so this catches a file that could not be opened as
  // well as a failed write.
  if (!out.flush()) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace vemba_icon
