// GoogleTest comes before the X headers, whose macros (None, Bool) would clash with it.
#include <gtest/gtest.h>

#include "tests/window/harness/cycle_script.h"

// Each action captures its arguments by value, so the returned function stays usable after the
// caller's string or vector is gone; characters are typed one at a time in order.
std::function<void(XTestInput&)> type(const std::string& characters) {
  return [characters](XTestInput& input) {
    for (char character : characters) input.type(character);
  };
}

std::function<void(XTestInput&)> tap(const std::vector<KeySym>& keys) {
  return [keys](XTestInput& input) {
    for (KeySym key : keys) input.tap(key);
  };
}

// Interior pixel (column, row) is turned into screen coordinates through window_layout before the
// pointer moves there.
std::function<void(XTestInput&)> move_to_interior(int column, int row) {
  return [column, row](XTestInput& input) {
    input.move_to(window_layout::interior_screen_x(column), window_layout::interior_screen_y(row));
  };
}

std::function<void(XTestInput&)> left_click() {
  return [](XTestInput& input) { input.click(Button1); };
}
