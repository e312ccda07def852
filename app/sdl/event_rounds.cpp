#include "app/sdl/event_rounds.h"

EventRounds::EventRounds(ServerPointerEvents& pointer_events) : pointer_events_(pointer_events) {
  SDL_SetEventFilter(&EventRounds::keep, this);
}

EventRounds::~EventRounds() { SDL_SetEventFilter(nullptr, nullptr); }

std::size_t EventRounds::pump() {
  SDL_PumpEvents();
  pointer_events_.after_pump();
  return queued_.size();
}

SDL_Event EventRounds::take() {
  const SDL_Event event = queued_.front();
  queued_.pop_front();
  return event;
}

// Runs inside SDL_PumpEvents for each event SDL makes, in order. Nothing is left for SDL's own
// queue.
int EventRounds::keep(void* self, SDL_Event* event) {
  auto& rounds = *static_cast<EventRounds*>(self);
  if (rounds.pointer_events_.adjust(*event)) rounds.queued_.push_back(*event);
  return 0;
}
