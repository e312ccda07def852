#include "frames/decode_frame.h"

#include <turbojpeg.h>

#include <memory>

#include "frames/decode_checks.h"

namespace {

struct DecompressorDeleter {
  void operator()(void* handle) const { tjDestroy(handle); }
};
using Decompressor = std::unique_ptr<void, DecompressorDeleter>;

}  // namespace

void decode_frame(std::string_view frame_name, std::span<const std::uint8_t> jpeg, PixelBuffer& pixels) {
  check_frame_buffer(pixels);
  Decompressor decompressor(tjInitDecompress());
  if (!decompressor) refuse(frame_name, tjGetErrorStr2(nullptr));
  refuse_if_empty(frame_name, jpeg);

  int width = 0, height = 0, subsampling = 0, colorspace = 0;
  if (tjDecompressHeader3(decompressor.get(), jpeg.data(), static_cast<unsigned long>(jpeg.size()), &width, &height,
                          &subsampling, &colorspace) != 0) {
    refuse(frame_name, tjGetErrorStr2(decompressor.get()));
  }
  refuse_unless_frame_size(frame_name, width, height);
  // A warning (a truncated file, say) still leaves a picture, but not the one that was meant:
  // stop at the first one rather than show a half-grey frame.
  if (tjDecompress2(decompressor.get(), jpeg.data(), static_cast<unsigned long>(jpeg.size()), pixels.data, width,
                    pixels.pitch, height, TJPF_BGRX, TJFLAG_STOPONWARNING) != 0) {
    refuse(frame_name, tjGetErrorStr2(decompressor.get()));
  }
}
