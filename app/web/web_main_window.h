#pragma once

#include "app/main_window.h"
#include "app/web/page_picture.h"

// The main window in a browser: the program runs in a worker, and the page beside it is the
// window, with Picture1 a canvas in it. The page forwards its input here as it happens and is
// told which picture to show.
class WebMainWindow final : public MainWindow {
 public:
  PictureMaker& picture_maker() override { return picture_maker_; }
  void show_and_wait_for_activation() override;

  void show_picture(Picture picture) override;
  void process_pending_events() override;
  void clear_window() override;
  [[noreturn]] void end_program() override;

 private:
  PagePictureMaker picture_maker_;
  // Manual mode as the page was last told (it starts off).
  bool manual_mode_told_ = false;
};
