#include "app/sdl/event_rounds.h"

#include <SDL_syswm.h>

namespace {

// The window's events as SDL asked for them, but for key releases.
void ask_for_no_key_releases(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes)) return;
  XSelectInput(info.info.x11.display, info.info.x11.window, attributes.your_event_mask & ~KeyReleaseMask);
}

}  // namespace

EventRounds::EventRounds(SDL_Window* window, ServerPointerEvents& pointer_events) : pointer_events_(pointer_events) {
  ask_for_no_key_releases(window);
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
