// The four window services, as the animation and the input handlers see them, and the one
// dispatcher of the window's X events.
#include <cstdlib>
#include <string>

#include "animation/vemba_kidney.h"
#include "app/x11/x11_main_window.h"

namespace {

// Waits until the X server has carried out everything the program asked of it so far (the picture
// shown last among it: it is on the screen now, and the program never runs ahead of what the
// server draws), reading in every event the server sent before; says how many the queue holds.
int take_in_what_has_come(Display* display) {
  XSync(display, False);
  return XEventsQueued(display, QueuedAlready);
}

}  // namespace

void X11MainWindow::show_picture(Picture picture) { picture1_.show(picture); }

void X11MainWindow::process_pending_events() {
  AreaInputRule& rule = input();
  // Only what has come by now is dispatched: a steady stream of new input must not keep the
  // animation from its next pass.
  for (int round = take_in_what_has_come(display_); round > 0; --round) {
    XEvent event;
    XNextEvent(display_, &event);
    // A dead key, say: the input method's. The character it builds with the key after is put
    // back at the head of the queue, as a key press of its own that belongs to this round.
    const int queued = XEventsQueued(display_, QueuedAlready);
    if (text_.takes(event)) {
      round += XEventsQueued(display_, QueuedAlready) - queued;
      continue;
    }
    // The text a key types, as the input method says it (empty for any other event).
    const std::string typed = event.type == KeyPress ? text_.typed(event.xkey) : std::string();
    const DecodedXEvent decoded = decode_x_event(event, atoms_, double_clicks_, typed);
    // The X server follows a drag by itself: the rule's word on holding the pointer is not needed.
    for (const AreaInput& piece : decoded.area_input) rule.apply(piece);
    switch (decoded.action) {
      case WindowAction::repaint:
        picture1_.repaint();
        break;
      case WindowAction::close:
        // Closing the window through its frame quits as Escape does.
        clear_window();
        end_program();
      case WindowAction::answer_ping:
        answer_ping(event);
        break;
      case WindowAction::focus_gained:
        text_.focus(true);
        break;
      case WindowAction::focus_lost:
        text_.focus(false);
        break;
      case WindowAction::keyboard_changed:
        XRefreshKeyboardMapping(&event.xmapping);
        break;
      case WindowAction::none:
        break;
    }
  }
}

void X11MainWindow::answer_ping(const XEvent& ping) {
  // Back to the window manager, as the root window's: the program is still answering.
  XEvent answer = ping;
  const Window root = DefaultRootWindow(display_);
  answer.xclient.window = root;
  XSendEvent(display_, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &answer);
  XFlush(display_);
}

void X11MainWindow::clear_window() {
  // The window's own drawing surface lies wholly under Picture1, which covers the client
  // area, so erasing it changes no pixel that anyone can see: there is nothing to draw.
}

void X11MainWindow::end_program() {
  // At once, from inside a handler: no destructor runs, the loop that called the handler is
  // never resumed, and the X server removes the window when the connection closes.
  std::_Exit(0);
}
