#include "app/win32/message_decoder.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/app/area_input_printer.h"

namespace {

using Input = std::vector<AreaInput>;

constexpr PointerButton kLeft = PointerButton::left, kRight = PointerButton::right, kMiddle = PointerButton::middle;

AreaInput typed(int code, std::uint16_t repeats = 1) {
  return AreaInput::character(static_cast<std::int16_t>(code), repeats);
}
AreaInput moved(int c, int r, std::uint32_t held, unsigned shift) { return AreaInput::move(c, r, held, shift); }
AreaInput pressed(PointerButton button, int c, int r) { return AreaInput::press(button, c, r); }
AreaInput second_pressed(PointerButton button, int c, int r) {
  return AreaInput::press(button, c, r, PressKind::second_of_double_click);
}
AreaInput released(PointerButton button, int c, int r) { return AreaInput::release(button, c, r); }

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

Input decode(const Message& m) {
  const AreaInputs decoded = decode_message(m.message, m.wparam, m.lparam, m.alt_held);
  return Input(decoded.begin(), decoded.end());
}

}  // namespace

// Characters as typed reach the key handler as their codes 0..255, control characters (Escape,
// Enter, Backspace, Tab) included, with the count of a held key's repeats; others are not its
// business.
TEST(MessageDecoder, CharactersAsTheirCodes) {
  const struct {
    const char* what;
    Message message;
    Input expected;
  } cases[] = {
      {"plus", character('+'), {typed(43)}},
      {"space", character(' '), {typed(32)}},
      {"Escape", character(27), {typed(27)}},
      {"Enter", character(13), {typed(13)}},
      {"Backspace", character(8), {typed(8)}},
      {"Latin-1 letter", character(0xE9), {typed(233)}},
      {"the last single-byte code", character(0xFF), {typed(255)}},
      {"character beyond 255", character(0x20AC), {}},
      {"half of a surrogate pair", character(0xD83D), {}},
      {"three repeats in one message", character('.', 3), {typed(46, 3)}},
      {"a key-down alone (its character follows)", {WM_KEYDOWN, VK_LEFT, 1}, {}},
      {"a character typed with Alt", {WM_SYSCHAR, '+', 1}, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(decode(c.message), c.expected) << c.what;
}

// Picture1's client area is the interior, so its pixels come as they are, signed; held buttons
// and shift keys by the rule's masks (left 1, right 2, middle 4; shift 1, ctrl 2, alt 4); each
// button's messages by the rule's numbers (left 1, right 2, middle 3), Windows' double-click
// message as the second press of a double-click.
TEST(MessageDecoder, PointerMessagesInInteriorPixelsAndTheRulesButtons) {
  const struct {
    const char* what;
    Message message;
    Input expected;
  } cases[] = {
      {"a move", move(507, 367), {moved(507, 367, 0, 0)}},
      {"left of and above the interior", move(-10, -20, MK_LBUTTON), {moved(-10, -20, 1, 0)}},
      {"right held", move(50, 50, MK_RBUTTON), {moved(50, 50, 2, 0)}},
      {"left, middle and shift", move(50, 50, MK_LBUTTON | MK_MBUTTON | MK_SHIFT), {moved(50, 50, 5, 1)}},
      {"ctrl and alt", move(50, 50, MK_CONTROL, true), {moved(50, 50, 0, 6)}},
      {"left press", {WM_LBUTTONDOWN, MK_LBUTTON, at(50, 60)}, {pressed(kLeft, 50, 60)}},
      {"right press", {WM_RBUTTONDOWN, MK_RBUTTON, at(50, 60)}, {pressed(kRight, 50, 60)}},
      {"middle press", {WM_MBUTTONDOWN, MK_MBUTTON, at(50, 60)}, {pressed(kMiddle, 50, 60)}},
      {"left double-click", {WM_LBUTTONDBLCLK, MK_LBUTTON, at(50, 60)}, {second_pressed(kLeft, 50, 60)}},
      {"right double-click", {WM_RBUTTONDBLCLK, MK_RBUTTON, at(50, 60)}, {second_pressed(kRight, 50, 60)}},
      {"middle double-click", {WM_MBUTTONDBLCLK, MK_MBUTTON, at(50, 60)}, {second_pressed(kMiddle, 50, 60)}},
      {"left release outside", {WM_LBUTTONUP, 0, at(1100, -5)}, {released(kLeft, 1100, -5)}},
      {"right release", {WM_RBUTTONUP, 0, at(50, 60)}, {released(kRight, 50, 60)}},
      {"middle release", {WM_MBUTTONUP, 0, at(50, 60)}, {released(kMiddle, 50, 60)}},
      {"the hold taken away", {WM_CAPTURECHANGED, 0, 0}, {AreaInput::capture_lost()}},
  };
  for (const auto& c : cases) EXPECT_EQ(decode(c.message), c.expected) << c.what;
}
