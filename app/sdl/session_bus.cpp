#include "app/sdl/session_bus.h"

#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// A D-Bus address value: bytes outside this set are written as %XX.
std::string escaped(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string result;
  for (const char character : text) {
    const auto byte = static_cast<unsigned char>(character);
    const bool plain = (byte >= '0' && byte <= '9') || (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                       byte == '-' || byte == '_' || byte == '/' || byte == '.' || byte == '\\' || byte == '*';
    if (plain) {
      result += character;
    } else {
      result += '%';
      result += kHex[byte >> 4];
      result += kHex[byte & 0xF];
    }
  }
  return result;
}

}  // namespace

// SDL connects to the session bus as it starts, whether or not anything uses the bus later (the
// program asks for nothing over it: it lets the screen saver run and types no text through an
// input method). Where the environment names no bus, the D-Bus library looks for one at
// $XDG_RUNTIME_DIR/bus and, failing that, "autolaunches" one: dbus-launch starts a bus daemon tied
// to the X display, and both outlive the program. Naming that same place as the bus keeps the
// first step and drops the second: a bus that is there is used, and without one SDL goes without.
void name_no_session_bus_to_start() {
  const char* named = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  if (named != nullptr && *named != '\0') return;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  // No runtime folder: no bus of the user's session can be there; a path under a file that
  // cannot be a folder names none.
  const std::string socket = runtime != nullptr && *runtime == '/' ? std::string(runtime) + "/bus" : "/dev/null/no-bus";
  setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + escaped(socket)).c_str(), 1);
}
