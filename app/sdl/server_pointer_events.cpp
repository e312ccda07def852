#include "app/sdl/server_pointer_events.h"

#include <SDL.h>
#include <SDL_syswm.h>

namespace {

// X's buttons 1 to 3 held in an X event's state, as bit n for button n.
unsigned held_buttons(unsigned x_state) {
  return ((x_state & Button1Mask) ? 1U << 1 : 0) | ((x_state & Button2Mask) ? 1U << 2 : 0) |
         ((x_state & Button3Mask) ? 1U << 3 : 0);
}

unsigned button_bit(unsigned x_button) { return x_button >= 1 && x_button <= 3 ? 1U << x_button : 0; }

// The shift keys held in an X event's state, as SDL's key modifiers.
SDL_Keymod sdl_modifiers(unsigned x_state) {
  unsigned modifiers = KMOD_NONE;
  if (x_state & ShiftMask) modifiers |= KMOD_LSHIFT;
  if (x_state & ControlMask) modifiers |= KMOD_LCTRL;
  if (x_state & Mod1Mask) modifiers |= KMOD_LALT;
  if (x_state & LockMask) modifiers |= KMOD_CAPS;
  if (x_state & Mod2Mask) modifiers |= KMOD_NUM;
  return static_cast<SDL_Keymod>(modifiers);
}

// The same buttons as SDL's button state: X numbers the middle button 2 and the right one 3.
Uint32 sdl_button_state(unsigned x_state) {
  return ((x_state & Button1Mask) ? SDL_BUTTON_LMASK : 0) | ((x_state & Button2Mask) ? SDL_BUTTON_MMASK : 0) |
         ((x_state & Button3Mask) ? SDL_BUTTON_RMASK : 0);
}

}  // namespace

ServerPointerEvents::ServerPointerEvents() {
  // SDL hands every X event to the filter as a window-manager event just before it translates
  // it, so an X event arrives here right ahead of the SDL events it becomes.
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

ServerPointerEvents::~ServerPointerEvents() { SDL_EventState(SDL_SYSWMEVENT, SDL_DISABLE); }

// Runs inside SDL_PumpEvents, on the thread that pumps. What it leaves in the event is what is
// queued.
bool ServerPointerEvents::adjust(SDL_Event& event) {
  switch (event.type) {
    case SDL_SYSWMEVENT:
      return on_window_manager_event(event);

    case SDL_MOUSEMOTION:
      return on_sdl_move(event);

    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      window_id_ = event.button.windowID != 0 ? event.button.windowID : window_id_;
      if (source_ == Source::button) {
        event.button.x = source_x_;
        event.button.y = source_y_;
      }
      if (event.type == SDL_MOUSEBUTTONUP) return true;
      // A press that came some other way than as an X press is judged by SDL's own time and place.
      DoubleClickRule::Press press{event.button.timestamp, event.button.x, event.button.y,
                                   event.button.button == SDL_BUTTON_LEFT};
      if (press_pending_) {
        press = pending_;
        press.left = event.button.button == SDL_BUTTON_LEFT;
      }
      press_pending_ = false;
      event.button.clicks = static_cast<Uint8>(rule_.clicks(press));
      return true;
    }

    default:
      return true;
  }
}

// Window-manager events are only looked at, never queued (the program has no use for them),
// except an X motion, which becomes the move itself.
bool ServerPointerEvents::on_window_manager_event(SDL_Event& event) {
  const SDL_SysWMmsg* message = event.syswm.msg;
  press_pending_ = false;
  source_ = Source::other;
  if (message == nullptr || message->subsystem != SDL_SYSWM_X11) return false;
  const XEvent& x_event = message->msg.x11.event;
  // SDL never sees a key's release (EventRounds), so it would take a shift key let go of as
  // still held: every input event says which are held.
  switch (x_event.type) {
    case KeyPress:
      SDL_SetModState(sdl_modifiers(x_event.xkey.state));
      break;
    case ButtonPress:
    case ButtonRelease:
      SDL_SetModState(sdl_modifiers(x_event.xbutton.state));
      break;
    case MotionNotify:
      SDL_SetModState(sdl_modifiers(x_event.xmotion.state));
      break;
    case EnterNotify:
    case LeaveNotify:
      SDL_SetModState(sdl_modifiers(x_event.xcrossing.state));
      break;
    default:
      break;
  }
  switch (x_event.type) {
    case ButtonPress:
    case ButtonRelease: {
      const XButtonEvent& button = x_event.xbutton;
      source_ = Source::button;
      source_x_ = button.x;
      source_y_ = button.y;
      if (x_event.type == ButtonPress) {
        pending_ = {static_cast<std::uint32_t>(button.time), button.x_root, button.y_root, button.button == Button1};
        press_pending_ = true;
        held_ |= button_bit(button.button);
        display_ = button.display;
        window_ = button.window;
      } else {
        held_ &= ~button_bit(button.button);
        let_go_once_released(button.time);
      }
      return false;
    }

    case MotionNotify: {
      const XMotionEvent& motion = x_event.xmotion;
      source_ = Source::motion;
      held_ &= held_buttons(motion.state);
      let_go_once_released(motion.time);
      // SDL leaves out a motion beyond the window's edges unless it has captured the mouse, so
      // the move is made here, from every X motion, and SDL's own is dropped. Nothing reads how
      // far it moved: the pointer rule goes by where the pointer is.
      const Uint32 timestamp = event.common.timestamp;
      event = {};
      event.motion.type = SDL_MOUSEMOTION;
      event.motion.timestamp = timestamp;
      event.motion.windowID = window_id_;
      event.motion.state = sdl_button_state(motion.state);
      event.motion.x = motion.x;
      event.motion.y = motion.y;
      return true;
    }

    case EnterNotify:
    case LeaveNotify: {
      const XCrossingEvent& crossing = x_event.xcrossing;
      source_ = Source::crossing;
      source_x_ = crossing.x;
      source_y_ = crossing.y;
      if (x_event.type == EnterNotify) {
        held_ &= held_buttons(crossing.state);
        take_back_pointer();
      }
      return false;
    }

    case FocusIn:
      take_back_pointer();
      return false;

    default:
      return false;
  }
}

// SDL's moves: one made while translating an X motion is already queued as the X motion's own
// move; one made for the pointer crossing the window's edge, or for a button, is placed where X
// says the pointer was, not where SDL last saw it inside the window.
bool ServerPointerEvents::on_sdl_move(SDL_Event& event) {
  if (source_ == Source::motion) return false;
  if (event.motion.windowID != 0) window_id_ = event.motion.windowID;
  if (source_ == Source::crossing || source_ == Source::button) {
    event.motion.x = source_x_;
    event.motion.y = source_y_;
  }
  return true;
}

void ServerPointerEvents::take_back_pointer() {
  // SDL is about to let go of the pointer, and with it of the drag's hold, or has done so.
  taken_ = false;
  if (held_ != 0) take_back_ = true;
}

void ServerPointerEvents::let_go_once_released(unsigned long time) {
  if (held_ != 0) return;
  take_back_ = false;
  if (!taken_) return;
  taken_ = false;
  XUngrabPointer(display_, time);
  XFlush(display_);
}

void ServerPointerEvents::after_pump() {
  if (!take_back_) return;
  take_back_ = false;
  if (held_ == 0 || display_ == nullptr) return;
  // Only the pointer's own events: an entry would have SDL let go again. A round trip, but
  // only when a drag comes back into the window.
  const unsigned mask = ButtonPressMask | ButtonReleaseMask | PointerMotionMask;
  taken_ = XGrabPointer(display_, window_, False, mask, GrabModeAsync, GrabModeAsync, None, None, CurrentTime) == GrabSuccess;
}
