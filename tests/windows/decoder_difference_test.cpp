// The pictures as the Windows program decodes them (Windows' imaging component, under Wine),
// against the same files decoded by libjpeg-turbo as the Linux program does. Two baseline JPEG
// decoders may work out the colours a little differently, mostly at the edges of the 8 x 8
// blocks where the colour detail is upsampled; a picture swapped, shifted or damaged would
// differ everywhere.
#include <gtest/gtest.h>
#include <turbojpeg.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

std::vector<unsigned char> read_bytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<unsigned char> turbojpeg_bgrx(const std::filesystem::path& jpeg_file) {
  const std::vector<unsigned char> jpeg = read_bytes(jpeg_file);
  std::vector<unsigned char> pixels(1024 * 768 * 4);
  tjhandle decompressor = tjInitDecompress();
  const int status = tjDecompress2(decompressor, jpeg.data(), jpeg.size(), pixels.data(), 1024, 1024 * 4, 768, TJPF_BGRX, 0);
  tjDestroy(decompressor);
  if (status != 0) pixels.clear();
  return pixels;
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

  long long differing = 0, beyond_three = 0, channels = 0, differing_pixels = 0;
  int most = 0;
  int most_by_channel[3] = {0, 0, 0};  // blue, green, red
  double total = 0;
  for (int K = 1; K <= 24; ++K) {
    const std::string name = "Image" + std::to_string(K);
    const std::vector<unsigned char> windows = read_bytes(scratch.path / (name + ".bgrx"));
    const std::vector<unsigned char> linux_ = turbojpeg_bgrx(std::filesystem::path(FRAMES_DIR) / (name + ".jpg"));
    ASSERT_EQ(windows.size(), 1024U * 768 * 4) << name;
    ASSERT_EQ(linux_.size(), windows.size()) << name;
    long long frame_beyond_three = 0;
    double frame_total = 0;
    for (std::size_t i = 0; i < windows.size(); ++i) {
      if (i % 4 == 3) continue;  // the unused byte
      const int difference = std::abs(windows[i] - linux_[i]);
      if (i % 4 == 0) {
        differing_pixels += windows[i] != linux_[i] || windows[i + 1] != linux_[i + 1] || windows[i + 2] != linux_[i + 2];
      }
      most_by_channel[i % 4] = std::max(most_by_channel[i % 4], difference);
      most = std::max(most, difference);
      differing += difference != 0;
      frame_beyond_three += difference > 3;
      frame_total += difference;
    }
    const double frame_channels = 1024.0 * 768 * 3;
    EXPECT_LT(frame_total / frame_channels, 0.25) << name << ": mean difference per channel value";
    EXPECT_LT(frame_beyond_three / frame_channels, 0.01) << name << ": share of channel values off by more than 3";
    beyond_three += frame_beyond_three;
    total += frame_total;
    channels += static_cast<long long>(frame_channels);
  }
  std::cout << std::fixed << std::setprecision(4) << "WIC against libjpeg-turbo over the 24 frames: " << differing << " of "
            << channels << " channel values differ (" << 100.0 * differing / channels << " %), " << beyond_three
            << " by more than 3 (" << 100.0 * beyond_three / channels << " %), by at most " << most
            << " (blue " << most_by_channel[0] << ", green " << most_by_channel[1] << ", red " << most_by_channel[2]
            << "); " << differing_pixels << " of " << channels / 3 << " pixels differ; mean difference "
            << total / channels << std::endl;
  RecordProperty("differing_channel_values", std::to_string(differing));
  RecordProperty("largest_difference", std::to_string(most));
  RecordProperty("differing_pixels", std::to_string(differing_pixels));
}
