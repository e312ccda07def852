// Writes the 24 carried pictures as the Windows program decodes them (Windows' own decoder, on
// the program's two decoding threads), raw, one file per frame: FOLDER/ImageK.bgrx holds
// 1024 x 768 pixels of blue, green, red and an unused byte, row by row from the top.
//   decoded-frames-dump.exe FOLDER
#include <cstdio>
#include <exception>
#include <string>

#include "frames/decoded_frames.h"
#include "frames/frame_count.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: decoded-frames-dump FOLDER\n");
    return 2;
  }
  try {
    DecodedFrames frames;
    frames.finish();
    for (int K = 1; K <= kFrameCount; ++K) {
      const PixelBuffer pixels = frames.pixels(K);
      const std::string path = std::string(argv[1]) + "/Image" + std::to_string(K) + ".bgrx";
      std::FILE* file = std::fopen(path.c_str(), "wb");
      if (file == nullptr) throw std::runtime_error("cannot write " + path);
      for (int y = 0; y < pixels.height; ++y) {
        std::fwrite(pixels.data + static_cast<std::ptrdiff_t>(y) * pixels.pitch, PixelBuffer::kBytesPerPixel,
                    static_cast<std::size_t>(pixels.width), file);
      }
      if (std::fclose(file) != 0) throw std::runtime_error("cannot write " + path);
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "decoded-frames-dump: %s\n", error.what());
    return 1;
  }
  return 0;
}
