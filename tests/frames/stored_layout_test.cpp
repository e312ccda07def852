// Every stored frame is laid out exactly as the program's pictures are meant to be: the
// segments in their order and nothing else, and every table's contents.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "frames/frame_count.h"
#include "tests/frames/annex_k_tables.h"
#include "tests/frames/frame_files.h"
#include "tests/frames/jpeg_segments.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::uint8_t SOI = 0xD8, APP0 = 0xE0, DQT = 0xDB, SOF0 = 0xC0, DHT = 0xC4, SOS = 0xDA,
                       EOI = 0xD9;

Bytes dqt_payload(int table, const std::array<int, 64>& natural) {
  Bytes payload = annex_k::quality75_zigzag(natural);
  payload.insert(payload.begin(), static_cast<std::uint8_t>(table));  // 8-bit precision, table id
  return payload;
}

Bytes dht_payload(int table_class, int table, const annex_k::HuffmanTable& huffman) {
  Bytes payload(huffman.counts.begin(), huffman.counts.end());
  payload.insert(payload.begin(), static_cast<std::uint8_t>(table_class << 4 | table));
  payload.insert(payload.end(), huffman.values.begin(), huffman.values.end());
  return payload;
}

// The whole header, segment by segment, as each file must carry it.
std::vector<JpegSegment> expected_segments() {
  return {
      {SOI, {}},
      // "JFIF\0", version 1.01, dots per inch, 96 x 96, no thumbnail
      {APP0, {'J', 'F', 'I', 'F', 0, 1, 1, 1, 0, 96, 0, 96, 0, 0}},
      {DQT, dqt_payload(0, annex_k::kLuminanceQuantisation)},
      {DQT, dqt_payload(1, annex_k::kChrominanceQuantisation)},
      // 8-bit samples, 768 lines, 1024 per line, 3 components:
      // 1 sampled 2x2 with table 0, 2 and 3 sampled 1x1 with table 1
      {SOF0, {8, 0x03, 0x00, 0x04, 0x00, 3, 1, 0x22, 0, 2, 0x11, 1, 3, 0x11, 1}},
      {DHT, dht_payload(0, 0, annex_k::kDcLuminance)},
      {DHT, dht_payload(1, 0, annex_k::kAcLuminance)},
      {DHT, dht_payload(0, 1, annex_k::kDcChrominance)},
      {DHT, dht_payload(1, 1, annex_k::kAcChrominance)},
      // one interleaved scan: component 1 with DC/AC tables 0, 2 and 3 with tables 1;
      // spectral selection 0..63, no successive approximation
      {SOS, {3, 1, 0x00, 2, 0x11, 3, 0x11, 0, 63, 0}},
      {EOI, {}},
  };
}

class StoredLayout : public testing::TestWithParam<int> {};

TEST_P(StoredLayout, IsExactlyTheBaselineJfifLayoutWithAnnexKTables) {
  const JpegStructure file = parse_jpeg(read_file(frame_path(GetParam())));
  ASSERT_EQ(file.fault, "");

  const std::vector<JpegSegment> expected = expected_segments();
  ASSERT_EQ(file.segments.size(), expected.size()) << "a segment is missing or extra";
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE("segment " + std::to_string(i));
    EXPECT_EQ(file.segments[i].marker, expected[i].marker);
    EXPECT_EQ(file.segments[i].payload, expected[i].payload);
  }
  EXPECT_GT(file.entropy_coded_bytes, 0u);
  EXPECT_TRUE(file.markers_in_scan.empty()) << "restart or other markers inside the scan";
  EXPECT_EQ(file.bytes_after_eoi, 0u);
}

INSTANTIATE_TEST_SUITE_P(EveryFrame, StoredLayout, testing::Range(1, kFrameCount + 1),
                         [](const testing::TestParamInfo<int>& info) {
                           return "Image" + std::to_string(info.param);
                         });

}  // namespace
