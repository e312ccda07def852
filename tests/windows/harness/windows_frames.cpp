/*
 * Runs the Windows decoding program once per test process under Wine, which writes 24 BGRX frame
 * files into a temporary folder named by the process id, and reads them back as RGB images cached
 * for the process. compare_interior_with_windows_frame then checks the visible interior of one
 * screen grab, offset by the window edge, against the cached frame with the given index.
 */
#include "tests/windows/harness/windows_frames.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/window/harness/window_layout.h"

namespace {

// Each file must hold exactly 1024 by 768 pixels of four bytes, 3,145,728 bytes; a missing or
// short file ends the reading, and any count but 24 throws, so callers never get a partial set.
std::vector<RgbImage> decode_with_windows() {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("vemba-windows-frames-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::string command = std::string("'") + VEMBA_WINE_RUN + "' '" + VEMBA_WINE_PREFIX_RECORD + "' '" +
                              VEMBA_WINDOWS_FRAMES_DUMP + "' 'Z:" + folder.string() + "'";
  // A nonzero status skips the reading loop entirely, leaving no frames, which throws below.
  const int status = std::system(command.c_str());
  std::vector<RgbImage> frames;
  for (int K = 1; status == 0 && K <= 24; ++K) {
    std::ifstream file(folder / ("Image" + std::to_string(K) + ".bgrx"), std::ios::binary);
    const std::vector<unsigned char> bgrx{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (bgrx.size() != 1024u * 768 * 4) break;
    RgbImage image(1024, 768);
    for (std::size_t pixel = 0; pixel < 1024u * 768; ++pixel) {
      // File bytes come as blue, green, red, unused; for pixel 1 the red is bgrx[6] and goes to
      // bytes[3].
      image.bytes[pixel * 3] = bgrx[pixel * 4 + 2];
      image.bytes[pixel * 3 + 1] = bgrx[pixel * 4 + 1];
      image.bytes[pixel * 3 + 2] = bgrx[pixel * 4];
    }
    frames.push_back(std::move(image));
  }
  // Removed before the count is checked, so a failed decoding leaves no folder behind.
  std::filesystem::remove_all(folder);
  if (frames.size() != 24) throw std::runtime_error("the Windows program's decoding could not be had: " + command);
  return frames;
}

}  // namespace

const RgbImage& windows_frame(int index) {
  // Decoded on the first call only; if the decoding throws, the static stays uninitialised and the
  // next call tries again.
  static const std::vector<RgbImage> frames = decode_with_windows();
  // Throws std::out_of_range outside 0..23; a negative index becomes a huge size_t and throws too.
  return frames.at(static_cast<std::size_t>(index));
}

WindowsInteriorComparison compare_interior_with_windows_frame(const RgbImage& client_area, int index) {
  using namespace window_layout;
  const RgbImage& frame = windows_frame(index);
  WindowsInteriorComparison result;
  for (int row = 0; row < kVisibleFrameRows; ++row) {
    for (int column = 0; column < kVisibleFrameColumns; ++column) {
      if (client_area.at(column + kEdge, row + kEdge) == frame.at(column, row)) continue;
      // The post-increment tests the old count, so only the first differing pixel is recorded.
      if (result.differing_pixels++ == 0) result.first_column = column, result.first_row = row;
    }
  }
  return result;
}
