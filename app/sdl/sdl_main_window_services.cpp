// The four window services, as the animation and the input handlers see them.
#include <cstdlib>
#include <stdexcept>

#include "errors/fatal_error.h"
#include "animation/vemba_kidney.h"
#include "app/sdl/sdl_main_window.h"

void SdlMainWindow::show_picture(const Picture& picture) {
  const auto* surface_picture = dynamic_cast<const SurfacePicture*>(&picture);
  if (surface_picture == nullptr) throw FatalError("cannot show the picture: it was not made by this window");
  picture1_.show(*surface_picture);
}

void SdlMainWindow::process_pending_events() {
  if (!input_) throw std::logic_error("events processed before the window has its handlers");
  // Only what is queued now is dispatched: a steady stream of new input must not keep the
  // animation from its next pass.
  for (std::size_t round = events_.pump(); round > 0; --round) {
    switch (decode_event(events_.take(), *input_)) {
      case WindowAction::repaint:
        picture1_.repaint();
        break;
      case WindowAction::close:
        // Closing the window through its frame quits as Escape does.
        clear_window();
        end_program();
      case WindowAction::none:
        break;
    }
  }
}

void SdlMainWindow::clear_window() {
  // The window's own drawing surface lies wholly under Picture1, which covers the client
  // area, so erasing it changes no pixel that anyone can see: there is nothing to draw.
}

void SdlMainWindow::end_program() {
  // At once, from inside a handler: no destructor runs, the loop that called the handler is
  // never resumed, and the display server removes the window when the connection closes.
  std::_Exit(0);
}
