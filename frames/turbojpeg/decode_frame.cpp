#include "frames/decode_frame.h"

#include <turbojpeg.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "errors/fatal_error.h"
#include "frames/frame_size.h"

namespace {

struct DecompressorDeleter {
  void operator()(void* handle) const { tjDestroy(handle); }
};
using Decompressor = std::unique_ptr<void, DecompressorDeleter>;

[[noreturn]] void refuse(std::string_view frame_name, const std::string& reason) {
  throw FatalError(std::string(frame_name) + ": the embedded picture cannot be decoded: " + reason);
}

}  // namespace

void decode_frame(std::string_view frame_name, std::span<const std::uint8_t> jpeg, PixelBuffer& pixels) {
  if (pixels.width != kFrameWidth || pixels.height != kFrameHeight || pixels.pitch < kFrameWidth * PixelBuffer::kBytesPerPixel) {
    throw std::invalid_argument("decode_frame needs a 1024 x 768 pixel buffer");
  }
  Decompressor decompressor(tjInitDecompress());
  if (!decompressor) refuse(frame_name, tjGetErrorStr2(nullptr));
  if (jpeg.empty()) refuse(frame_name, "the file is empty");

  int width = 0, height = 0, subsampling = 0, colorspace = 0;
  if (tjDecompressHeader3(decompressor.get(), jpeg.data(), static_cast<unsigned long>(jpeg.size()), &width, &height,
                          &subsampling, &colorspace) != 0) {
    refuse(frame_name, tjGetErrorStr2(decompressor.get()));
  }
  if (width != kFrameWidth || height != kFrameHeight) {
    refuse(frame_name, "it is " + std::to_string(width) + " x " + std::to_string(height) + " pixels, not 1024 x 768");
  }
  // A warning (a truncated file, say) still leaves a picture, but not the one that was meant:
  // stop at the first one rather than show a half-grey frame.
  if (tjDecompress2(decompressor.get(), jpeg.data(), static_cast<unsigned long>(jpeg.size()), pixels.data, width,
                    pixels.pitch, height, TJPF_BGRX, TJFLAG_STOPONWARNING) != 0) {
    refuse(frame_name, tjGetErrorStr2(decompressor.get()));
  }
}
