// The pictures as the Windows program decodes them (Windows' imaging component, under Wine),
// against the same files decoded by libjpeg-turbo as the Linux program does. Two baseline JPEG
// decoders may work out the colours a little differently, mostly at the edges of the 8 x 8
// blocks where the colour detail is upsampled; a picture swapped, shifted or damaged would
// differ everywhere.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

#include "tests/frames/decoder_difference.h"

namespace {

std::vector<unsigned char> read_bytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A folder of its own for the raw pictures, removed afterwards.
struct ScratchFolder {
  std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("vemba-wic-frames-" + std::to_string(::getpid()));
  ScratchFolder() { std::filesystem::create_directories(path); }
  ~ScratchFolder() { std::filesystem::remove_all(path); }
};

}  // namespace

TEST(WindowsDecoder, StaysCloseToLibjpegTurbo) {
  const ScratchFolder scratch;
  const std::string command = std::string("'") + IN_WINE_PREFIX + "' '" + WINE_PREFIXES + "' '" + WINE_RUN + "' '" +
                              FRAMES_DUMP + "' 'Z:" + scratch.path.string() + "'";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;

  ChannelDifference all;
  for (int K = 1; K <= 24; ++K) {
    const std::string name = "Image" + std::to_string(K);
    const std::vector<unsigned char> windows = read_bytes(scratch.path / (name + ".bgrx"));
    const std::vector<unsigned char> jpeg = read_bytes(std::filesystem::path(FRAMES_DIR) / (name + ".jpg"));
    const std::vector<unsigned char> linux_ = turbojpeg_bgrx(jpeg);
    ASSERT_EQ(windows.size(), 1024U * 768 * 4) << name;
    ASSERT_EQ(linux_.size(), windows.size()) << name;
    const ChannelDifference frame = channel_difference(linux_, windows);
    EXPECT_LT(frame.total / frame.channels, 0.25) << name << ": mean difference per channel value";
    EXPECT_LT(static_cast<double>(frame.beyond_three) / frame.channels, 0.01)
        << name << ": share of channel values off by more than 3";
    all += frame;
  }
  std::cout << std::fixed << std::setprecision(4) << "WIC against libjpeg-turbo over the 24 frames: " << all.differing << " of "
            << all.channels << " channel values differ (" << 100.0 * all.differing / all.channels << " %), " << all.beyond_three
            << " by more than 3 (" << 100.0 * all.beyond_three / all.channels << " %), by at most " << all.most
            << " (blue " << all.most_by_channel[0] << ", green " << all.most_by_channel[1] << ", red " << all.most_by_channel[2]
            << "); " << all.differing_pixels << " of " << all.channels / 3 << " pixels differ; mean difference "
            << all.total / all.channels << std::endl;
  RecordProperty("differing_channel_values", std::to_string(all.differing));
  RecordProperty("largest_difference", std::to_string(all.most));
  RecordProperty("differing_pixels", std::to_string(all.differing_pixels));
}
