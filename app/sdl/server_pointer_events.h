#pragma once

#include "app/sdl/double_click.h"

struct _XDisplay;

// While it lives, SDL's pointer events say what the X server itself reported:
// - button presses carry in `clicks` what DoubleClickRule makes of the server's own time and
//   place of each press (1, or 2 for the second press of a double-click), instead of SDL's
//   count, which goes by when the press was fetched from the server;
// - moves and button events carry the position of the X event they come from, also beyond the
//   window's edges. X keeps reporting the pointer to the window a button went down in until
//   it is released, with window coordinates that go negative to the left and above, so a drag
//   that leaves the window is followed without SDL capturing the mouse (which costs SDL a grab
//   and a round trip to the server on every press and release).
// It sees every event SDL makes as SDL makes it (EventRounds hands them over).
class ServerPointerEvents {
 public:
  ServerPointerEvents();
  ~ServerPointerEvents();
  ServerPointerEvents(const ServerPointerEvents&) = delete;
  ServerPointerEvents& operator=(const ServerPointerEvents&) = delete;

  // Adjusts an event SDL has just made, in the order SDL makes them; false for one that is to be
  // dropped.
  bool adjust(union SDL_Event& event);

  // To be called after each SDL_PumpEvents: takes the pointer back for a drag that SDL let go of.
  void after_pump();

 private:
  bool on_window_manager_event(union SDL_Event& event);
  bool on_sdl_move(union SDL_Event& event);
  void take_back_pointer();
  void let_go_once_released(unsigned long time);

  DoubleClickRule rule_;
  // The X press that SDL is turning into a button-down event right now.
  bool press_pending_ = false;
  DoubleClickRule::Press pending_{};

  // The X event that SDL is translating right now, as far as the pointer's place goes.
  enum class Source { other, motion, crossing, button };
  Source source_ = Source::other;
  int source_x_ = 0, source_y_ = 0;

  // X buttons 1 to 3 pressed in the window and not yet released (bit n for button n).
  unsigned held_ = 0;
  // SDL lets go of the pointer whenever it sees the pointer enter the window (and may when the
  // window gains the focus), which ends the drag's hold on the pointer; the drag takes it back.
  bool take_back_ = false;
  bool taken_ = false;
  _XDisplay* display_ = nullptr;
  unsigned long window_ = 0;
  // SDL's number for the window, for the moves made here.
  std::uint32_t window_id_ = 0;
};
