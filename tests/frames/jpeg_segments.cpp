/*
 * Walks a JPEG file marker by marker from SOI through the SOS segment, then scans the
 * entropy-coded data up to EOI, filling a JpegStructure. The first structural fault stops the walk
 * and returns what was parsed so far, with a fault text that gives the byte offset.
 */
#include "tests/frames/jpeg_segments.h"

namespace {

constexpr std::uint8_t kStartOfImage = 0xD8;
constexpr std::uint8_t kEndOfImage = 0xD9;
constexpr std::uint8_t kStartOfScan = 0xDA;

}  // namespace

JpegStructure parse_jpeg(const std::vector<std::uint8_t>& file) {
  JpegStructure result;
  std::size_t at = 0;
  // fail reports the current value of at, so it is called before at moves past the bad spot.
  auto fail = [&](const std::string& why) {
    result.fault = why + " at byte " + std::to_string(at);
    return result;
  };

  if (file.size() < 2 || file[0] != 0xFF || file[1] != kStartOfImage) return fail("no SOI");
  result.segments.push_back({kStartOfImage, {}});
  at = 2;

  for (;;) {
    if (at + 4 > file.size()) return fail("file ends inside the headers");
    if (file[at] != 0xFF) return fail("expected a marker");
    const std::uint8_t marker = file[at + 1];
    // The big-endian length counts its own two bytes, so a segment spans 2 + length bytes from its
    // 0xFF. For example, length 6 at byte 2 puts the next marker at byte 10.
    const std::size_t length = (std::size_t{file[at + 2]} << 8) | file[at + 3];
    if (length < 2 || at + 2 + length > file.size()) return fail("segment runs past the file");
    result.segments.push_back(
        {marker, std::vector<std::uint8_t>(file.begin() + static_cast<long>(at + 4),
                                           file.begin() + static_cast<long>(at + 2 + length))});
    at += 2 + length;
    if (marker == kStartOfScan) break;
  }

  // Entropy-coded data: 0xFF is followed by a stuffed 0x00 inside the data; anything else
  // is a marker. Only EOI may end the data.
  const std::size_t scan_start = at;
  while (at + 1 < file.size()) {
    if (file[at] == 0xFF && file[at + 1] != 0x00) {
      if (file[at + 1] == kEndOfImage) break;
      result.markers_in_scan.push_back(file[at + 1]);
      at += 2;
      continue;
    }
    // A stuffed 0xFF 0x00 pair is stepped over as one coded byte.
    at += (file[at] == 0xFF) ? 2 : 1;
  }
  if (at + 1 >= file.size()) return fail("no EOI after the scan");
  result.entropy_coded_bytes = at - scan_start;
  result.segments.push_back({kEndOfImage, {}});
  result.bytes_after_eoi = file.size() - (at + 2);
  return result;
}
