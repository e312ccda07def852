#pragma once

#include "frames/picture.h"

// The four services of the main window that the animation and the input handlers rely on.
// Each platform's window implements them (app/); unit tests implement them with a fake window.
class WindowServices {
 public:
  virtual ~WindowServices() = default;

  // Shows a picture this window made at start (an entry of pic); it is on screen at the latest
  // when the next process_pending_events() has returned. Showing the picture already shown is
  // allowed.
  virtual void show_picture(Picture picture) = 0;

  // Dispatches every queued event, in arrival order, to the handlers, and returns as soon
  // as the queue is empty. Never waits for a new event.
  virtual void process_pending_events() = 0;

  // Erases the window's own drawing surface; the picture area is not affected.
  virtual void clear_window() = 0;

  // Ends the program at once with status 0. Does not return.
  [[noreturn]] virtual void end_program() = 0;
};
