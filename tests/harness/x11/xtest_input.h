#pragma once

#include <X11/Xlib.h>

#include <vector>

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
  // The keys pressed in order and released in the reverse order, as a shortcut like Alt+F4 is.
  void chord(const std::vector<KeySym>& keysyms);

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
