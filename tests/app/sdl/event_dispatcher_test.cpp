/*
 * Feeds hand-built SDL events through an EventDispatcher into RecordingHandlers, then compares the
 * handler calls it logged, and for moves their arguments, with what each case expects. Each event
 * helper zero-fills an SDL_Event and sets only the fields the dispatcher reads. One dispatcher
 * sees a whole event list, so a press can affect the moves and releases that follow it in the same
 * list. The cases cover key codes, pointer units and the 2 px edge, drags, button masks, clicks,
 * double-clicks and the window's own actions.
 */
#include "app/sdl/event_dispatcher.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// The picture area's handlers, writing down each call with its arguments.
struct RecordingHandlers {
  // Handler calls in the order they arrive, so tests can check order as well as count.
  std::vector<std::string> calls;

  void Picture1_KeyPress(const std::int16_t& KeyAscii) { calls.push_back("KeyPress " + std::to_string(KeyAscii)); }
  // Keeps the arguments as well as logging the call, so tests can check positions and masks.
  void Picture1_MouseMove(const std::int16_t& Button, const std::int16_t& Shift, const float& X, const float& Y) {
    moves.push_back({Button, Shift, X, Y});
    calls.push_back("MouseMove");
  }
  void Picture1_Click() { calls.push_back("Click"); }
  void Picture1_DblClick() { calls.push_back("DblClick"); }

  struct Move {
    std::int16_t Button, Shift;
    float X, Y;
  };
  std::vector<Move> moves;
};

// The event is zero-filled and strncpy copies at most size - 1 bytes, so the text always stays
// NUL-terminated.
SDL_Event text(const char* utf8) {
  SDL_Event event{};
  event.type = SDL_TEXTINPUT;
  std::strncpy(event.text.text, utf8, sizeof event.text.text - 1);
  return event;
}

// Sets the repeat flag, for cases showing that a held key still produces its key press.
SDL_Event key_down(SDL_Keycode key, bool repeat = false) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.keysym.sym = key;
  event.key.repeat = repeat ? 1 : 0;
  return event;
}

// Buttons is SDL's held-button bitmask (SDL_BUTTON_LMASK and the like); 0 means nothing is held.
SDL_Event motion(int x, int y, std::uint32_t buttons = 0) {
  SDL_Event event{};
  event.type = SDL_MOUSEMOTION;
  event.motion.x = x;
  event.motion.y = y;
  event.motion.state = buttons;
  return event;
}

// Clicks is SDL's count of presses in a row; 2 marks the second press of a double-click.
SDL_Event button(bool down, std::uint8_t which, int x, int y, std::uint8_t clicks = 1) {
  SDL_Event event{};
  event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  event.button.button = which;
  event.button.x = x;
  event.button.y = y;
  event.button.clicks = clicks;
  return event;
}

SDL_Event window_event(SDL_WindowEventID id) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = id;
  return event;
}

// A fresh dispatcher and recorder for each list, so no state carries over between cases.
std::vector<std::string> calls_for(const std::vector<SDL_Event>& events) {
  EventDispatcher dispatcher;
  RecordingHandlers handlers;
  for (const SDL_Event& event : events) dispatcher.dispatch(event, handlers);
  return handlers.calls;
}

using Calls = std::vector<std::string>;

}  // namespace

// Typed characters reach the key handler as their codes 0..255; control keys that SDL reports
// only as key-downs give the codes a classic key press gives.
TEST(EventDispatcher, CharactersBecomeKeyPressCodes) {
  const struct {
    const char* what;
    SDL_Event event;
    Calls expected;
  } cases[] = {
      {"plus", text("+"), {"KeyPress 43"}},
      {"space", text(" "), {"KeyPress 32"}},
      {"two characters in one event", text("-/"), {"KeyPress 45", "KeyPress 47"}},
      {"Latin-1 letter", text("\xC3\xA9"), {"KeyPress 233"}},
      {"character beyond 255", text("\xE2\x82\xAC"), {}},
      {"stray continuation byte", text("\x80+"), {"KeyPress 43"}},
      {"overlong form of '+'", text("\xC0\xAB"), {}},
      {"Escape", key_down(SDLK_ESCAPE), {"KeyPress 27"}},
      {"Escape held down", key_down(SDLK_ESCAPE, true), {"KeyPress 27"}},
      {"Return", key_down(SDLK_RETURN), {"KeyPress 13"}},
      {"keypad Enter", key_down(SDLK_KP_ENTER), {"KeyPress 13"}},
      {"Backspace", key_down(SDLK_BACKSPACE), {"KeyPress 8"}},
      {"Tab", key_down(SDLK_TAB), {"KeyPress 9"}},
      {"a letter's key-down (its text follows)", key_down(SDLK_a), {}},
      {"an arrow key", key_down(SDLK_LEFT), {}},
  };
  // The case's label is printed when it fails, to show which entry broke.
  for (const auto& c : cases) EXPECT_EQ(calls_for({c.event}), c.expected) << c.what;
}

// Pointer positions in the interior's units: X = c * 14.882806 / 1014, Y = r * 0.0390625.
TEST(EventDispatcher, PointerMovesInInteriorUnits) {
  // The window is 2 px wider on each side than the interior. For example, window (509, 369) is
  // interior (507, 367), which gives X = 507 * 14.882806 / 1014 = 7.441403 and Y = 367 * 0.0390625
  // = 14.3359375.
  const struct {
    int window_x, window_y;
    float X, Y, tolerance;
  } cases[] = {
      {2, 2, 0.0F, 0.0F, 0.0F},                // the interior's top-left pixel
      {509, 369, 7.4414F, 14.3359375F, 1e-4F},  // interior pixel (507, 367)
      {1015, 735, 14.868F, 28.6328125F, 1e-3F}, // right-most column, last visible row
  };
  for (const auto& c : cases) {
    // A new dispatcher for each case, so each motion is judged alone.
    EventDispatcher dispatcher;
    RecordingHandlers handlers;
    dispatcher.dispatch(motion(c.window_x, c.window_y), handlers);
    ASSERT_EQ(handlers.moves.size(), 1U) << c.window_x << "," << c.window_y;
    EXPECT_NEAR(handlers.moves[0].X, c.X, c.tolerance) << c.window_x << "," << c.window_y;
    EXPECT_NEAR(handlers.moves[0].Y, c.Y, c.tolerance) << c.window_x << "," << c.window_y;
  }
}

TEST(EventDispatcher, NoMovesOverTheEdge) {
  // Window columns 0 and 1 and rows 0 and 1 are the edge. Columns 1016 and above lie past interior
  // column 1013, the last one, which sits at window column 1015. With no button held, none of
  // these motions reaches the handler.
  EXPECT_EQ(calls_for({motion(0, 0), motion(1, 300), motion(300, 1), motion(1016, 300), motion(1017, 5)}), Calls{});
}

// A drag begun inside keeps reporting the pointer outside the interior, negative to the left
// and above, until the button is let go.
TEST(EventDispatcher, DragFromInsideReportsOutside) {
  EventDispatcher dispatcher;
  RecordingHandlers handlers;
  // This press at (100, 100) is inside, so the held-button motions after it are reported even
  // outside.
  dispatcher.dispatch(button(true, SDL_BUTTON_LEFT, 100, 100), handlers);
  dispatcher.dispatch(motion(-10, -20, SDL_BUTTON_LMASK), handlers);
  dispatcher.dispatch(motion(1100, 900, SDL_BUTTON_LMASK), handlers);
  dispatcher.dispatch(button(false, SDL_BUTTON_LEFT, 1100, 900), handlers);
  // Once the button is up, the same outside place is no longer reported.
  dispatcher.dispatch(motion(-10, -20), handlers);

  ASSERT_EQ(handlers.moves.size(), 2U);
  EXPECT_LT(handlers.moves[0].X, 0.0F);
  // A window row of -20 is interior row -22 after the 2 px edge.
  EXPECT_FLOAT_EQ(handlers.moves[0].Y, -22 * 0.0390625F);
  EXPECT_EQ(handlers.moves[0].Button, 1);
  // Beyond the full width, 1014 columns, and beyond 764 rows * 0.0390625 = 29.84375.
  EXPECT_GT(handlers.moves[1].X, 14.882806F);
  EXPECT_GT(handlers.moves[1].Y, 29.84375F);
  // The release at (1100, 900) is outside, so the press and release pair makes no Click.
  EXPECT_EQ(handlers.calls, (Calls{"MouseMove", "MouseMove"})) << "released outside: no click";
}

TEST(EventDispatcher, ButtonMasksAsTheHandlerKnowsThem) {
  EventDispatcher dispatcher;
  RecordingHandlers handlers;
  dispatcher.dispatch(motion(50, 50, SDL_BUTTON_RMASK), handlers);
  // Left 1 plus middle 4 gives 5. The right mask on its own gives 2.
  dispatcher.dispatch(motion(50, 50, SDL_BUTTON_MMASK | SDL_BUTTON_LMASK), handlers);
  ASSERT_EQ(handlers.moves.size(), 2U);
  EXPECT_EQ(handlers.moves[0].Button, 2);
  EXPECT_EQ(handlers.moves[1].Button, 5);
}

// A click is a left or right press and release both over the interior; the second press of a
// left double-click delivers the double-click, after the first pair's click.
TEST(EventDispatcher, ClicksAndDoubleClicks) {
  const struct {
    const char* what;
    std::vector<SDL_Event> events;
    Calls expected;
  } cases[] = {
      {"left click", {button(true, SDL_BUTTON_LEFT, 50, 50), button(false, SDL_BUTTON_LEFT, 60, 70)}, {"Click"}},
      {"right click", {button(true, SDL_BUTTON_RIGHT, 50, 50), button(false, SDL_BUTTON_RIGHT, 50, 50)}, {"Click"}},
      {"middle button", {button(true, SDL_BUTTON_MIDDLE, 50, 50), button(false, SDL_BUTTON_MIDDLE, 50, 50)}, {}},
      {"pressed on the edge", {button(true, SDL_BUTTON_LEFT, 1, 50), button(false, SDL_BUTTON_LEFT, 50, 50)}, {}},
      {"released on the edge", {button(true, SDL_BUTTON_LEFT, 50, 50), button(false, SDL_BUTTON_LEFT, 1016, 50)}, {}},
      {"release without a press", {button(false, SDL_BUTTON_LEFT, 50, 50)}, {}},
      {"left double-click",
       {button(true, SDL_BUTTON_LEFT, 50, 50, 1), button(false, SDL_BUTTON_LEFT, 50, 50, 1),
        button(true, SDL_BUTTON_LEFT, 50, 50, 2), button(false, SDL_BUTTON_LEFT, 50, 50, 2)},
       {"Click", "DblClick"}},
      {"right double-click is two clicks",
       {button(true, SDL_BUTTON_RIGHT, 50, 50, 1), button(false, SDL_BUTTON_RIGHT, 50, 50, 1),
        button(true, SDL_BUTTON_RIGHT, 50, 50, 2), button(false, SDL_BUTTON_RIGHT, 50, 50, 2)},
       {"Click", "Click"}},
  };
  // In the left double-click case, the second release adds no Click, so the log is exactly Click
  // then DblClick.
  for (const auto& c : cases) EXPECT_EQ(calls_for(c.events), c.expected) << c.what;
}

TEST(EventDispatcher, WindowEventsAreTheWindowsOwn) {
  EventDispatcher dispatcher;
  RecordingHandlers handlers;
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  // Only the window events ask something of the window; the focus event and typed text ask for
  // nothing.
  EXPECT_EQ(dispatcher.dispatch(window_event(SDL_WINDOWEVENT_EXPOSED), handlers), WindowAction::repaint);
  EXPECT_EQ(dispatcher.dispatch(window_event(SDL_WINDOWEVENT_CLOSE), handlers), WindowAction::close);
  EXPECT_EQ(dispatcher.dispatch(quit, handlers), WindowAction::close);
  EXPECT_EQ(dispatcher.dispatch(window_event(SDL_WINDOWEVENT_FOCUS_GAINED), handlers), WindowAction::none);
  EXPECT_EQ(dispatcher.dispatch(text("+"), handlers), WindowAction::none);
  // Of all these events, only the typed text reaches a handler.
  EXPECT_EQ(handlers.calls, Calls{"KeyPress 43"});
}
