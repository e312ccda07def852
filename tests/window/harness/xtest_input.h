#pragma once

#include <X11/Xlib.h>

// Plays the user through the XTEST extension: the server takes these as real key presses and
// pointer actions and sends them to the window that has the focus or lies under the pointer.
class XTestInput {
 public:
  explicit XTestInput(Display* display) : display_(display) {}

  // Types one printable ASCII character, holding Shift when the keyboard map needs it ('+', '*').
  void type(char character);
  void type_escape();
  // Press and release of the key that yields `keysym`, with Shift when needed.
  void tap(KeySym keysym);

  // Screen coordinates.
  void move_to(int x, int y);
  void press(int button);
  void release(int button);
  void click(int button);
  // Two left clicks in quick succession at the pointer's position.
  void double_click();

  // Sends what is buffered; `sync` also waits until the server has taken it.
  void flush();
  void sync();

 private:
  Display* display_;
};
