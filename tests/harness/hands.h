#pragma once

#include <X11/X.h>

#include <string_view>

// The user's hands on the program, the same on every platform: keys, the pointer over the
// picture area, the desktop's close button. Each platform plays them its own way (XTEST on an X
// server, the browser's input through its driver) and notes that input was played, so that the
// program is made sure to have it before it goes on (Passes).
//
// Keys are named by X keysyms (X11/keysym.h) everywhere. Pointer places are interior pixels of
// the picture area, counted from its top-left one: negative, or past 1013 and 763, they lie
// outside the area, as far as the screen reaches. Buttons are numbered as on X: 1 left,
// 2 middle, 3 right.
class Hands {
 public:
  virtual ~Hands() = default;

  // Printable ASCII characters, each typed as a user types it (with Shift where the keyboard
  // needs it for '+' or '*').
  void type(std::string_view characters);
  // Press and release of the key that yields `key` (Escape, Return, BackSpace, Tab, Left, F5,
  // or a printable one, which then types its character).
  void tap(KeySym key);
  void point_at_interior(int column, int row);
  void press(int button);
  void release(int button);
  void click(int button);
  // Two quick left clicks where the pointer is.
  void double_click();
  // The desktop asks the window to close, as its close button does.
  void request_close();
  // Returns once the platform has taken in all the input played so far, and stamped it with the
  // time it did (the times a double-click is judged by).
  virtual void sync() = 0;

  // Whether input was played since the last call, which forgets it.
  bool take_played();

 protected:
  virtual void play_character(char character) = 0;
  virtual void play_key(KeySym key) = 0;
  virtual void play_pointer(int column, int row) = 0;
  virtual void play_button(int button, bool down) = 0;
  virtual void play_close_request() = 0;

 private:
  bool played_ = false;
};
