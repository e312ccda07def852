// The page's input as the program decodes it: which events are the picture area's input, and in
// what terms; what that input then does is the input rule's (tests/app).
#include <gtest/gtest.h>

#include <vector>

#include "app/web/page_event_decoder.h"
#include "tests/app/area_input_printer.h"

namespace {

using Input = std::vector<AreaInput>;

// The helpers fill a PageEvent positionally as kind, then column (or character code), row, button,
// buttons mask and shift mask, leaving at zero whatever that kind does not use.
PageEvent character(int code) { return {PageEvent::character, code, 0, 0, 0, 0}; }
PageEvent move(int c, int r, int buttons = 0, int shift = 0) { return {PageEvent::move, c, r, 0, buttons, shift}; }
PageEvent press(int c, int r, int button = 0) { return {PageEvent::press, c, r, button, 0, 0}; }
PageEvent release(int c, int r, int button = 0) { return {PageEvent::release, c, r, button, 0, 0}; }
// A second press carries no button number but a buttons mask of 1, and the expected input decodes
// it as a left press of kind second_of_double_click.
PageEvent second_press(int c, int r) { return {PageEvent::second_press, c, r, 0, 1, 0}; }
PageEvent let_go() { return {PageEvent::let_go, 0, 0, 0, 0, 0}; }

// kFourth is the cast value 4 that the expected input gives to the page's button 3, beyond the
// named left, middle and right.
constexpr PointerButton kLeft = PointerButton::left, kRight = PointerButton::right, kMiddle = PointerButton::middle,
                        kFourth = static_cast<PointerButton>(4);

// The code is narrowed to int16_t for AreaInput::character; the cases pass only codes from 0 to
// 255 here, since codes outside that range are expected to decode to nothing.
AreaInput typed(int code) { return AreaInput::character(static_cast<std::int16_t>(code)); }

// Each event may decode to none, one or several area inputs, appended in event order, so a case
// compares the whole flattened sequence; character(256), for one, adds nothing.
Input decode(const std::vector<PageEvent>& events) {
  Input input;
  for (const PageEvent& event : events) {
    const AreaInputs decoded = decode_page_event(event);
    input.insert(input.end(), decoded.begin(), decoded.end());
  }
  return input;
}

// A case pairs the page events, played in order, with the exact area input they must decode to;
// its name labels any mismatch.
struct Case {
  const char* name;
  std::vector<PageEvent> events;
  Input input;
};

// Coordinates go through unchanged even off the area: move(-1, 10) stays (-1, 10) and move(2000,
// 900, 1) keeps its mask of 1, with no clamping expected of the decoder.
const std::vector<Case> kCases = {
    {"characters as typed, control characters included", {character('+'), character(27), character(13), character(255)},
     {typed(43), typed(27), typed(13), typed(255)}},
    {"characters beyond 255 are not the area's", {character(256), character(0x20AC), character(-1)}, {}},
    {"moves in interior pixels, with buttons and shift keys as the page's masks", {move(0, 0), move(507, 367, 2, 5)},
     {AreaInput::move(0, 0, 0, 0), AreaInput::move(507, 367, 2, 5)}},
    {"moves over the edge or beyond the area, as they are",
     {move(-1, 10), move(10, -2), move(1014, 10), move(2000, 900, 1)},
     {AreaInput::move(-1, 10, 0, 0), AreaInput::move(10, -2, 0, 0), AreaInput::move(1014, 10, 0, 0),
      AreaInput::move(2000, 900, 1, 0)}},
    {"the page's buttons by the rule's numbers: left, middle, right, then the mouse's further ones",
     {press(10, 10, 0), release(11, 12, 0), press(10, 10, 1), release(10, 10, 1), press(10, 10, 2),
      release(-3, 10, 2), press(10, 10, 3)},
     {AreaInput::press(kLeft, 10, 10), AreaInput::release(kLeft, 11, 12), AreaInput::press(kMiddle, 10, 10),
      AreaInput::release(kMiddle, 10, 10), AreaInput::press(kRight, 10, 10), AreaInput::release(kRight, -3, 10),
      AreaInput::press(kFourth, 10, 10)}},
    {"the browser's double-click: the press, then word that it was the second of one",
     {press(10, 10), release(10, 10), press(10, 10), second_press(10, 10), release(10, 10)},
     {AreaInput::press(kLeft, 10, 10), AreaInput::release(kLeft, 10, 10), AreaInput::press(kLeft, 10, 10),
      AreaInput::press(kLeft, 10, 10, PressKind::second_of_double_click), AreaInput::release(kLeft, 10, 10)}},
    {"a double-click's second press on the edge, as it is", {second_press(-1, 10)},
     {AreaInput::press(kLeft, -1, 10, PressKind::second_of_double_click)}},
    {"a pointer the browser takes away", {let_go()}, {AreaInput::capture_lost()}},
};

TEST(PageEventDecoder, DecodesEachCaseIntoTheAreasInput) {
  for (const Case& row : kCases) EXPECT_EQ(decode(row.events), row.input) << row.name;
}

}  // namespace
