#include "frames/decode_frame.h"

#include <memory>
#include <string>

#include "frames/decode_checks.h"
#include "frames/frame_size.h"
#include "frames/jpeg_structure.h"

// stb_image's baseline JPEG decoder alone, compiled into the browser build: it works out the
// same colours as libjpeg-turbo (within a level, from rounding), in the program's own memory.
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STBI_NO_HDR
// In the browser, stb_image's SSE2 code (the inverse transform, the colour upsampling and the
// conversion of four-byte pixels), which the compiler maps onto WebAssembly's SIMD: it decodes in
// half the time. stb_image makes its SIMD code work out exactly the bytes its plain C code does,
// and the natively built tests keep the plain C code, so they check that the browser's pixels
// are the same.
#if defined(__EMSCRIPTEN__) && defined(__wasm_simd128__)
#include <emmintrin.h>
#define STBI_SSE2
#define stbi__sse2_available() 1
#else
#define STBI_NO_SIMD
#endif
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

}  // namespace

void decode_frame(std::string_view frame_name, std::span<const std::uint8_t> jpeg, PixelBuffer& pixels) {
  check_frame_buffer(pixels);
  refuse_if_empty(frame_name, jpeg);
  // stb_image decodes damaged or cut-off coded data without a word, filling in grey: such a
  // file is refused before it sees it.
  if (const std::string fault = jpeg_structure_fault(jpeg); !fault.empty()) refuse(frame_name, fault);

  // Four bytes a pixel, as only those have stb_image's SIMD colour conversion.
  int width = 0, height = 0, components = 0;
  const std::unique_ptr<stbi_uc, StbFree> rgbx(
      stbi_load_from_memory(jpeg.data(), static_cast<int>(jpeg.size()), &width, &height, &components, 4));
  if (!rgbx) refuse(frame_name, stbi_failure_reason());
  refuse_unless_frame_size(frame_name, width, height);
  // Red, green, blue and opaque alpha as stb gives them; blue, green, red and an unused byte as
  // the frame memory holds them.
  for (int y = 0; y < height; ++y) {
    const stbi_uc* from = rgbx.get() + static_cast<std::ptrdiff_t>(y) * width * 4;
    std::uint8_t* to = pixels.data + static_cast<std::ptrdiff_t>(y) * pixels.pitch;
    for (int x = 0; x < width; ++x, from += 4, to += 4) {
      to[0] = from[2];
      to[1] = from[1];
      to[2] = from[0];
      to[3] = 0;
    }
  }
}
