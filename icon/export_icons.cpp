// Writes the icon into a hicolor theme tree for installation:
//   <theme>/<n>x<n>/apps/<name>.png for every theme size, <theme>/scalable/apps/<name>.svg
// Run by the build, so the installed files always match the icon the program shows.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "icon/icon.h"
#include "icon/png_file.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <theme-directory> <icon-name>\n", argv[0]);
    return 2;
  }
  const std::filesystem::path theme = argv[1];
  const std::string name = argv[2];
  try {
    for (const int size : vemba_icon::theme_sizes) {
      const std::string square = std::to_string(size) + "x" + std::to_string(size);
      const std::filesystem::path folder = theme / square / "apps";
      std::filesystem::create_directories(folder);
      vemba_icon::write_png(folder / (name + ".png"), size, vemba_icon::icon_pixels(size));
    }
    const std::filesystem::path folder = theme / "scalable" / "apps";
    std::filesystem::create_directories(folder);
    std::ofstream svg(folder / (name + ".svg"), std::ios::binary);
    svg << vemba_icon::icon_svg();
    if (!svg.flush()) {
      throw std::runtime_error("cannot write the SVG icon");
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s: %s\n", argv[0], error.what());
    return 1;
  }
  return 0;
}
