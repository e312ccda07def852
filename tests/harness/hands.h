#pragma once

#include <string_view>

// The keys a user names rather than types. Pause types nothing, and no desktop binds it: the X
// platforms tap it after the input of a pause, as the marker that all of it has arrived.
enum class Key {
  escape, enter, backspace, tab, left, right, up, down, home, end, insert, delete_forward,
  f1, f5, f12, shift, keypad_plus, pause,
};

enum class Button { left, middle, right };

// The user's hands on the program, the same on every platform: characters typed, keys named,
// the pointer over the picture area, the desktop's close button. Each platform's launcher plays
// them its own way (XTEST key symbols on an X server, under Wine too; the browser's key names
// through its driver) and notes that input was played, so that the program is made sure to have
// it before it goes on (Passes).
//
// Pointer places are interior pixels of the picture area, counted from its top-left one:
// negative, or past 1013 and 763, they lie outside the area, as far as the screen reaches.
class Hands {
 public:
  virtual ~Hands() = default;

  // Printable ASCII characters, each typed as a user types it (with Shift where the keyboard
  // needs it for '+' or '*').
  void type(std::string_view characters);
  // Press and release of a named key.
  void tap(Key key);
  void point_at_interior(int column, int row);
  void press(Button button);
  void release(Button button);
  void click(Button button);
  // Two quick left clicks where the pointer is.
  void double_click();
  // The desktop asks the window to close, as its close button does.
  void request_close();
  // Returns once the platform has taken in all the input played so far, and stamped it with the
  // time it did (the times a double-click is judged by).
  virtual void sync() = 0;
  // Makes sure the program can tell when all the input played so far has reached it, before it
  // is told to take it in (Passes).
  virtual void end_input() = 0;

  // Whether input was played since the last call, which forgets it.
  bool take_played();

 protected:
  virtual void play_character(char character) = 0;
  virtual void play_key(Key key) = 0;
  virtual void play_pointer(int column, int row) = 0;
  virtual void play_button(Button button, bool down) = 0;
  virtual void play_close_request() = 0;
  // For input a platform's own hands play beyond these.
  void note_played() { played_ = true; }

 private:
  bool played_ = false;
};
