/*
 * Tests the SDL event decoder: each case builds one SDL_Event by hand, decodes it with a recorder
 * offering the pointer rule's calls, and compares the recorded lines. Characters come from text
 * events and control-key downs, pointer events arrive in interior pixels, and window events come
 * back as a WindowAction.
 */
#include "app/sdl/event_decoder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using Fed = std::vector<std::string>;

// Stands for the pointer rule: writes down what the decoder feeds it.
struct RecordingInput {
  // Each call the decoder makes, in order, as one line; the tests compare this vector whole.
  Fed fed;

  PointerHold character(std::int16_t code) { return note("character " + std::to_string(code)); }
  PointerHold move(int c, int r, std::uint32_t held_buttons, unsigned held_shift_keys) {
    return note("move " + std::to_string(c) + " " + std::to_string(r) + " held " + std::to_string(held_buttons) +
                " shift " + std::to_string(held_shift_keys));
  }
  PointerHold press(PointerButton button, int c, int r, PressKind kind) {
    return note("press " + std::to_string(static_cast<int>(button)) + " " + std::to_string(c) + " " + std::to_string(r) +
                (kind == PressKind::second_of_double_click ? " second" : ""));
  }
  PointerHold release(PointerButton button, int c, int r) {
    return note("release " + std::to_string(static_cast<int>(button)) + " " + std::to_string(c) + " " + std::to_string(r));
  }
  PointerHold capture_lost() { return note("capture lost"); }

  // Returns keep for every call, so the recorded lines reflect decoding only, with no capture or
  // release asked back.
  PointerHold note(const std::string& line) {
    fed.push_back(line);
    return PointerHold::keep;
  }
};

// Copies at most one byte fewer than the buffer, so the zero-initialised event keeps its
// terminating zero even for long input.
SDL_Event text(const char* utf8) {
  SDL_Event event{};
  event.type = SDL_TEXTINPUT;
  std::strncpy(event.text.text, utf8, sizeof event.text.text - 1);
  return event;
}

SDL_Event key_down(SDL_Keycode key, bool repeat = false) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.keysym.sym = key;
  // SDL marks auto-repeat with a nonzero repeat field; the Escape-held case checks that a repeat
  // still yields code 27.
  event.key.repeat = repeat ? 1 : 0;
  return event;
}

SDL_Event motion(int x, int y, std::uint32_t buttons = 0) {
  SDL_Event event{};
  event.type = SDL_MOUSEMOTION;
  event.motion.x = x;
  event.motion.y = y;
  event.motion.state = buttons;
  return event;
}

// clicks is SDL's count of quick presses; 2 on a left press is what the decoder reports as a
// double-click's second press.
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

Fed fed_for(const SDL_Event& event) {
  RecordingInput input;
  decode_event(event, input);
  return input.fed;
}

}  // namespace

// Typed characters as their codes 0..255; control keys that SDL reports only as key-downs give
// the codes a classic key press gives.
TEST(EventDecoder, CharactersAsTheirCodes) {
  // Text is read as UTF-8 limited to codes 0..255: a character beyond 255 and an overlong form
  // give nothing, and a stray continuation byte is skipped without losing the '+' after it.
  const struct {
    const char* what;
    SDL_Event event;
    Fed expected;
  } cases[] = {
      {"plus", text("+"), {"character 43"}},
      {"space", text(" "), {"character 32"}},
      {"two characters in one event", text("-/"), {"character 45", "character 47"}},
      {"Latin-1 letter", text("\xC3\xA9"), {"character 233"}},
      {"character beyond 255", text("\xE2\x82\xAC"), {}},
      {"stray continuation byte", text("\x80+"), {"character 43"}},
      {"overlong form of '+'", text("\xC0\xAB"), {}},
      {"Escape", key_down(SDLK_ESCAPE), {"character 27"}},
      {"Escape held down", key_down(SDLK_ESCAPE, true), {"character 27"}},
      {"Return", key_down(SDLK_RETURN), {"character 13"}},
      {"keypad Enter", key_down(SDLK_KP_ENTER), {"character 13"}},
      {"Backspace", key_down(SDLK_BACKSPACE), {"character 8"}},
      {"Tab", key_down(SDLK_TAB), {"character 9"}},
      {"a letter's key-down (its text follows)", key_down(SDLK_a), {}},
      {"an arrow key", key_down(SDLK_LEFT), {}},
  };
  for (const auto& c : cases) EXPECT_EQ(fed_for(c.event), c.expected) << c.what;
}

// Window positions as interior pixels, inside the 2 px edge (negative over it and beyond the
// window's left and top); SDL's buttons by the rule's numbers (left 1, right 2, middle 3) and
// masks (1, 2, 4); the window's own count of a left double-click's second press.
TEST(EventDecoder, PointerEventsInInteriorPixelsAndTheRulesButtons) {
  // Positions drop the 2 px edge: a motion at window pixel (52, 62) reaches the rule as (50, 60),
  // and (0, 0) as (-2, -2). Held masks map left 1, right 2, middle 4, so left plus middle is 5; a
  // side button's mask is dropped.
  const struct {
    const char* what;
    SDL_Event event;
    Fed expected;
  } cases[] = {
      {"the interior's top-left pixel", motion(2, 2), {"move 0 0 held 0 shift 0"}},
      {"the window's top-left pixel, on the edge", motion(0, 0), {"move -2 -2 held 0 shift 0"}},
      {"beyond the window, in a drag", motion(-10, 1100, SDL_BUTTON_LMASK), {"move -12 1098 held 1 shift 0"}},
      {"right held", motion(50, 50, SDL_BUTTON_RMASK), {"move 48 48 held 2 shift 0"}},
      {"left and middle held", motion(50, 50, SDL_BUTTON_MMASK | SDL_BUTTON_LMASK), {"move 48 48 held 5 shift 0"}},
      {"a side button held is not the handler's", motion(50, 50, SDL_BUTTON_X1MASK), {"move 48 48 held 0 shift 0"}},
      {"left press", button(true, SDL_BUTTON_LEFT, 52, 62), {"press 1 50 60"}},
      {"right press", button(true, SDL_BUTTON_RIGHT, 52, 62), {"press 2 50 60"}},
      {"middle press", button(true, SDL_BUTTON_MIDDLE, 52, 62), {"press 3 50 60"}},
      {"a side button's press", button(true, SDL_BUTTON_X1, 52, 62), {"press 4 50 60"}},
      {"a double-click's second press", button(true, SDL_BUTTON_LEFT, 52, 62, 2), {"press 1 50 60 second"}},
      {"left release", button(false, SDL_BUTTON_LEFT, 1, 1), {"release 1 -1 -1"}},
      {"right release", button(false, SDL_BUTTON_RIGHT, 52, 62), {"release 2 50 60"}},
  };
  for (const auto& c : cases) EXPECT_EQ(fed_for(c.event), c.expected) << c.what;
}

// Window events go back to the caller as a WindowAction; only the text and the press, the two
// input events, reach the recorder, as the last check shows.
TEST(EventDecoder, WindowEventsAreTheWindowsOwn) {
  RecordingInput input;
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  // Exposure asks for a repaint; both the window's close event and SDL_QUIT ask to close.
  EXPECT_EQ(decode_event(window_event(SDL_WINDOWEVENT_EXPOSED), input), WindowAction::repaint);
  EXPECT_EQ(decode_event(window_event(SDL_WINDOWEVENT_CLOSE), input), WindowAction::close);
  EXPECT_EQ(decode_event(quit, input), WindowAction::close);
  EXPECT_EQ(decode_event(window_event(SDL_WINDOWEVENT_FOCUS_GAINED), input), WindowAction::none);
  EXPECT_EQ(decode_event(text("+"), input), WindowAction::none);
  EXPECT_EQ(decode_event(button(true, SDL_BUTTON_LEFT, 52, 62), input), WindowAction::none);
  EXPECT_EQ(input.fed, (Fed{"character 43", "press 1 50 60"}));
}
