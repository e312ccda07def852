#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A JPEG file cut at its markers: every marker segment with its payload, and what follows
// the scan header up to the end marker. Parsing stops at the first structural fault and
// reports it, so a test can show where a file goes wrong.
struct JpegSegment {
  std::uint8_t marker = 0;               // the byte after 0xFF, e.g. 0xD8 for SOI
  std::vector<std::uint8_t> payload;     // the bytes after the length field (empty for SOI/EOI)
};

struct JpegStructure {
  std::vector<JpegSegment> segments;     // in file order, SOI through EOI
  std::size_t entropy_coded_bytes = 0;   // between SOS and EOI
  std::vector<std::uint8_t> markers_in_scan;  // any marker met inside the entropy-coded data
  std::size_t bytes_after_eoi = 0;
  std::string fault;                     // empty when the file could be walked to its end
};

JpegStructure parse_jpeg(const std::vector<std::uint8_t>& file);
