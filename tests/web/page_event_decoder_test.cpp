// The page's input as the program decodes it and its pointer rule hands it to the picture area's
// handlers: which events reach a handler, with what arguments, and which are left out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/pointer_coordinates.h"
#include "app/pointer_rule.h"
#include "app/web/page_event_decoder.h"

namespace {

// Records the handler calls, one line each.
struct Recorder {
  std::vector<std::string> calls;
  void Picture1_KeyPress(const std::int16_t& KeyAscii) { calls.push_back("key " + std::to_string(KeyAscii)); }
  void Picture1_MouseMove(const std::int16_t& Button, const std::int16_t& Shift, const float& X, const float& Y) {
    calls.push_back("move " + std::to_string(Button) + " " + std::to_string(Shift) + " " + std::to_string(X) + " " +
                    std::to_string(Y));
  }
  void Picture1_Click() { calls.push_back("click"); }
  void Picture1_DblClick() { calls.push_back("double-click"); }
};

PageEvent character(int code) { return {PageEvent::character, code, 0, 0, 0, 0}; }
PageEvent move(int c, int r, int buttons = 0, int shift = 0) { return {PageEvent::move, c, r, 0, buttons, shift}; }
PageEvent press(int c, int r, int button = 0) { return {PageEvent::press, c, r, button, 0, 0}; }
PageEvent release(int c, int r, int button = 0) { return {PageEvent::release, c, r, button, 0, 0}; }
PageEvent second_press(int c, int r) { return {PageEvent::second_press, c, r, 0, 1, 0}; }
PageEvent let_go() { return {PageEvent::let_go, 0, 0, 0, 0, 0}; }

std::string moved(int buttons, int shift, int c, int r) {
  return "move " + std::to_string(buttons) + " " + std::to_string(shift) + " " + std::to_string(interior_x(c)) + " " +
         std::to_string(interior_y(r));
}

struct Case {
  const char* name;
  std::vector<PageEvent> events;
  std::vector<std::string> calls;
};

const std::vector<Case> kCases = {
    {"characters as typed, control characters included", {character('+'), character(27), character(13), character(255)},
     {"key 43", "key 27", "key 13", "key 255"}},
    {"characters beyond 255 are not the area's", {character(256), character(0x20AC)}, {}},
    {"moves over the interior in its units, with buttons and shift keys", {move(0, 0), move(507, 367, 2, 5)},
     {moved(0, 0, 0, 0), moved(2, 5, 507, 367)}},
    {"moves over the edge or beyond the area reach no handler", {move(-1, 10), move(10, -2), move(1014, 10), move(10, 764)},
     {}},
    {"a move to where the last one went is left out", {move(5, 5), move(5, 5), move(6, 5), move(5, 5)},
     {moved(0, 0, 5, 5), moved(0, 0, 6, 5), moved(0, 0, 5, 5)}},
    {"a press and release of the left or right button over the interior click",
     {press(10, 10, 0), release(11, 12, 0), press(10, 10, 2), release(10, 10, 2)}, {"click", "click"}},
    {"the middle button does not click", {press(10, 10, 1), release(10, 10, 1)}, {}},
    {"a release outside the interior does not click", {press(10, 10), release(-3, 10)}, {}},
    {"a press outside the interior arms no click", {press(-3, 10), release(10, 10)}, {}},
    {"a drag from the interior is followed beyond it, until the release",
     {press(10, 10), move(-40, -60, 1), move(2000, 900, 1), release(2000, 900), move(-40, -60)},
     {moved(1, 0, -40, -60), moved(1, 0, 2000, 900)}},
    {"the second press of a double-click quits instead of clicking again",
     {press(10, 10), release(10, 10), press(10, 10), second_press(10, 10), release(10, 10)}, {"click", "double-click"}},
    {"a double-click's second press on the edge is not the area's", {press(-1, 10), second_press(-1, 10)}, {}},
    {"a pointer the browser takes away neither clicks nor drags", {press(10, 10), let_go(), move(-5, -5), release(10, 10)},
     {}},
};

TEST(PageEventDecoder, DecodesEachCaseIntoItsHandlerCalls) {
  for (const Case& row : kCases) {
    Recorder recorder;
    PointerRule<Recorder> rule(recorder);
    for (const PageEvent& event : row.events) decode_page_event(event, rule);
    EXPECT_EQ(recorder.calls, row.calls) << row.name;
  }
}

}  // namespace
