// Keys of a keyboard the program was not started with, among them dead keys: the keyboard's new
// layout reaches the program, and a dead key with the key after it types the one character they
// make together, through the input method of the user's locale, as in any other X program.
#include <gtest/gtest.h>

#include <X11/XKBlib.h>
#include <X11/keysym.h>

#include "tests/harness/cycle_script.h"
#include "tests/harness/x11/program_sessions.h"

namespace {

// Puts each key symbol on a key that had none, as a new keyboard layout would.
void add_keys(Display* display, const std::vector<KeySym>& symbols) {
  int first = 0, last = 0;
  XDisplayKeycodes(display, &first, &last);
  auto symbol = symbols.begin();
  for (int keycode = last; keycode >= first && symbol != symbols.end(); --keycode) {
    if (XkbKeycodeToKeysym(display, static_cast<KeyCode>(keycode), 0, 0) != NoSymbol) continue;
    KeySym one = *symbol++;
    XChangeKeyboardMapping(display, keycode, 1, &one, 1);
  }
  ASSERT_EQ(symbol, symbols.end()) << "no free keys left";
  XSync(display, False);
}

TEST(DeadKeys, ADeadKeyAndSpaceTypeTheCharacterTheyMake) {
  // A locale with a table of what dead keys make (the C locale's has none).
  LinuxProgramSession session({.environment = {"LC_ALL=C.UTF-8"}});
  CycleScript script(session, 1);
  Display* display = session.x.display();
  // Keys of this keyboard alone, by their X key symbols.
  const auto tap_symbols = [&session](std::vector<KeySym> symbols) {
    return [&session, symbols](Hands&) {
      for (KeySym symbol : symbols) session.x.hands().tap_key_symbol(symbol);
    };
  };
  script.run({{type(" "), {2}, true, "Space in the initial run: one frame forward, then stopped"}});
  add_keys(display, {XK_dead_stroke, XK_dead_belowcomma});
  script.run({
      {tap_symbols({XK_dead_stroke, XK_space}), {1}, true, "dead stroke, then Space: a slash, one frame back"},
      {tap_symbols({XK_dead_belowcomma, XK_space}), {3, 4}, false, "dead comma below, then Space: a comma, run forward"},
  });
}

}  // namespace
