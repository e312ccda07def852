#pragma once

#include <SDL.h>

#include <memory>

#include "animation/window_services.h"
#include "app/event_dispatcher.h"
#include "app/picture_area.h"
#include "app/server_pointer_events.h"

class VembaKidney;

// The program's one window with its picture area Picture1, and the window services the
// animation and the input handlers use. Created hidden, so that the frame pictures can be
// made ready before anything shows.
class MainWindow : public WindowServices {
 public:
  MainWindow();
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;

  // The handlers that events are dispatched to from now on.
  void deliver_events_to(VembaKidney& form) { form_ = &form; }

  // Shows the window with the keyboard focus and returns once it is the active window, or
  // after a short wait when no window manager makes it so: nothing else would ever start the
  // animation.
  void show_and_wait_for_activation();

  void show_picture(const Picture& picture) override;
  void process_pending_events() override;
  void clear_window() override;
  [[noreturn]] void end_program() override;

 private:
  struct WindowDeleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
  };

  std::unique_ptr<SDL_Window, WindowDeleter> window_;
  PictureArea picture1_;
  ServerPointerEvents pointer_events_;
  EventDispatcher dispatcher_;
  VembaKidney* form_ = nullptr;
};
