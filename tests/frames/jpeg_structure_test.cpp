/*
 * Checks jpeg_structure_fault and jpeg_frame_size against small hand-built byte strings rather
 * than real pictures. Each case joins shared pieces of a sound file (start, application segment,
 * scan header, coded data and end) with one piece of damage spliced in. It then compares the
 * answer with the expected fault text or size.
 */
#include "frames/jpeg_structure.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Concatenates the parts in order; an empty list gives an empty file.
Bytes join(std::initializer_list<Bytes> parts) {
  Bytes file;
  for (const Bytes& part : parts) file.insert(file.end(), part.begin(), part.end());
  return file;
}

// The parts of a small file with a sound marker structure (not a picture any decoder would
// draw): start of image, an application segment, a scan header, coded data holding a coded
// 0xFF and a restart marker, end of image.
const Bytes kStart{0xFF, 0xD8};
// Length 0x0006 counts the two length bytes plus the four letters, so the segment ends exactly
// where the next piece begins.
const Bytes kApplication{0xFF, 0xE0, 0x00, 0x06, 'J', 'F', 'I', 'F'};
const Bytes kScanHeader{0xFF, 0xDA, 0x00, 0x04, 0x01, 0x02};
// 0xFF 0x00 is a stuffed coded 0xFF and 0xFF 0xD3 is a restart marker; both must be accepted
// inside the coded data.
const Bytes kCodedData{0x12, 0x34, 0xFF, 0x00, 0x56, 0xFF, 0xD3, 0x78};
const Bytes kEnd{0xFF, 0xD9};

}  // namespace

// Damaged files, and what is wrong with each; an empty answer for a sound one.
TEST(JpegStructure, FaultOfEachDamagedFile) {
  // The expected texts must match the whole answer, so any rewording of jpeg_structure_fault's
  // messages has to be repeated here.
  const struct {
    const char* what;
    Bytes file;
    std::string fault;
  } cases[] = {
      {"a sound file", join({kStart, kApplication, kScanHeader, kCodedData, kEnd}), ""},
      {"fill bytes before a marker", join({kStart, {0xFF, 0xFF}, kApplication, kScanHeader, kCodedData, kEnd}), ""},
      {"a marker that stands alone", join({kStart, {0xFF, 0x01}, kApplication, kScanHeader, kCodedData, kEnd}), ""},
      {"no bytes at all", {}, "it does not start as a JPEG file"},
      {"another marker first", join({{0xFF, 0xE0}, kApplication, kScanHeader, kCodedData, kEnd}),
       "it does not start as a JPEG file"},
      {"cut off after a segment", join({kStart, kApplication}), "it ends before its end-of-image marker"},
      {"cut off in fill bytes", join({kStart, {0xFF, 0xFF}}), "it ends before its end-of-image marker"},
      {"cut off in a segment's length", join({kStart, {0xFF, 0xE0, 0x00}}), "it ends inside a segment"},
      {"cut off in its coded data", join({kStart, kApplication, kScanHeader, kCodedData}), "it ends inside its coded data"},
      {"a segment longer than the file", join({kStart, {0xFF, 0xE0, 0x01, 0x00, 'J'}, kEnd}),
       "a segment runs past the end of the file"},
      {"a segment shorter than its own length", join({kStart, {0xFF, 0xE0, 0x00, 0x01}, kEnd}),
       "a segment runs past the end of the file"},
      {"stray bytes between segments", join({kStart, kApplication, {0x00}, kScanHeader, kCodedData, kEnd}),
       "a segment is followed by stray bytes"},
      {"bytes after the end marker", join({kStart, kApplication, kScanHeader, kCodedData, kEnd, {0x00}}),
       "bytes follow its end-of-image marker"},
      {"a reserved marker between segments", join({kStart, kApplication, {0xFF, 0x02}, kScanHeader, kCodedData, kEnd}),
       "it holds a marker that no JPEG file holds"},
      {"a stray marker in the coded data", join({kStart, kApplication, kScanHeader, {0x12, 0xFF, 0x05, 0x34}, kEnd}),
       "it holds a marker that no JPEG file holds"},
  };
  // EXPECT keeps checking the later cases after one fails, and the message names the failing case.
  for (const auto& c : cases) EXPECT_EQ(jpeg_structure_fault(c.file), c.fault) << c.what;
}

// The size a file's frame header gives, whatever segments come before it; nothing without one.
TEST(JpegStructure, FrameSizeFromTheFrameHeader) {
  // Start of frame (baseline, 0xC0, or progressive, 0xC2): length, precision, height, width,
  // then one component.
  const auto frame_header = [](std::uint8_t code, int width, int height) {
    // Length 0x000B is 11: two length bytes, precision, two height bytes, two width bytes, a
    // component count and three bytes for one component. Height and width are big-endian, so 1024
    // becomes 0x04 0x00.
    return Bytes{0xFF, code, 0x00, 0x0B, 0x08, static_cast<std::uint8_t>(height >> 8), static_cast<std::uint8_t>(height),
                 static_cast<std::uint8_t>(width >> 8), static_cast<std::uint8_t>(width), 0x01, 0x01, 0x11, 0x00};
  };
  // The Huffman table marker 0xC4 lies among the start-of-frame codes but is no frame header, so
  // the size must come from the 0xC0 header that follows it.
  const Bytes huffman_table{0xFF, 0xC4, 0x00, 0x04, 0x00, 0x00};
  const struct {
    const char* what;
    Bytes file;
    std::optional<JpegFrameSize> size;
  } cases[] = {
      {"baseline", join({kStart, kApplication, frame_header(0xC0, 1024, 768), kScanHeader, kCodedData, kEnd}),
       JpegFrameSize{1024, 768}},
      {"progressive", join({kStart, frame_header(0xC2, 800, 600), kScanHeader, kCodedData, kEnd}), JpegFrameSize{800, 600}},
      {"after a Huffman table, whose marker is no frame's", join({kStart, huffman_table, frame_header(0xC0, 1024, 767), kEnd}),
       JpegFrameSize{1024, 767}},
      {"no frame header before the scan", join({kStart, kApplication, kScanHeader, kCodedData, frame_header(0xC0, 1, 1), kEnd}),
       std::nullopt},
      {"a frame header cut short", join({kStart, {0xFF, 0xC0, 0x00, 0x05, 0x08, 0x03}}), std::nullopt},
      {"nothing after the start", kStart, std::nullopt},
  };
  // ASSERT_EQ ends the whole test on a presence mismatch, so later cases go unchecked. The pair
  // comparison only runs when both the answer and the expectation hold a size.
  for (const auto& c : cases) {
    const std::optional<JpegFrameSize> size = jpeg_frame_size(c.file);
    ASSERT_EQ(size.has_value(), c.size.has_value()) << c.what;
    if (size) {
      EXPECT_EQ(std::pair(size->width, size->height), std::pair(c.size->width, c.size->height)) << c.what;
    }
  }
}
