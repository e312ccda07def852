#pragma once

#include <memory>
#include <optional>
#include <stdexcept>

#include "animation/vemba_kidney.h"
#include "animation/window_services.h"
#include "app/area_input_rule.h"
#include "frames/picture_maker.h"

// The program's one window with its picture area Picture1, and the four window services that
// the animation and the input handlers use. Each platform builds it in a folder of its own
// (app/x11 on Linux, app/win32 on Windows, app/web in a browser); the build links exactly one of
// them. Each only decodes its platform's events into Picture1's input (AreaInput), applies it
// with the one input rule kept here, and draws.
class MainWindow : public WindowServices {
 public:
  MainWindow() = default;
  // One window, one set of handles of its own: never copied.
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;

  // Connects to the desktop and creates the window hidden, so that its pictures can be made
  // ready before anything shows. On a desktop the pictures start decoding first, so that they
  // decode while the window is being created.
  static std::unique_ptr<MainWindow> create_hidden();

  // Makes the window's own handles of the holders' pictures, once each, at start.
  virtual PictureMaker& picture_maker() = 0;

  // The handlers that events are dispatched to from now on.
  void deliver_events_to(VembaKidney& form) {
    form_ = &form;
    input_.emplace(form);
  }

  // Shows the window with the keyboard focus on Picture1 and returns once it is the active
  // window. Where nothing on the desktop activates windows (an X server without a window
  // manager), the window takes the keyboard itself; where the desktop may decline (Windows, for a
  // program started minimised), it returns after a short wait all the same: nothing else would
  // ever start the animation.
  virtual void show_and_wait_for_activation() = 0;

 protected:
  // Whether deliver_events_to has given the handlers yet.
  bool has_handlers() const { return input_.has_value(); }

  // Picture1's input rule over the handlers, which applies what the window's decoder returns.
  // Before the handlers are given nothing can take an event, and dispatching one then is a fault
  // of the program's own.
  AreaInputRule& input() {
    if (!input_) throw std::logic_error("events processed before the window has its handlers");
    return *input_;
  }
  // The handlers' form, for a window that shows some of its state (the page shows manual mode).
  const VembaKidney& form() const { return *form_; }

 private:
  VembaKidney* form_ = nullptr;
  std::optional<AreaInputRule> input_;
};
