/*
 * Turns key symbols, characters and pointer actions into XTEST requests on one display connection;
 * each call flushes, so the server gets the events at once without the caller waiting, and `sync`
 * waits for the server when a test needs that.
 */
#include "tests/harness/x11/xtest_input.h"

#include <X11/XKBlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <stdexcept>
#include <string>

void XTestInput::tap(KeySym keysym) {
  const KeyCode keycode = XKeysymToKeycode(display_, keysym);
  if (keycode == 0) throw std::runtime_error("no key yields keysym " + std::to_string(keysym));
  // Shift is added only when the key's plain level in group 0 lacks the symbol and its shifted
  // level has it, as with a key whose plain level is '8' and shifted level '*'.
  const bool needs_shift = XkbKeycodeToKeysym(display_, keycode, 0, 0) != keysym &&
                           XkbKeycodeToKeysym(display_, keycode, 0, 1) == keysym;
  const KeyCode shift = XKeysymToKeycode(display_, XK_Shift_L);
  // Shift goes down before the key and comes up after it, so the program sees the key with Shift
  // held.
  if (needs_shift) XTestFakeKeyEvent(display_, shift, True, CurrentTime);
  XTestFakeKeyEvent(display_, keycode, True, CurrentTime);
  XTestFakeKeyEvent(display_, keycode, False, CurrentTime);
  if (needs_shift) XTestFakeKeyEvent(display_, shift, False, CurrentTime);
  flush();
}

void XTestInput::chord(const std::vector<KeySym>& keysyms) {
  std::vector<KeyCode> keycodes;
  // Every key symbol is resolved before any key goes down, so an unknown one throws without
  // leaving a key held.
  for (KeySym keysym : keysyms) {
    const KeyCode keycode = XKeysymToKeycode(display_, keysym);
    if (keycode == 0) throw std::runtime_error("no key yields keysym " + std::to_string(keysym));
    keycodes.push_back(keycode);
  }
  for (KeyCode keycode : keycodes) XTestFakeKeyEvent(display_, keycode, True, CurrentTime);
  // Releasing in reverse order lets the modifiers pressed first stay held until the last key is
  // up.
  for (auto keycode = keycodes.rbegin(); keycode != keycodes.rend(); ++keycode) {
    XTestFakeKeyEvent(display_, *keycode, False, CurrentTime);
  }
  flush();
}

// Printable ASCII keysyms are the character codes themselves.
void XTestInput::type(char character) {
  // Control characters, DEL and bytes above 0x7e are refused before any event is sent.
  if (character < 0x20 || character > 0x7e) throw std::invalid_argument("type() takes printable ASCII only");
  tap(static_cast<KeySym>(character));
}

void XTestInput::type_escape() { tap(XK_Escape); }

void XTestInput::move_to(int x, int y) {
  // Screen -1 moves the pointer on the screen it is currently on.
  XTestFakeMotionEvent(display_, -1, x, y, CurrentTime);
  flush();
}

void XTestInput::press(int button) {
  XTestFakeButtonEvent(display_, static_cast<unsigned>(button), True, CurrentTime);
  flush();
}

void XTestInput::release(int button) {
  XTestFakeButtonEvent(display_, static_cast<unsigned>(button), False, CurrentTime);
  flush();
}

void XTestInput::click(int button) {
  press(button);
  release(button);
}

void XTestInput::double_click() {
  click(Button1);
  // The two clicks follow each other with no pause, each flushed on its own.
  click(Button1);
}

void XTestInput::flush() { XFlush(display_); }
void XTestInput::sync() { XSync(display_, False); }
