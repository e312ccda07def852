#pragma once

#include <SDL.h>

#include <cstddef>
#include <deque>

#include "app/sdl/server_pointer_events.h"

// The window's events, read in rounds and kept in the order SDL made them, however many come.
//
// SDL's own queue holds 65,535 events and drops whatever comes beyond, while one SDL_PumpEvents
// reads everything the X server has sent: under a flood of input that is more (each key typed is
// a key-down, a text event and a key-up), and a lost Escape would leave the program running. So
// every event is taken as SDL makes it, through SDL's event filter, into a queue of the window's
// own that holds any number; SDL's queue stays empty.
//
// One at a time: it holds SDL's only event filter.
class EventRounds {
 public:
  explicit EventRounds(ServerPointerEvents& pointer_events);
  ~EventRounds();
  EventRounds(const EventRounds&) = delete;
  EventRounds& operator=(const EventRounds&) = delete;

  // Reads what the X server has sent so far, and returns how many events are now queued: the
  // round to dispatch. What arrives while it is dispatched waits for the next round.
  std::size_t pump();

  // The oldest event queued.
  SDL_Event take();

 private:
  static int keep(void* self, SDL_Event* event);

  ServerPointerEvents& pointer_events_;
  std::deque<SDL_Event> queued_;
};
