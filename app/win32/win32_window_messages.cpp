// The messages the two windows answer themselves: the main window's activation, focus and
// closing, and Picture1's painting and input.
#include <string>

#include "animation/vemba_kidney.h"
#include "app/win32/message_decoder.h"
#include "app/win32/win32_main_window.h"
#include "errors/fatal_error.h"

LRESULT Win32MainWindow::on_main_message(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_ACTIVATE:
      if (LOWORD(wparam) != WA_INACTIVE) activated_ = true;
      break;
    case WM_SETFOCUS:
      // Picture1 holds the focus whenever the window is active, so every key typed reaches it.
      SetFocus(picture1_);
      return 0;
    case WM_CLOSE:
      // Closing the window through its frame (the close button, Alt+F4, the system menu)
      // quits as Escape does.
      clear_window();
      end_program();
    default:
      break;
  }
  return DefWindowProcW(main_, message, wparam, lparam);
}

LRESULT CALLBACK Win32MainWindow::picture_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  Win32MainWindow* const self = owner_of(window, message, lparam, &Win32MainWindow::picture1_);
  if (self == nullptr) return DefWindowProcW(window, message, wparam, lparam);
  try {
    switch (message) {
      case WM_PAINT:
        self->paint_picture_area();
        return 0;
      case WM_ERASEBKGND:
        return 1;  // painting covers the whole interior
      default:
        break;
    }
    if (self->has_handlers()) {
      const bool alt_held = GetKeyState(VK_MENU) < 0;
      for (const AreaInput& piece : decode_message(message, wparam, lparam, alt_held)) {
        self->hold_pointer(self->input().apply(piece));
      }
    }
    // Losing the hold on the pointer asks nothing more of Windows.
    if (message == WM_CAPTURECHANGED) return 0;
    return DefWindowProcW(window, message, wparam, lparam);
  } catch (...) {
    // Held until the message's dispatch has returned: it must not unwind through Windows.
    self->fault_ = std::current_exception();
    return 0;
  }
}

void Win32MainWindow::hold_pointer(PointerHold hold) {
  switch (hold) {
    case PointerHold::capture:
      SetCapture(picture1_);
      break;
    case PointerHold::release:
      ReleaseCapture();
      break;
    case PointerHold::keep:
      break;
  }
}

void Win32MainWindow::paint_picture_area() {
  PAINTSTRUCT paint;
  const HDC device = BeginPaint(picture1_, &paint);
  if (device == nullptr) throw FatalError("cannot draw in the window");
  // The interior shows the picture at its natural size from its top-left pixel, clipped by
  // Windows to the interior and to the window's client area; before the first picture, the
  // desktop's colour for a control's face.
  const bool drawn = shown_ ? pictures_.draw(*shown_, device)
                           : FillRect(device, &paint.rcPaint, GetSysColorBrush(COLOR_BTNFACE)) != 0;
  EndPaint(picture1_, &paint);
  if (!drawn) throw FatalError("cannot show the picture (Windows error " + std::to_string(GetLastError()) + ")");
}
