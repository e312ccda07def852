#include "frames/jpeg_structure.h"

#include <cstddef>

namespace {

constexpr std::uint8_t kMarker = 0xFF;
constexpr std::uint8_t kStartOfImage = 0xD8;
constexpr std::uint8_t kEndOfImage = 0xD9;
constexpr std::uint8_t kStartOfScan = 0xDA;

bool restart(std::uint8_t code) { return code >= 0xD0 && code <= 0xD7; }

// Markers that stand alone, without a length and a segment after them.
bool standalone(std::uint8_t code) { return code == 0x01 || restart(code); }

// Start of frame: 0xC0 to 0xCF, but for the Huffman and arithmetic coding tables (0xC4, 0xCC)
// and the reserved 0xC8.
bool start_of_frame(std::uint8_t code) { return code >= 0xC0 && code <= 0xCF && code != 0xC4 && code != 0xC8 && code != 0xCC; }

// 0x02 to 0xBF are reserved and never appear in a file; 0x00 only stands for a coded 0xFF.
bool known(std::uint8_t code) { return code >= 0xC0 || code == 0x01; }

}  // namespace

std::string jpeg_structure_fault(std::span<const std::uint8_t> jpeg) {
  const std::size_t size = jpeg.size();
  if (size < 4 || jpeg[0] != kMarker || jpeg[1] != kStartOfImage) return "it does not start as a JPEG file";
  std::size_t at = 2;
  for (;;) {
    if (at >= size) return "it ends before its end-of-image marker";
    if (jpeg[at] != kMarker) return "a segment is followed by stray bytes";
    while (at < size && jpeg[at] == kMarker) ++at;  // fill bytes may come before any marker
    if (at >= size) return "it ends before its end-of-image marker";
    const std::uint8_t code = jpeg[at++];
    if (code == kEndOfImage) return at == size ? std::string() : "bytes follow its end-of-image marker";
    if (!known(code)) return "it holds a marker that no JPEG file holds";
    if (standalone(code)) continue;

    if (at + 2 > size) return "it ends inside a segment";
    const std::size_t length = static_cast<std::size_t>(jpeg[at]) << 8 | jpeg[at + 1];
    if (length < 2 || at + length > size) return "a segment runs past the end of the file";
    at += length;
    if (code != kStartOfScan) continue;

    // The coded data of the scan: a 0xFF in it is followed by 0x00 (a coded 0xFF), by a
    // restart marker, or by more 0xFF; anything else is the marker that ends the data.
    for (;;) {
      if (at + 1 >= size) return "it ends inside its coded data";
      if (jpeg[at] != kMarker) {
        ++at;
        continue;
      }
      const std::uint8_t next = jpeg[at + 1];
      if (next == 0x00 || restart(next)) {
        at += 2;
      } else if (next == kMarker) {
        ++at;
      } else {
        break;
      }
    }
  }
}

std::optional<JpegFrameSize> jpeg_frame_size(std::span<const std::uint8_t> jpeg) {
  const std::size_t size = jpeg.size();
  std::size_t at = 2;  // after the start-of-image marker
  while (at + 4 <= size && jpeg[at] == kMarker) {
    while (at < size && jpeg[at] == kMarker) ++at;
    if (at + 2 >= size) break;
    const std::uint8_t code = jpeg[at++];
    if (standalone(code)) continue;
    if (code == kStartOfScan || code == kEndOfImage) break;
    const std::size_t length = static_cast<std::size_t>(jpeg[at]) << 8 | jpeg[at + 1];
    if (start_of_frame(code)) {
      // The length, the sample precision, then the height and the width.
      if (length < 7 || at + 7 > size) break;
      return JpegFrameSize{static_cast<long long>(jpeg[at + 5]) << 8 | jpeg[at + 6],
                           static_cast<long long>(jpeg[at + 3]) << 8 | jpeg[at + 4]};
    }
    at += length;
  }
  return std::nullopt;
}
