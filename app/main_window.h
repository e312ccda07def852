#pragma once

#include <memory>

#include "animation/window_services.h"
#include "frames/picture_maker.h"

class VembaKidney;

// The program's one window with its picture area Picture1, and the four window services that
// the animation and the input handlers use. Each platform builds it in a folder of its own
// (app/sdl on Linux, app/win32 on Windows); the build links exactly one of them.
class MainWindow : public WindowServices {
 public:
  // Connects to the desktop and creates the window hidden, so that its pictures can be made
  // ready before anything shows.
  static std::unique_ptr<MainWindow> create_hidden();

  // Makes the holders' pictures the way this window draws them, over pixels decoded at start.
  virtual PictureMaker& picture_maker() = 0;

  // The handlers that events are dispatched to from now on.
  virtual void deliver_events_to(VembaKidney& form) = 0;

  // Shows the window with the keyboard focus on Picture1 and returns once it is the active
  // window, or after a short wait where nothing makes it so: nothing else would ever start the
  // animation.
  virtual void show_and_wait_for_activation() = 0;
};
