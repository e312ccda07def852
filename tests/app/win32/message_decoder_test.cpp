#include "app/win32/message_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Fed = std::vector<std::string>;

// Stands for the pointer rule: writes down what the decoder feeds it, and answers a press with
// capture and a release with release, so that the answer can be seen to reach the window.
struct RecordingInput {
  Fed fed;

  PointerHold character(std::int16_t code) { return note("character " + std::to_string(code)); }
  PointerHold move(int c, int r, std::uint32_t held_buttons, unsigned held_shift_keys) {
    return note("move " + std::to_string(c) + " " + std::to_string(r) + " held " + std::to_string(held_buttons) +
                " shift " + std::to_string(held_shift_keys));
  }
  PointerHold press(PointerButton button, int c, int r, PressKind kind) {
    note("press " + std::to_string(static_cast<int>(button)) + " " + std::to_string(c) + " " + std::to_string(r) +
         (kind == PressKind::second_of_double_click ? " second" : ""));
    return PointerHold::capture;
  }
  PointerHold release(PointerButton button, int c, int r) {
    note("release " + std::to_string(static_cast<int>(button)) + " " + std::to_string(c) + " " + std::to_string(r));
    return PointerHold::release;
  }
  PointerHold capture_lost() { return note("capture lost"); }

  PointerHold note(const std::string& line) {
    fed.push_back(line);
    return PointerHold::keep;
  }
};

struct Message {
  UINT message;
  WPARAM wparam;
  LPARAM lparam;
  bool alt_held = false;
};

// Coordinates packed as Windows packs them: two signed 16-bit halves.
LPARAM at(int c, int r) { return MAKELPARAM(static_cast<WORD>(static_cast<short>(c)), static_cast<WORD>(static_cast<short>(r))); }

Message character(WPARAM code, unsigned repeats = 1) { return {WM_CHAR, code, static_cast<LPARAM>(repeats)}; }
Message move(int c, int r, WPARAM keys = 0, bool alt = false) { return {WM_MOUSEMOVE, keys, at(c, r), alt}; }

struct Decoded {
  Fed fed;
  PointerHold hold;
};

Decoded decode(const Message& m) {
  RecordingInput input;
  const PointerHold hold = decode_message(m.message, m.wparam, m.lparam, m.alt_held, input);
  return {input.fed, hold};
}

}  // namespace

// Characters as typed reach the key handler as their codes 0..255, control characters (Escape,
// Enter, Backspace, Tab) included, each repeat of a held key once; others are not its business.
TEST(MessageDecoder, CharactersAsTheirCodes) {
  const struct {
    const char* what;
    Message message;
    Fed expected;
  } cases[] = {
      {"plus", character('+'), {"character 43"}},
      {"space", character(' '), {"character 32"}},
      {"Escape", character(27), {"character 27"}},
      {"Enter", character(13), {"character 13"}},
      {"Backspace", character(8), {"character 8"}},
      {"Latin-1 letter", character(0xE9), {"character 233"}},
      {"the last single-byte code", character(0xFF), {"character 255"}},
      {"character beyond 255", character(0x20AC), {}},
      {"half of a surrogate pair", character(0xD83D), {}},
      {"three repeats in one message", character('.', 3), {"character 46", "character 46", "character 46"}},
      {"a key-down alone (its character follows)", {WM_KEYDOWN, VK_LEFT, 1}, {}},
      {"a character typed with Alt", {WM_SYSCHAR, '+', 1}, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(decode(c.message).fed, c.expected) << c.what;
}

// Picture1's client area is the interior, so its pixels come as they are, signed; held buttons
// and shift keys by the rule's masks (left 1, right 2, middle 4; shift 1, ctrl 2, alt 4); each
// button's messages by the rule's numbers (left 1, right 2, middle 3), Windows' double-click
// message as the second press of a double-click; the rule's word on the hold goes back to the
// window as it is.
TEST(MessageDecoder, PointerMessagesInInteriorPixelsAndTheRulesButtons) {
  const struct {
    const char* what;
    Message message;
    Fed expected;
    PointerHold hold;
  } cases[] = {
      {"a move", move(507, 367), {"move 507 367 held 0 shift 0"}, PointerHold::keep},
      {"left of and above the interior", move(-10, -20, MK_LBUTTON), {"move -10 -20 held 1 shift 0"}, PointerHold::keep},
      {"right held", move(50, 50, MK_RBUTTON), {"move 50 50 held 2 shift 0"}, PointerHold::keep},
      {"left, middle and shift", move(50, 50, MK_LBUTTON | MK_MBUTTON | MK_SHIFT), {"move 50 50 held 5 shift 1"}, PointerHold::keep},
      {"ctrl and alt", move(50, 50, MK_CONTROL, true), {"move 50 50 held 0 shift 6"}, PointerHold::keep},
      {"left press", {WM_LBUTTONDOWN, MK_LBUTTON, at(50, 60)}, {"press 1 50 60"}, PointerHold::capture},
      {"right press", {WM_RBUTTONDOWN, MK_RBUTTON, at(50, 60)}, {"press 2 50 60"}, PointerHold::capture},
      {"middle press", {WM_MBUTTONDOWN, MK_MBUTTON, at(50, 60)}, {"press 3 50 60"}, PointerHold::capture},
      {"left double-click", {WM_LBUTTONDBLCLK, MK_LBUTTON, at(50, 60)}, {"press 1 50 60 second"}, PointerHold::capture},
      {"right double-click", {WM_RBUTTONDBLCLK, MK_RBUTTON, at(50, 60)}, {"press 2 50 60 second"}, PointerHold::capture},
      {"middle double-click", {WM_MBUTTONDBLCLK, MK_MBUTTON, at(50, 60)}, {"press 3 50 60 second"}, PointerHold::capture},
      {"left release outside", {WM_LBUTTONUP, 0, at(1100, -5)}, {"release 1 1100 -5"}, PointerHold::release},
      {"right release", {WM_RBUTTONUP, 0, at(50, 60)}, {"release 2 50 60"}, PointerHold::release},
      {"middle release", {WM_MBUTTONUP, 0, at(50, 60)}, {"release 3 50 60"}, PointerHold::release},
      {"the hold taken away", {WM_CAPTURECHANGED, 0, 0}, {"capture lost"}, PointerHold::keep},
  };
  for (const auto& c : cases) {
    const Decoded d = decode(c.message);
    EXPECT_EQ(d.fed, c.expected) << c.what;
    EXPECT_EQ(d.hold, c.hold) << c.what;
  }
}
