// The checks of an embedded file that can be made without decoding it, made before it is handed
// to a decoder that cannot be asked first (a browser's).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "errors/fatal_error.h"
#include "frames/decode_checks.h"
#include "tests/frames/frame_bytes.h"

namespace {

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

// What can be told without decoding is refused before the window's decoder sees the file, with
// an error naming the frame; a sound file passes.
TEST(UndecodedFrame, RefusesBrokenFilesNamingTheFrame) {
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
