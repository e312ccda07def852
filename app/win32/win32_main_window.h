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
  // The Win32MainWindow of a window, known from the window's creation on (the first message it
  // gets); handle is where this keeps the window's handle. Null before then.
  static Win32MainWindow* owner_of(HWND window, UINT message, LPARAM lparam, HWND Win32MainWindow::*handle);
  // The main window's procedure, which hands its messages to on_main_message.
  static LRESULT CALLBACK main_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT on_main_message(UINT message, WPARAM wparam, LPARAM lparam);
  // Picture1's procedure, which answers its messages itself: its input goes from the decoder to
  // the input rule and its handler in no more steps than in the other platforms' windows.
  static LRESULT CALLBACK picture_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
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
