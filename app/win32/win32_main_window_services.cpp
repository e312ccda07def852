// The four window services, as the animation and the input handlers see them.
#include <stdexcept>
#include <string>

#include "app/win32/win32_main_window.h"
#include "errors/fatal_error.h"

void Win32MainWindow::show_picture(Picture picture) {
  shown_ = picture;
  // Drawn now, not when the queue next comes to painting: straight into the window, with no
  // wait for the display's refresh, which would tie the pace to the monitor.
  if (!InvalidateRect(picture1_, nullptr, FALSE) || !UpdateWindow(picture1_)) {
    throw FatalError("cannot show the picture (Windows error " + std::to_string(GetLastError()) + ")");
  }
  GdiFlush();
  rethrow_fault();
  put_drawing_on_screen();
}

void Win32MainWindow::put_drawing_on_screen() {
  // Windows puts the drawing on the screen by itself. Wine draws a window into a surface of its
  // own and copies that to the X screen only when the thread next looks at its queue and finds
  // nothing to take; until then the previous picture stays up, and the pause that follows would
  // show each picture one pass late. A look at the queue that waits for nothing and takes nothing
  // out does it now; Windows merely answers it.
  MsgWaitForMultipleObjectsEx(0, nullptr, 0, QS_ALLINPUT, 0);
}

void Win32MainWindow::process_pending_events() {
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
