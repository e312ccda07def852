// The browser's way of loading the holders, built natively: the program decodes nothing, and
// hands the window each embedded file, checked, for the window's own decoder.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "errors/fatal_error.h"
#include "frames/decode_checks.h"
#include "frames/embedded_frames.h"
#include "frames/frame_count.h"
#include "frames/load_picture_holders.h"
#include "tests/frames/frame_bytes.h"

namespace {

// Hands out the order of making as each picture's handle, and remembers the files.
struct RecordingFileMaker : PictureMaker {
  Picture make_picture(const PixelBuffer&) override {
    ADD_FAILURE() << "pixels handed to a window that decodes";
    return Picture{};
  }
  Picture make_picture_from_file(std::string_view frame_name, std::span<const std::uint8_t> jpeg) override {
    names.emplace_back(frame_name);
    files.push_back(jpeg);
    return static_cast<Picture>(files.size() - 1);
  }
  std::vector<std::string> names;
  std::vector<std::span<const std::uint8_t>> files;
};

// The message of the FatalError that checking these bytes as frame_name throws; empty if none.
std::string fatal_message(const std::string& frame_name, const std::vector<std::uint8_t>& jpeg) {
  try {
    check_undecoded_frame(frame_name, jpeg);
  } catch (const FatalError& error) {
    return error.what();
  }
  return {};
}

}  // namespace

// Holder ImageK is made K-th from the K-th embedded file itself, in place; no pixels are held.
TEST(DecodedByTheWindow, HolderKIsMadeFromEmbeddedFileK) {
  DecodedFrames frames;
  frames.finish();
  RecordingFileMaker maker;
  const PictureHolders holders = load_picture_holders(frames, maker);
  ASSERT_EQ(maker.files.size(), static_cast<std::size_t>(kFrameCount));
  for (int K = 1; K <= kFrameCount; ++K) {
    const auto order = static_cast<std::size_t>(holders.Image(K));
    ASSERT_EQ(order, static_cast<std::size_t>(K - 1));
    EXPECT_EQ(maker.names[order], "Image" + std::to_string(K));
    EXPECT_EQ(maker.files[order].data(), embedded_frame(K).data()) << "Image" << K;
    EXPECT_EQ(maker.files[order].size(), embedded_frame(K).size()) << "Image" << K;
  }
  EXPECT_THROW(frames.pixels(1), std::logic_error);
}

// What can be told without decoding is refused before the window's decoder sees the file, with
// an error naming the frame; a sound file passes.
TEST(DecodedByTheWindow, RefusesBrokenFilesNamingTheFrame) {
  const std::vector<std::uint8_t> good = bytes_of(7);
  const std::vector<std::uint8_t> truncated(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2));
  std::vector<std::uint8_t> scrambled_scan = good;
  for (std::size_t i = scrambled_scan.size() / 3; i < scrambled_scan.size() - 2; i += 7) scrambled_scan[i] = 0xFF;

  const struct {
    const char* what;
    std::vector<std::uint8_t> jpeg;
    const char* reason;  // part of the message; empty for a file that passes
  } cases[] = {
      {"a sound file", good, ""},
      {"empty file", {}, "empty"},
      {"not a JPEG file", std::vector<std::uint8_t>(good.size(), 0x55), "does not start as a JPEG file"},
      {"cut off halfway", truncated, "ends inside its coded data"},
      {"corrupt coded data", scrambled_scan, "marker"},
      {"800 x 768 picture", with_header_size(good, 800, 768), "800 x 768"},
  };
  for (const auto& c : cases) {
    const std::string message = fatal_message("Image7", c.jpeg);
    if (*c.reason == '\0') {
      EXPECT_EQ(message, "") << c.what;
      continue;
    }
    EXPECT_EQ(message.rfind("Image7: ", 0), 0U) << c.what << ": \"" << message << '"';
    EXPECT_NE(message.find(c.reason), std::string::npos) << c.what << ": \"" << message << '"';
  }
}
