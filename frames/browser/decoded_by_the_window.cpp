#include <stdexcept>
#include <string>

#include "frames/decode_frame.h"
#include "frames/frame_decoding.h"

// The browser's program carries the pictures and the page's worker decodes them with the
// browser's own image decoder, beside the program: they decode exactly as libjpeg-turbo does on
// Linux, and the pixels never take room in the program's WebAssembly memory, which would never
// give it back.
FrameDecoding frame_decoding() { return FrameDecoding::kByTheWindow; }

// Nothing asks for pixels where the window decodes (DecodedFrames).
void decode_frame(std::string_view frame_name, std::span<const std::uint8_t>, PixelBuffer&) {
  throw std::logic_error(std::string(frame_name) + ": the browser's program decodes no pictures itself");
}
