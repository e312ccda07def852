// The hook's platform part on Windows, and under Wine on X11.
#include "tests/seam/seam_platform.h"

#include <windows.h>

#include "tests/seam/marker_key.h"

namespace seam {

// GDI may hold drawing back; the program itself has had Wine copy its window to the X screen
// (show_picture). Reading a pixel of the screen back then waits until the display has carried
// that drawing out. Nothing here looks at the program's queue, so nothing is taken in for it.
void finish_drawing() {
  GdiFlush();
  if (const HDC screen = GetDC(nullptr)) {
    GetPixel(screen, 0, 0);
    ReleaseDC(nullptr, screen);
  }
}

// Windows notes that a key went down, in its asynchronous key state, once the key's input has
// been taken from the display in order with everything before it. Under Wine, asking takes the
// display's input into the program's queue early, at the start of the pause; the program's own
// round of events at its end takes in all that reached the display by then anyway, and hands the
// queue out in order, so the input acts in the same pass as without the seam.
void wait_for_input_marker() {
  while ((GetAsyncKeyState(VEMBA_SEAM_MARKER_VIRTUAL_KEY) & 0x0001) == 0) {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 1, QS_ALLINPUT);
  }
}

void write_line(std::string_view line) {
  std::string text(line);
  text += '\n';
  DWORD written = 0;
  WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
}

std::optional<std::string> read_line() {
  const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
  std::string line;
  for (;;) {
    char character = 0;
    DWORD got = 0;
    if (!ReadFile(input, &character, 1, &got, nullptr) || got == 0) return std::nullopt;
    if (character == '\n') return line;
    line += character;
  }
}

}  // namespace seam
