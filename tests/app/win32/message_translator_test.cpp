#include "app/win32/message_translator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The picture area's handlers, writing down each call with its arguments.
struct RecordingHandlers {
  std::vector<std::string> calls;

  void Picture1_KeyPress(const std::int16_t& KeyAscii) { calls.push_back("KeyPress " + std::to_string(KeyAscii)); }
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
Message left_down(int c, int r) { return {WM_LBUTTONDOWN, MK_LBUTTON, at(c, r)}; }
Message left_double(int c, int r) { return {WM_LBUTTONDBLCLK, MK_LBUTTON, at(c, r)}; }
Message left_up(int c, int r) { return {WM_LBUTTONUP, 0, at(c, r)}; }
Message right_down(int c, int r) { return {WM_RBUTTONDOWN, MK_RBUTTON, at(c, r)}; }
Message right_double(int c, int r) { return {WM_RBUTTONDBLCLK, MK_RBUTTON, at(c, r)}; }
Message right_up(int c, int r) { return {WM_RBUTTONUP, 0, at(c, r)}; }
Message middle_down(int c, int r) { return {WM_MBUTTONDOWN, MK_MBUTTON, at(c, r)}; }
Message middle_up(int c, int r) { return {WM_MBUTTONUP, 0, at(c, r)}; }

using Calls = std::vector<std::string>;
using Hold = MessageTranslator::PointerHold;

struct Translated {
  Calls calls;
  std::vector<Hold> holds;
  std::vector<RecordingHandlers::Move> moves;
};

Translated translate(const std::vector<Message>& messages) {
  MessageTranslator translator;
  RecordingHandlers handlers;
  Translated result;
  for (const Message& m : messages) result.holds.push_back(translator.translate(m.message, m.wparam, m.lparam, m.alt_held, handlers));
  result.calls = handlers.calls;
  result.moves = handlers.moves;
  return result;
}

}  // namespace

// Characters as typed reach the key handler as their codes 0..255, control characters (Escape,
// Enter, Backspace, Tab) included, each repeat of a held key once; others are not its business.
TEST(MessageTranslator, CharactersBecomeKeyPressCodes) {
  const struct {
    const char* what;
    std::vector<Message> messages;
    Calls expected;
  } cases[] = {
      {"plus", {character('+')}, {"KeyPress 43"}},
      {"space", {character(' ')}, {"KeyPress 32"}},
      {"Escape", {character(27)}, {"KeyPress 27"}},
      {"Enter", {character(13)}, {"KeyPress 13"}},
      {"Backspace", {character(8)}, {"KeyPress 8"}},
      {"Latin-1 letter", {character(0xE9)}, {"KeyPress 233"}},
      {"the last single-byte code", {character(0xFF)}, {"KeyPress 255"}},
      {"character beyond 255", {character(0x20AC)}, {}},
      {"half of a surrogate pair", {character(0xD83D)}, {}},
      {"three repeats in one message", {character('.', 3)}, {"KeyPress 46", "KeyPress 46", "KeyPress 46"}},
      {"a key-down alone (its character follows)", {{WM_KEYDOWN, VK_LEFT, 1}}, {}},
      {"a character typed with Alt", {{WM_SYSCHAR, '+', 1}}, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(translate(c.messages).calls, c.expected) << c.what;
}

// Picture1's client area is the interior, so its pixels come as they are, in the interior's
// units: X = c * 14.882806 / 1014, Y = r * 0.0390625.
TEST(MessageTranslator, PointerMovesInInteriorUnits) {
  const struct {
    int c, r;
    float X, Y, tolerance;
  } cases[] = {
      {0, 0, 0.0F, 0.0F, 0.0F},
      {507, 367, 7.4414F, 14.3359375F, 1e-4F},
      {1013, 733, 14.868F, 28.6328125F, 1e-3F},
  };
  for (const auto& c : cases) {
    const Translated t = translate({move(c.c, c.r)});
    ASSERT_EQ(t.moves.size(), 1U) << c.c << "," << c.r;
    EXPECT_NEAR(t.moves[0].X, c.X, c.tolerance) << c.c << "," << c.r;
    EXPECT_NEAR(t.moves[0].Y, c.Y, c.tolerance) << c.c << "," << c.r;
  }
}

// Windows reports the pointer again where it already was (after a press, or as a window
// appears under it); that is no move. A move back to an earlier place is one.
TEST(MessageTranslator, OnlyRealMovesReachTheHandler) {
  const Translated t = translate({move(10, 10), move(10, 10), left_down(10, 10), move(10, 10), move(11, 10), move(10, 10)});
  EXPECT_EQ(t.moves.size(), 3U);
}

// Held buttons and shift keys reach the handler as its masks: left 1, right 2, middle 4; shift
// 1, ctrl 2, alt 4.
TEST(MessageTranslator, ButtonAndShiftMasksAsTheHandlerKnowsThem) {
  const Translated t = translate({move(50, 50, MK_RBUTTON), move(51, 50, MK_LBUTTON | MK_MBUTTON | MK_SHIFT),
                                  move(52, 50, MK_CONTROL, true)});
  ASSERT_EQ(t.moves.size(), 3U);
  EXPECT_EQ(t.moves[0].Button, 2);
  EXPECT_EQ(t.moves[0].Shift, 0);
  EXPECT_EQ(t.moves[1].Button, 5);
  EXPECT_EQ(t.moves[1].Shift, 1);
  EXPECT_EQ(t.moves[2].Button, 0);
  EXPECT_EQ(t.moves[2].Shift, 6);
}

// A press inside the interior holds the pointer until every button is up, and the moves held
// so go on being reported outside the interior, negative to the left and above; outside, and
// not held, nothing is reported.
TEST(MessageTranslator, DragFromInsideIsFollowedOutside) {
  const Translated t = translate({left_down(100, 100), right_down(100, 100), move(-10, -20, MK_LBUTTON | MK_RBUTTON),
                                  move(1100, 900, MK_LBUTTON | MK_RBUTTON), right_up(1100, 900), left_up(1100, 900),
                                  move(-10, -20), move(1014, 5), move(5, 764)});
  EXPECT_EQ(t.holds, (std::vector<Hold>{Hold::capture, Hold::keep, Hold::keep, Hold::keep, Hold::keep, Hold::release,
                                        Hold::keep, Hold::keep, Hold::keep}));
  ASSERT_EQ(t.moves.size(), 2U);
  EXPECT_FLOAT_EQ(t.moves[0].X, -10 * 14.882806F / 1014);
  EXPECT_FLOAT_EQ(t.moves[0].Y, -20 * 0.0390625F);
  EXPECT_EQ(t.moves[0].Button, 3);
  EXPECT_GT(t.moves[1].X, 14.882806F);
  EXPECT_GT(t.moves[1].Y, 29.84375F);
  EXPECT_EQ(t.calls, (Calls{"MouseMove", "MouseMove"})) << "released outside: no click";
}

// Once the hold is taken away, the drag is over: moves outside stop and the release makes no
// click.
TEST(MessageTranslator, ALostHoldEndsTheDrag) {
  MessageTranslator translator;
  RecordingHandlers handlers;
  translator.translate(WM_LBUTTONDOWN, MK_LBUTTON, at(100, 100), false, handlers);
  translator.hold_lost();
  translator.translate(WM_MOUSEMOVE, MK_LBUTTON, at(-5, 50), false, handlers);
  EXPECT_EQ(translator.translate(WM_LBUTTONUP, 0, at(100, 100), false, handlers), Hold::keep);
  EXPECT_EQ(handlers.calls, Calls{});
}

// A click is a left or right press and release both over the interior. Windows itself tells
// the second press of a left double-click, which delivers the double-click after the first
// pair's click; any other button's double press is a press like any other.
TEST(MessageTranslator, ClicksAndDoubleClicks) {
  const struct {
    const char* what;
    std::vector<Message> messages;
    Calls expected;
  } cases[] = {
      {"left click", {left_down(50, 50), left_up(60, 70)}, {"Click"}},
      {"right click", {right_down(50, 50), right_up(50, 50)}, {"Click"}},
      {"middle button", {middle_down(50, 50), middle_up(50, 50)}, {}},
      {"released outside the interior", {left_down(50, 50), left_up(1014, 50)}, {}},
      {"released above the interior", {left_down(50, 50), left_up(50, -1)}, {}},
      {"release without a press", {left_up(50, 50)}, {}},
      {"left double-click", {left_down(50, 50), left_up(50, 50), left_double(50, 50), left_up(50, 50)}, {"Click", "DblClick"}},
      {"right double-click is two clicks",
       {right_down(50, 50), right_up(50, 50), right_double(50, 50), right_up(50, 50)},
       {"Click", "Click"}},
      {"a left click while the right button is held", {right_down(50, 50), left_down(50, 50), left_up(50, 50), right_up(50, 50)},
       {"Click", "Click"}},
  };
  for (const auto& c : cases) EXPECT_EQ(translate(c.messages).calls, c.expected) << c.what;
}
