#pragma once

#include <X11/Xlib.h>

#include <memory>

#include "app/main_window.h"
#include "app/x11/double_click.h"
#include "app/x11/picture_area.h"
#include "app/x11/pixmap_pictures.h"
#include "app/x11/text_input.h"
#include "app/x11/x_event_decoder.h"
#include "frames/decoded_frames.h"

// The main window on an X11 desktop (directly, or on Wayland through XWayland), made with Xlib:
// one top-level window whose client area is Picture1, drawn by the X server from pixmaps.
class X11MainWindow final : public MainWindow {
 public:
  // The pictures are made from frames, decoding since before the window's creation began.
  explicit X11MainWindow(std::unique_ptr<DecodedFrames> frames);

  PictureMaker& picture_maker() override { return pictures_; }
  void show_and_wait_for_activation() override;

  void show_picture(Picture picture) override;
  void process_pending_events() override;
  void clear_window() override;
  [[noreturn]] void end_program() override;

 private:
  void answer_ping(const XEvent& ping);
  // Until the window manager that was asked to has made the window the active one.
  void wait_for_focus();
  bool has_focus();

  // A true-colour visual, as every desktop offers: the screen's own where it is one, else a
  // 24-bit one of the screen's (with a colour map of its own, as a visual other than the
  // screen's needs).
  struct ChosenVisual {
    Visual* visual;
    int depth;
    Colormap colormap;
  };
  static ChosenVisual choose_visual(Display* display);

  Display* display_;
  ChosenVisual visual_;
  PixelFormat format_;  // how the visual writes a colour
  Window window_;
  GC gc_;
  WindowManagerAtoms atoms_;
  TextInput text_;
  PictureArea picture1_;
  PixmapPictures pictures_;
  DoubleClickRule double_clicks_;
};
