#pragma once

#include "app/double_click.h"

// While it lives, SDL's button presses carry in `clicks` what DoubleClickRule makes of the X
// server's own time and place of each press (1, or 2 for the second press of a double-click),
// instead of SDL's count, which goes by when the press was fetched from the server.
// One at a time: it holds SDL's only event filter.
class ServerClickTimes {
 public:
  ServerClickTimes();
  ~ServerClickTimes();
  ServerClickTimes(const ServerClickTimes&) = delete;
  ServerClickTimes& operator=(const ServerClickTimes&) = delete;

 private:
  static int filter(void* self, union SDL_Event* event);

  DoubleClickRule rule_;
  // The X press that SDL is turning into a button-down event right now.
  bool press_pending_ = false;
  DoubleClickRule::Press pending_{};
};
