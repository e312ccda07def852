#pragma once

#include <windows.h>

#include <exception>
#include <memory>
#include <optional>

#include "app/main_window.h"
#include "app/win32/dib_picture.h"
#include "frames/decoded_frames.h"

// The main window on Windows: a top-level window with a fixed frame, and Picture1, a child
// window with the sunken client edge that covers its client area.
class Win32MainWindow final : public MainWindow {
 public:
  // The pictures are made from frames, decoding since before the window's creation began.
  explicit Win32MainWindow(std::unique_ptr<DecodedFrames> frames);

  PictureMaker& picture_maker() override { return pictures_; }
  void show_and_wait_for_activation() override;

  void show_picture(Picture picture) override;
  void process_pending_events() override;
  void clear_window() override;
  [[noreturn]] void end_program() override;

 private:
  // The window procedure of both windows: handle is where this keeps the window's handle,
  // answer the member that answers its messages.
  template <HWND Win32MainWindow::*handle, LRESULT (Win32MainWindow::*answer)(UINT, WPARAM, LPARAM)>
  static LRESULT CALLBACK window_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT on_main_message(UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT on_picture_message(UINT message, WPARAM wparam, LPARAM lparam);
  void paint_picture_area();
  void put_drawing_on_screen();
  void hold_pointer(PointerHold hold);
  void dispatch(const MSG& message);
  void rethrow_fault();

  HWND main_ = nullptr;
  HWND picture1_ = nullptr;
  DibPictures pictures_;
  std::optional<Picture> shown_;
  bool activated_ = false;
  // A fault inside a window procedure, held until the message's dispatch has returned: an
  // exception must not unwind through Windows' own code that called the procedure.
  std::exception_ptr fault_;
};
