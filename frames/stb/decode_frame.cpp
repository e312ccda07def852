#include "frames/decode_frame.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <utility>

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
// stb_image's own allocations, so that it can decode a picture straight into the memory lent to
// it (stb_allocate).
namespace {
void* stb_allocate(std::size_t size);
void stb_free(void* memory);
}  // namespace
#define STBI_MALLOC(size) stb_allocate(size)
#define STBI_REALLOC(memory, size) std::realloc(memory, size)
#define STBI_FREE(memory) stb_free(memory)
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

// The memory of the picture being decoded on this thread, lent to stb_image when its rows lie
// back to back as stb_image's own do: stb_image then decodes straight into it, where it would
// otherwise decode into a picture of its own and have it copied. In a browser, whose
// WebAssembly memory never gives back what it once held, that second picture would stay taken
// for good.
struct Lent {
  std::uint8_t* memory = nullptr;
  std::size_t bytes = 0;
  bool taken = false;
};
thread_local Lent lent;

void* stb_allocate(std::size_t size) {
  // Its picture is its only allocation of four bytes a pixel for every pixel, asked for with one
  // byte to spare, which decoding a JPEG never writes (each row is written whole, and no more).
  if (lent.memory != nullptr && !lent.taken && size == lent.bytes + 1) {
    lent.taken = true;
    return lent.memory;
  }
  return std::malloc(size);
}

void stb_free(void* memory) {
  // The lent memory is not stb_image's to free, even where it gives up on the picture.
  if (memory != nullptr && memory == static_cast<void*>(lent.memory)) return;
  std::free(memory);
}

// Lends pixels' memory to stb_image for one decoding, where its rows lie back to back.
class LentPixels {
 public:
  explicit LentPixels(const PixelBuffer& pixels) {
    if (pixels.pitch != pixels.width * PixelBuffer::kBytesPerPixel) return;
    lent = {pixels.data, static_cast<std::size_t>(pixels.pitch) * static_cast<std::size_t>(pixels.height), false};
  }
  ~LentPixels() { lent = {}; }
  LentPixels(const LentPixels&) = delete;
  LentPixels& operator=(const LentPixels&) = delete;
};

struct StbFree {
  std::uint8_t* lent;
  void operator()(stbi_uc* pixels) const {
    if (pixels != lent) stbi_image_free(pixels);
  }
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
  std::unique_ptr<stbi_uc, StbFree> rgbx(nullptr, StbFree{pixels.data});
  {
    const LentPixels lent(pixels);
    rgbx.reset(stbi_load_from_memory(jpeg.data(), static_cast<int>(jpeg.size()), &width, &height, &components, 4));
  }
  if (!rgbx) refuse(frame_name, stbi_failure_reason());
  refuse_unless_frame_size(frame_name, width, height);
  // Red, green, blue and opaque alpha as stb gives them: the browser's frame memory holds them
  // so. Elsewhere it holds blue, green, red and an unused byte.
  for (int y = 0; y < height; ++y) {
    std::uint8_t* row = pixels.data + static_cast<std::ptrdiff_t>(y) * pixels.pitch;
    if (rgbx.get() != pixels.data) {
      std::memcpy(row, rgbx.get() + static_cast<std::ptrdiff_t>(y) * width * 4, static_cast<std::size_t>(width) * 4);
    }
    if constexpr (PixelBuffer::kOrder == PixelBuffer::Order::kBgrx) {
      for (std::uint8_t* pixel = row; pixel < row + static_cast<std::ptrdiff_t>(width) * 4; pixel += 4) {
        std::swap(pixel[0], pixel[2]);
        pixel[3] = 0;
      }
    }
  }
}
