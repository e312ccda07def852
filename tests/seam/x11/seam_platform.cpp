// The hook's platform part on X11, through the program's own connection to the X server.
#include "tests/seam/seam_platform.h"

#include <unistd.h>

#include <cerrno>
#include <stdexcept>

#include "app/x11/x_display.h"
#include "tests/seam/marker_key.h"

namespace {

// The program's own connection, which its window opened before any frame was shown.
Display* connection() {
  Display* display = program_display();
  if (display == nullptr) throw std::runtime_error("the testing hook found no X connection of the program");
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
void finish_drawing() { XSync(connection(), False); }

// The marker's press comes after everything the test played before it, on this one connection
// (however long a window manager held the keyboard first). It is taken out of the queue, so the
// program itself never sees the marker; everything else stays, in order. The window asks for no
// key releases, so none follows.
void wait_for_input_marker() {
  Display* display = connection();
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
