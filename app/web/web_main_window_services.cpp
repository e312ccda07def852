// The four window services, as the animation and the input handlers see them.
#include "animation/vemba_kidney.h"
#include "app/web/page_connection.h"
#include "app/web/page_event_decoder.h"
#include "app/web/web_main_window.h"

void WebMainWindow::show_picture(Picture picture) { page_connection::show_picture(static_cast<int>(picture)); }

void WebMainWindow::process_pending_events() {
  AreaInputRule& rule = input();
  page_connection::take_in_messages();
  // Only what has come in by now is handled: a steady stream of new input must not keep the
  // animation from its next pass. (No new message can come in while the program runs anyway.)
  for (int pending = page_connection::pending_events(); pending > 0; --pending) {
    for (const AreaInput& piece : decode_page_event(page_connection::next_event())) rule.apply(piece);
  }
  // The page shows whether manual mode is on, for those who switch it with a finger.
  const bool manual = form().nm.value() != 0;
  if (manual != manual_mode_told_) {
    manual_mode_told_ = manual;
    page_connection::tell_manual_mode(manual);
  }
}

void WebMainWindow::clear_window() {
  // The page's own surface lies wholly under Picture1's canvas, as on the desktop: nothing
  // that anyone can see changes.
}

void WebMainWindow::end_program() {
  // At once, from inside a handler: the loop that called the handler is never resumed, and the
  // page ends the worker, which takes no more processor time.
  page_connection::end();
}
