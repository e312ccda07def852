// Writes the program's Windows icon, an .ico file drawn from the icon art. Run by the build of
// the Windows program, whose resources carry the file.
//   vemba-icon-ico OUTPUT.ico
#include <cstdio>
#include <exception>
#include <fstream>
#include <vector>

#include "icon/ico_file.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <output.ico>\n", argv[0]);
    return 2;
  }
  try {
    const std::vector<std::uint8_t> bytes = vemba_icon::ico_file(vemba_icon::windows_icon_images);
    std::ofstream out(argv[1], std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out.flush()) {
      std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
      return 1;
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s: %s\n", argv[0], error.what());
    return 1;
  }
  return 0;
}
