// Writes the icon for the browser site: the favicon in SVG and as a 32 px PNG, and the 192 px
// and 512 px PNGs that a web app manifest names for installing the page as an app.
//   vemba-icon-web <folder>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "icon/icon.h"
#include "icon/png_file.h"

namespace {

// The sizes a browser asks for: the tab's favicon, and the two an installed app needs.
constexpr int kWebIconSizes[] = {32, 192, 512};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  try {
    std::filesystem::create_directories(folder);
    for (const int size : kWebIconSizes) {
      vemba_icon::write_png(folder / ("icon-" + std::to_string(size) + ".png"), size, vemba_icon::icon_pixels(size));
    }
    std::ofstream svg(folder / "icon.svg", std::ios::binary);
    svg << vemba_icon::icon_svg();
    if (!svg.flush()) throw std::runtime_error("cannot write the SVG icon");
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s: %s\n", argv[0], error.what());
    return 1;
  }
  return 0;
}
