#pragma once

#include <X11/Xlib.h>

#include <string>

// The characters that key presses in the window type, through Xlib's input method as the user's
// locale and XMODIFIERS choose it: dead keys and the Compose key build their characters, as in
// any other X program. Where no input method can be opened, each key types what its key symbol
// says in Latin-1.
class TextInput {
 public:
  TextInput(Display* display, Window window);
  ~TextInput();
  TextInput(const TextInput&) = delete;
  TextInput& operator=(const TextInput&) = delete;

  // The events the input method itself needs the window to ask for, beyond key presses; key
  // releases are never among them (the window asks for none).
  long wanted_events() const;

  // Whether the input method takes this event for itself (a dead key, a key in the middle of a
  // compose sequence); such an event is not the window's. Every event passes here first.
  bool takes(XEvent& event) const;

  // The most characters one key press types: the bytes of its text as the input method or the
  // key symbol gives it, before it is written as UTF-8.
  static constexpr int max_typed_characters = 64;

  // The text a key press types, in UTF-8; empty for keys that type nothing (arrows, shift keys,
  // a dead key waiting for the next).
  std::string typed(XKeyEvent& key) const;

  // The window gained or lost the keyboard focus.
  void focus(bool gained) const;

 private:
  XIM method_ = nullptr;
  XIC context_ = nullptr;
};
