/*
 * Each public action forwards to the platform's virtual play hook and marks played_. take_played
 * reads and clears that mark, so a caller learns whether input came since it last asked.
 */
#include "tests/harness/hands.h"

void Hands::type(std::string_view characters) {
  for (char character : characters) play_character(character);
  // The mark is set even for an empty string.
  played_ = true;
}

void Hands::tap(Key key) {
  play_key(key);
  played_ = true;
}

void Hands::point_at_interior(int column, int row) {
  play_pointer(column, row);
  played_ = true;
}

void Hands::press(Button button) {
  play_button(button, true);
  played_ = true;
}

void Hands::release(Button button) {
  play_button(button, false);
  played_ = true;
}

// press and release each set the mark.
void Hands::click(Button button) {
  press(button);
  release(button);
}

void Hands::double_click() {
  click(Button::left);
  click(Button::left);
}

void Hands::request_close() {
  play_close_request();
  played_ = true;
}

bool Hands::take_played() {
  // Reading clears the mark, so a second call returns false until more input is played.
  const bool played = played_;
  played_ = false;
  return played;
}
