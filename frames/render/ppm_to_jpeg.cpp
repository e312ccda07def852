// Turns one rendered frame (binary PPM, as POV-Ray writes with +FP) into the stored JPEG
// layout the program carries: baseline, JFIF 1.01 at 96 x 96 dpi without a thumbnail,
// 4:2:0, the Annex K quantisation tables at quality 75, the typical Huffman tables and no
// restart markers. libjpeg's defaults give exactly that segment order; the settings below
// pin down everything the defaults leave open.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include <jpeglib.h>

namespace {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> rgb;
};

// Skips whitespace and '#' comments between the header fields of a PPM.
int read_header_number(std::istream& in) {
  for (;;) {
    int c = in.peek();
    if (c == '#') {
      std::string ignored;
      std::getline(in, ignored);
    } else if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
      in.get();
    } else {
      break;
    }
  }
  int value = -1;
  if (!(in >> value)) throw std::runtime_error("malformed PPM header");
  return value;
}

Image read_ppm(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot open " + path);
  std::string magic(2, '\0');
  in.read(magic.data(), 2);
  if (magic != "P6") throw std::runtime_error(path + " is not a binary PPM");
  Image image;
  image.width = read_header_number(in);
  image.height = read_header_number(in);
  const int max_value = read_header_number(in);
  if (image.width <= 0 || image.height <= 0 || max_value != 255) {
    throw std::runtime_error(path + ": only 8-bit PPM is supported");
  }
  in.get();  // the single whitespace byte before the samples
  image.rgb.resize(static_cast<size_t>(image.width) * image.height * 3);
  in.read(reinterpret_cast<char*>(image.rgb.data()), static_cast<std::streamsize>(image.rgb.size()));
  if (!in) throw std::runtime_error(path + ": truncated samples");
  return image;
}

void write_jpeg(const Image& image, const std::string& path) {
  FILE* out = std::fopen(path.c_str(), "wb");
  if (out == nullptr) throw std::runtime_error("cannot write " + path);

  jpeg_compress_struct compressor{};
  jpeg_error_mgr errors{};
  compressor.err = jpeg_std_error(&errors);  // libjpeg exits on its own errors
  jpeg_create_compress(&compressor);
  jpeg_stdio_dest(&compressor, out);

  compressor.image_width = static_cast<JDIMENSION>(image.width);
  compressor.image_height = static_cast<JDIMENSION>(image.height);
  compressor.input_components = 3;
  compressor.in_color_space = JCS_RGB;
  jpeg_set_defaults(&compressor);
  jpeg_set_quality(&compressor, 75, TRUE);

  compressor.write_JFIF_header = TRUE;
  compressor.JFIF_major_version = 1;
  compressor.JFIF_minor_version = 1;
  compressor.density_unit = 1;  // dots per inch
  compressor.X_density = 96;
  compressor.Y_density = 96;
  compressor.write_Adobe_marker = FALSE;
  compressor.optimize_coding = FALSE;  // keep the typical tables
  compressor.restart_interval = 0;
  compressor.restart_in_rows = 0;
  compressor.dct_method = JDCT_ISLOW;  // the same bytes on every machine
  compressor.comp_info[0].h_samp_factor = 2;
  compressor.comp_info[0].v_samp_factor = 2;
  for (int chroma = 1; chroma <= 2; ++chroma) {
    compressor.comp_info[chroma].h_samp_factor = 1;
    compressor.comp_info[chroma].v_samp_factor = 1;
  }

  jpeg_start_compress(&compressor, TRUE);
  const auto row_bytes = static_cast<size_t>(image.width) * 3;
  while (compressor.next_scanline < compressor.image_height) {
    auto* row = const_cast<JSAMPLE*>(image.rgb.data() + compressor.next_scanline * row_bytes);
    jpeg_write_scanlines(&compressor, &row, 1);
  }
  jpeg_finish_compress(&compressor);
  jpeg_destroy_compress(&compressor);
  if (std::fclose(out) != 0) throw std::runtime_error("cannot finish " + path);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: ppm_to_jpeg <frame.ppm> <frame.jpg>\n";
    return 2;
  }
  try {
    write_jpeg(read_ppm(argv[1]), argv[2]);
  } catch (const std::exception& error) {
    std::cerr << "ppm_to_jpeg: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
