// The four window services, as the animation and the input handlers see them, and the messages
// that the two windows answer themselves.
#include <cstdlib>
#include <stdexcept>

#include "animation/vemba_kidney.h"
#include "app/win32/win32_main_window.h"
#include "app/window_layout.h"
#include "errors/fatal_error.h"

void Win32MainWindow::show_picture(const Picture& picture) {
  const auto* dib = dynamic_cast<const DibPicture*>(&picture);
  if (dib == nullptr) throw FatalError("cannot show the picture: it was not made by this window");
  shown_ = dib;
  // Drawn now, not when the queue next comes to painting: straight into the window, with no
  // wait for the display's refresh, which would tie the pace to the monitor.
  if (!InvalidateRect(picture1_, nullptr, FALSE) || !UpdateWindow(picture1_)) {
    throw FatalError("cannot show the picture (Windows error " + std::to_string(GetLastError()) + ")");
  }
  GdiFlush();
  rethrow_fault();
}

void Win32MainWindow::process_pending_events() {
  if (form_ == nullptr) throw std::logic_error("events processed before the window has its handlers");
  // Until the queue is empty, in the order Windows hands the messages out, and never waiting:
  // a handler takes microseconds and Windows merges pointer moves, so input cannot arrive
  // faster than it is dispatched.
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) dispatch(message);
}

void Win32MainWindow::dispatch(const MSG& message) {
  TranslateMessage(&message);
  DispatchMessageW(&message);
  rethrow_fault();
}

void Win32MainWindow::clear_window() {
  // The window's own client area lies wholly under Picture1, and the window draws around its
  // child, never on it: erasing it changes nothing that anyone can see.
  const HDC device = GetDC(main_);
  if (device == nullptr) throw FatalError("cannot clear the window");
  RECT client;
  const bool cleared = GetClientRect(main_, &client) && FillRect(device, &client, GetSysColorBrush(COLOR_BTNFACE));
  ReleaseDC(main_, device);
  if (!cleared) throw FatalError("cannot clear the window (Windows error " + std::to_string(GetLastError()) + ")");
}

void Win32MainWindow::end_program() {
  // At once, from inside a handler: no destructor runs, the loop that called the handler is
  // never resumed, and Windows removes the window with the process.
  ExitProcess(0);
}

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

LRESULT Win32MainWindow::on_picture_message(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_PAINT:
      paint_picture_area();
      return 0;
    case WM_ERASEBKGND:
      return 1;  // painting covers the whole interior
    case WM_CAPTURECHANGED:
      translator_.hold_lost();
      return 0;
    default:
      break;
  }
  if (form_ != nullptr) {
    const bool alt_held = GetKeyState(VK_MENU) < 0;
    switch (translator_.translate(message, wparam, lparam, alt_held, *form_)) {
      case MessageTranslator::PointerHold::capture:
        SetCapture(picture1_);
        break;
      case MessageTranslator::PointerHold::release:
        ReleaseCapture();
        break;
      case MessageTranslator::PointerHold::keep:
        break;
    }
  }
  return DefWindowProcW(picture1_, message, wparam, lparam);
}

void Win32MainWindow::paint_picture_area() {
  PAINTSTRUCT paint;
  const HDC device = BeginPaint(picture1_, &paint);
  if (device == nullptr) throw FatalError("cannot draw in the window");
  // The interior shows the picture at its natural size from its top-left pixel, clipped by
  // Windows to the interior and to the window's client area; before the first picture, the
  // desktop's colour for a control's face.
  const bool drawn = shown_ != nullptr ? shown_->draw(device)
                                       : FillRect(device, &paint.rcPaint, GetSysColorBrush(COLOR_BTNFACE)) != 0;
  EndPaint(picture1_, &paint);
  if (!drawn) throw FatalError("cannot show the picture (Windows error " + std::to_string(GetLastError()) + ")");
}
