#pragma once

// Two decoders' colours for one 1024 x 768 picture, side by side: libjpeg-turbo's, the Linux
// program's, as the reference, and how far another decoder's differ from them.
#include <turbojpeg.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

// The picture decoded by libjpeg-turbo into blue, green, red and an unused byte per pixel; empty
// if it cannot be decoded.
inline std::vector<unsigned char> turbojpeg_bgrx(std::span<const std::uint8_t> jpeg) {
  std::vector<unsigned char> pixels(1024 * 768 * 4);
  tjhandle decompressor = tjInitDecompress();
  const int status = tjDecompress2(decompressor, jpeg.data(), jpeg.size(), pixels.data(), 1024, 1024 * 4, 768, TJPF_BGRX, 0);
  tjDestroy(decompressor);
  if (status != 0) pixels.clear();
  return pixels;
}

// How two pictures of the same size in that layout differ, over their colour channels.
struct ChannelDifference {
  long long channels = 0;          // colour channel values compared
  long long differing = 0;         // of them, those that differ at all
  long long beyond_one = 0;        // ... by more than 1
  long long beyond_three = 0;      // ... by more than 3
  long long differing_pixels = 0;  // pixels with any channel differing
  int most = 0;
  int most_by_channel[3] = {0, 0, 0};  // blue, green, red
  double total = 0;                    // the differences summed

  ChannelDifference& operator+=(const ChannelDifference& other) {
    channels += other.channels;
    differing += other.differing;
    beyond_one += other.beyond_one;
    beyond_three += other.beyond_three;
    differing_pixels += other.differing_pixels;
    most = std::max(most, other.most);
    for (int channel = 0; channel < 3; ++channel) {
      most_by_channel[channel] = std::max(most_by_channel[channel], other.most_by_channel[channel]);
    }
    total += other.total;
    return *this;
  }
};

inline ChannelDifference channel_difference(std::span<const unsigned char> reference, std::span<const unsigned char> other) {
  ChannelDifference difference;
  for (std::size_t pixel = 0; pixel + 3 < reference.size() && pixel + 3 < other.size(); pixel += 4) {
    bool pixel_differs = false;
    for (std::size_t channel = 0; channel < 3; ++channel) {  // the fourth byte is unused
      const int by = std::abs(reference[pixel + channel] - other[pixel + channel]);
      ++difference.channels;
      difference.differing += by != 0;
      difference.beyond_one += by > 1;
      difference.beyond_three += by > 3;
      difference.most = std::max(difference.most, by);
      difference.most_by_channel[channel] = std::max(difference.most_by_channel[channel], by);
      difference.total += by;
      pixel_differs = pixel_differs || by != 0;
    }
    difference.differing_pixels += pixel_differs;
  }
  return difference;
}
