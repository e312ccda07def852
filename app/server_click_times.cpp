#include "app/server_click_times.h"

#include <SDL.h>
#include <SDL_syswm.h>

ServerClickTimes::ServerClickTimes() {
  // SDL hands every X event to the filter as a window-manager event just before it translates
  // it, so an X press arrives here right ahead of the button-down it becomes.
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
  SDL_SetEventFilter(&ServerClickTimes::filter, this);
}

ServerClickTimes::~ServerClickTimes() {
  SDL_SetEventFilter(nullptr, nullptr);
  SDL_EventState(SDL_SYSWMEVENT, SDL_DISABLE);
}

// Runs inside SDL_PumpEvents, on the thread that pumps. A filter may change the event it is
// given: what it leaves there is what SDL queues.
int ServerClickTimes::filter(void* self, SDL_Event* event) {
  auto& times = *static_cast<ServerClickTimes*>(self);
  switch (event->type) {
    case SDL_SYSWMEVENT: {
      const SDL_SysWMmsg* message = event->syswm.msg;
      times.press_pending_ = false;
      if (message != nullptr && message->subsystem == SDL_SYSWM_X11 && message->msg.x11.event.type == ButtonPress) {
        const XButtonEvent& press = message->msg.x11.event.xbutton;
        times.pending_ = {static_cast<std::uint32_t>(press.time), press.x_root, press.y_root, press.button == Button1};
        times.press_pending_ = true;
      }
      // Only looked at, never queued: the program has no use for them.
      return 0;
    }

    case SDL_MOUSEBUTTONDOWN: {
      // A press that came some other way than as an X press is judged by SDL's own time and place.
      DoubleClickRule::Press press{event->button.timestamp, event->button.x, event->button.y,
                                   event->button.button == SDL_BUTTON_LEFT};
      if (times.press_pending_) {
        press = times.pending_;
        press.left = event->button.button == SDL_BUTTON_LEFT;
      }
      times.press_pending_ = false;
      event->button.clicks = static_cast<Uint8>(times.rule_.clicks(press));
      return 1;
    }

    default:
      return 1;
  }
}
