#include "frames/decode_frame.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "errors/fatal_error.h"
#include "frames/frame_size.h"

// stb_image's baseline JPEG decoder alone, compiled into the browser build: it works out the
// same colours as libjpeg-turbo (within a level, from rounding), in the program's own memory.
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STBI_NO_HDR
// The plain C code everywhere, so that the natively built test of this decoder decodes as the
// browser does (WebAssembly has no SSE2).
#define STBI_NO_SIMD
#define STBI_ASSERT(x) ((void)0)
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#endif
#include <stb_image.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace {

struct StbFree {
  void operator()(stbi_uc* pixels) const { stbi_image_free(pixels); }
};

[[noreturn]] void refuse(std::string_view frame_name, const std::string& reason) {
  throw FatalError(std::string(frame_name) + ": the embedded picture cannot be decoded: " + reason);
}

// stb_image decodes a cut-off file without a word, filling the rest with grey: a whole file
// ends with the end-of-image marker.
bool ends_whole(std::span<const std::uint8_t> jpeg) {
  return jpeg.size() >= 4 && jpeg[jpeg.size() - 2] == 0xFF && jpeg[jpeg.size() - 1] == 0xD9;
}

}  // namespace

void decode_frame(std::string_view frame_name, std::span<const std::uint8_t> jpeg, PixelBuffer& pixels) {
  if (pixels.width != kFrameWidth || pixels.height != kFrameHeight || pixels.pitch < kFrameWidth * PixelBuffer::kBytesPerPixel) {
    throw std::invalid_argument("decode_frame needs a 1024 x 768 pixel buffer");
  }
  if (jpeg.empty()) refuse(frame_name, "the file is empty");
  if (!ends_whole(jpeg)) refuse(frame_name, "the file is cut off before its end-of-image marker");

  int width = 0, height = 0, components = 0;
  const std::unique_ptr<stbi_uc, StbFree> rgb(
      stbi_load_from_memory(jpeg.data(), static_cast<int>(jpeg.size()), &width, &height, &components, 3));
  if (!rgb) refuse(frame_name, stbi_failure_reason());
  if (width != kFrameWidth || height != kFrameHeight) {
    refuse(frame_name, "it is " + std::to_string(width) + " x " + std::to_string(height) + " pixels, not 1024 x 768");
  }
  // Red, green, blue as stb gives them; blue, green, red and an unused byte as the frame memory
  // holds them.
  for (int y = 0; y < height; ++y) {
    const stbi_uc* from = rgb.get() + static_cast<std::ptrdiff_t>(y) * width * 3;
    std::uint8_t* to = pixels.data + static_cast<std::ptrdiff_t>(y) * pixels.pitch;
    for (int x = 0; x < width; ++x, from += 3, to += 4) {
      to[0] = from[2];
      to[1] = from[1];
      to[2] = from[0];
      to[3] = 0;
    }
  }
}
