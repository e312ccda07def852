#include "app/web/web_main_window.h"

#include "app/web/page_connection.h"

std::unique_ptr<MainWindow> MainWindow::create_hidden() {
  // The page is there already, showing the caption; the area stays hidden until show.
  return std::make_unique<WebMainWindow>();
}

void WebMainWindow::show_and_wait_for_activation() {
  // The page reveals the area with the focus on it once every picture is ready to draw, so that
  // the first one shown appears at once. Input that arrives meanwhile stays queued for the
  // animation's first event round.
  picture_maker_.wait_until_decoded();
  page_connection::show_area_and_wait();
}
