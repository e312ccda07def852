// The hook's platform part on X11, through the program's own connection to the X server.
#include "tests/seam/seam_platform.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

#include "tests/seam/marker_key.h"

namespace {

// The program's one window: SDL numbers windows from 1 in the order they are made.
Display* program_display() {
  static Display* display = [] {
    for (Uint32 id = 1; id < 16; ++id) {
      SDL_Window* window = SDL_GetWindowFromID(id);
      SDL_SysWMinfo info;
      SDL_VERSION(&info.version);
      if (window != nullptr && SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11) {
        return info.info.x11.display;
      }
    }
    throw std::runtime_error("the testing hook found no X window of the program");
  }();
  return display;
}

KeyCode marker_keycode(Display* display) {
  static const KeyCode keycode = XKeysymToKeycode(display, VEMBA_SEAM_MARKER_KEYSYM);
  return keycode;
}

Bool is_marker(Display* display, XEvent* event, XPointer type) {
  return event->type == static_cast<int>(reinterpret_cast<intptr_t>(type)) && event->xkey.keycode == marker_keycode(display);
}

}  // namespace

namespace seam {

// The server answers a round trip only once it has carried out every request before it, the
// program's drawing included.
void finish_drawing() { XSync(program_display(), False); }

// The marker's press comes after everything the test played before it, on this one connection
// (however long a window manager held the keyboard first). It is taken out of the queue, so the
// program itself never sees the marker; everything else stays, in order. The window asks for no
// key releases, so none follows.
void wait_for_input_marker() {
  Display* display = program_display();
  XEvent event;
  XIfEvent(display, &event, is_marker, reinterpret_cast<XPointer>(static_cast<intptr_t>(KeyPress)));
}

void write_line(std::string_view line) {
  std::string text(line);
  text += '\n';
  std::size_t written = 0;
  while (written < text.size()) {
    const ssize_t result = ::write(STDOUT_FILENO, text.data() + written, text.size() - written);
    if (result < 0 && errno == EINTR) continue;
    if (result <= 0) return;
    written += static_cast<std::size_t>(result);
  }
}

std::optional<std::string> read_line() {
  std::string line;
  for (;;) {
    char character = 0;
    const ssize_t result = ::read(STDIN_FILENO, &character, 1);
    if (result < 0 && errno == EINTR) continue;
    if (result <= 0) return std::nullopt;
    if (character == '\n') return line;
    line += character;
  }
}

}  // namespace seam
