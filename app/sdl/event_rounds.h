#pragma once

#include <SDL.h>

#include <cstddef>
#include <deque>

#include "app/sdl/server_pointer_events.h"

// The window's events, read in rounds and kept in the order the X server sent them, however many
// come and however fast.
//
// - SDL's own queue holds 65,535 events and drops whatever comes beyond, while one
//   SDL_PumpEvents reads everything the X server has sent: under a flood of input that is more
//   (each key typed is a key-down, a text event and a key-up), and a lost Escape would leave the
//   program running. So every event is taken as SDL makes it, through SDL's event filter, into a
//   queue of the window's own that holds any number; SDL's queue stays empty.
// - For each key release SDL looks through every X event waiting in Xlib's queue, for a press
//   that would make the release part of a key repeat, reading whatever else the server has sent
//   into that queue as it goes. Under a flood the queue is long, each release costs as much as
//   the whole queue, and the program falls ever further behind while the queue grows. Keys act
//   as they are typed and the program has no use for their releases, so the window does not ask
//   the X server for them; the shift keys' state comes with every input event (ServerPointerEvents).
//
// One at a time: it holds SDL's only event filter.
class EventRounds {
 public:
  EventRounds(SDL_Window* window, ServerPointerEvents& pointer_events);
  ~EventRounds();
  EventRounds(const EventRounds&) = delete;
  EventRounds& operator=(const EventRounds&) = delete;

  // Reads what the X server has sent so far and returns how many events are now queued: the
  // round to dispatch. Whatever arrives while it is dispatched waits for the next round.
  std::size_t pump();

  // The oldest event queued.
  SDL_Event take();

 private:
  static int keep(void* self, SDL_Event* event);

  ServerPointerEvents& pointer_events_;
  std::deque<SDL_Event> queued_;
};
