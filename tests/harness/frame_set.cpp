/*
 * Decodes the frame JPEGs into RGB images with the TurboJPEG API. A FrameSet is built from a
 * directory of Image1..Image24, or from images decoded elsewhere, and one set for the program's
 * frame directory is kept for the whole process.
 */
#include "tests/harness/frame_set.h"

#include <turbojpeg.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>

RgbImage decode_jpeg_file(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot open " + path);
  // The whole file is read into memory; the header is parsed first only to learn the size to
  // allocate.
  const std::vector<unsigned char> jpeg((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());

  // tjDestroy frees the handle on every return and throw path below.
  std::unique_ptr<void, int (*)(tjhandle)> decompressor(tjInitDecompress(), tjDestroy);
  int width = 0, height = 0, subsampling = 0, colorspace = 0;
  if (!decompressor ||
      tjDecompressHeader3(decompressor.get(), jpeg.data(), jpeg.size(), &width, &height, &subsampling, &colorspace) != 0) {
    throw std::runtime_error("cannot read the JPEG header of " + path);
  }
  // Packed RGB rows: the pitch passed below is width * 3, matching this buffer.
  RgbImage image(width, height);
  // Default flags: the accurate integer IDCT and fancy upsampling, as a program decoding the same
  // file with libjpeg-turbo's defaults gets, so the screen can be compared pixel for pixel.
  if (tjDecompress2(decompressor.get(), jpeg.data(), jpeg.size(), image.bytes.data(), width, width * 3, height,
                    TJPF_RGB, 0) != 0) {
    throw std::runtime_error("cannot decode " + path + ": " + tjGetErrorStr2(decompressor.get()));
  }
  return image;
}

FrameSet::FrameSet(const std::string& directory) {
  // Index k-1 holds Image k. Any file that cannot be read or decoded throws, and no set is made.
  for (int k = 1; k <= kCount; ++k) frames_.push_back(decode_jpeg_file(directory + "/Image" + std::to_string(k) + ".jpg"));
}

FrameSet::FrameSet(std::vector<RgbImage> frames) : frames_(std::move(frames)) {
  // Any count other than kCount is refused, so frame() can index 0..23.
  if (frames_.size() != kCount) throw std::invalid_argument("a frame set holds 24 frames");
}

const FrameSet& program_frames() {
  // Built on the first call. If decoding throws, the static stays unbuilt and the next call tries
  // again.
  static const FrameSet frames(VEMBA_TEST_FRAMES_DIR);
  return frames;
}
