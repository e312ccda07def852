/*
 * Reads the committed frame files from the directory named by FRAMES_DATA_DIR and decodes them
 * with TurboJPEG into packed RGB. decode_frame reads the header first to learn the picture's size,
 * sizes the pixel buffer from it, then decodes into that buffer.
 */
#include "tests/frames/frame_files.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include <turbojpeg.h>

std::string frame_path(int frame) {
  return std::string(FRAMES_DATA_DIR) + "/Image" + std::to_string(frame) + ".jpg";
}

std::vector<std::uint8_t> read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

DecodedFrame decode_frame(const std::vector<std::uint8_t>& jpeg) {
  tjhandle decoder = tjInitDecompress();
  if (decoder == nullptr) throw std::runtime_error("no TurboJPEG decoder");
  DecodedFrame frame;
  int subsampling = 0;
  int colourspace = 0;
  // The cast only adapts the byte pointer to the pointer type these TurboJPEG calls take.
  auto* data = const_cast<unsigned char*>(jpeg.data());
  const auto size = static_cast<unsigned long>(jpeg.size());
  if (tjDecompressHeader3(decoder, data, size, &frame.width, &frame.height, &subsampling,
                          &colourspace) != 0) {
    tjDestroy(decoder);
    throw std::runtime_error("unreadable JPEG header");
  }
  frame.rgb.resize(static_cast<size_t>(frame.width) * frame.height * 3);
  // A pitch of 0 has TurboJPEG take each row as width times 3 bytes, matching the buffer sized
  // above. The decoder is freed before the status is checked, so a failed decode does not leak it.
  const int status = tjDecompress2(decoder, data, size, frame.rgb.data(), frame.width, 0,
                                   frame.height, TJPF_RGB, 0);
  tjDestroy(decoder);
  if (status != 0) throw std::runtime_error("JPEG data does not decode");
  return frame;
}
