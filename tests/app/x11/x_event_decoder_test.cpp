// GoogleTest first: Xlib's headers define None as a macro, which GoogleTest's own names a type.
#include <gtest/gtest.h>

#include "app/x11/x_event_decoder.h"

#include <map>
#include <string>
#include <vector>

#include "tests/app/area_input_printer.h"

namespace {

using Input = std::vector<AreaInput>;

constexpr PointerButton kLeft = PointerButton::left, kRight = PointerButton::right, kMiddle = PointerButton::middle,
                        kFourth = static_cast<PointerButton>(4);

AreaInput character(int code) { return AreaInput::character(static_cast<std::int16_t>(code)); }
AreaInput moved(int c, int r, std::uint32_t held, unsigned shift) { return AreaInput::move(c, r, held, shift); }
AreaInput pressed(PointerButton button, int c, int r) { return AreaInput::press(button, c, r); }
AreaInput second_pressed(PointerButton button, int c, int r) {
  return AreaInput::press(button, c, r, PressKind::second_of_double_click);
}
AreaInput released(PointerButton button, int c, int r) { return AreaInput::release(button, c, r); }

constexpr WindowManagerAtoms kAtoms{101, 102, 103};
constexpr Atom kOtherAtom = 104;

// What each key of these tests types, as the input method would say it, by key code.
const std::map<unsigned, std::string> kTypedByKey = {
    {10, "+"}, {11, " "}, {12, "-/"}, {13, "\xC3\xA9"}, {14, "\xE2\x82\xAC"}, {15, "\x1B"}, {16, "\r"},
    {17, "\b"}, {18, "\t"}, {19, ""}, {20, "\x80+"}, {21, "\xC0\xAB"}, {22, "\x01"},
    {23, std::string(TextInput::max_typed_characters, 'a')},
};

XEvent key(unsigned keycode) {
  XEvent event{};
  event.xkey.type = KeyPress;
  event.xkey.keycode = keycode;
  return event;
}

XEvent motion(int x, int y, unsigned state = 0) {
  XEvent event{};
  event.xmotion.type = MotionNotify;
  event.xmotion.x = x;
  event.xmotion.y = y;
  event.xmotion.state = state;
  return event;
}

// A button event at window place (x, y), stamped by the server at time_ms at root place
// (x + 100, y + 100).
XEvent button(bool press, unsigned which, int x, int y, Time time_ms = 1000) {
  XEvent event{};
  event.xbutton.type = press ? ButtonPress : ButtonRelease;
  event.xbutton.button = which;
  event.xbutton.x = x;
  event.xbutton.y = y;
  event.xbutton.x_root = x + 100;
  event.xbutton.y_root = y + 100;
  event.xbutton.time = time_ms;
  return event;
}

XEvent of_type(int type) {
  XEvent event{};
  event.type = type;
  return event;
}

XEvent exposed(int count_after) {
  XEvent event = of_type(Expose);
  event.xexpose.count = count_after;
  return event;
}

XEvent message(Atom type, Atom protocol) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.message_type = type;
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(protocol);
  return event;
}

struct Decoded {
  Input input;
  std::vector<WindowAction> actions;
};

// Events in, in order, through one decoder's double-click rule, as the window would decode them:
// each key press with the text its key types.
Decoded decode(const std::vector<XEvent>& events) {
  DoubleClickRule double_clicks;
  Decoded decoded;
  for (XEvent event : events) {
    const std::string typed = event.type == KeyPress ? kTypedByKey.at(event.xkey.keycode) : std::string();
    const DecodedXEvent one = decode_x_event(event, kAtoms, double_clicks, typed);
    decoded.input.insert(decoded.input.end(), one.area_input.begin(), one.area_input.end());
    decoded.actions.push_back(one.action);
  }
  return decoded;
}

}  // namespace

// Key presses as the characters they type, codes 0..255 (control characters among them: Escape,
// Enter, Backspace, Tab); text the key handler has no code for is not its business.
TEST(XEventDecoder, KeyPressesAsTheCodesOfTheCharactersTheyType) {
  const struct {
    const char* what;
    unsigned keycode;
    Input expected;
  } cases[] = {
      {"plus", 10, {character(43)}},
      {"space", 11, {character(32)}},
      {"two characters at once (an input method's)", 12, {character(45), character(47)}},
      {"a Latin-1 letter (a dead key's, say)", 13, {character(233)}},
      {"a character beyond 255", 14, {}},
      {"Escape", 15, {character(27)}},
      {"Enter", 16, {character(13)}},
      {"Backspace", 17, {character(8)}},
      {"Tab", 18, {character(9)}},
      {"a key that types nothing (an arrow)", 19, {}},
      {"a stray continuation byte", 20, {character(43)}},
      {"an overlong form of '+'", 21, {}},
      {"Ctrl+A", 22, {character(1)}},
      {"the longest text a key types, each character", 23, Input(TextInput::max_typed_characters, character('a'))},
  };
  for (const auto& c : cases) EXPECT_EQ(decode({key(c.keycode)}).input, c.expected) << c.what;
}

// Window places as interior pixels, inside the 2 px edge (negative over it and beyond the window's
// left and top); X's buttons by the rule's numbers (left 1, right 2, middle 3, then the mouse's
// further buttons from 4) and masks (1, 2, 4); the shift keys by the handler's mask.
TEST(XEventDecoder, PointerEventsInInteriorPixelsAndTheRulesButtons) {
  const struct {
    const char* what;
    XEvent event;
    Input expected;
  } cases[] = {
      {"the interior's top-left pixel", motion(2, 2), {moved(0, 0, 0, 0)}},
      {"the window's top-left pixel, on the edge", motion(0, 0), {moved(-2, -2, 0, 0)}},
      {"beyond the window, in a drag", motion(-10, 1100, Button1Mask), {moved(-12, 1098, 1, 0)}},
      {"right held", motion(50, 50, Button3Mask), {moved(48, 48, 2, 0)}},
      {"left and middle held", motion(50, 50, Button1Mask | Button2Mask), {moved(48, 48, 5, 0)}},
      {"a wheel's bit is no button", motion(50, 50, Button4Mask), {moved(48, 48, 0, 0)}},
      {"Shift, Ctrl and Alt", motion(50, 50, ShiftMask | ControlMask | Mod1Mask), {moved(48, 48, 0, 7)}},
      {"Caps Lock and Num Lock are no shift keys", motion(50, 50, LockMask | Mod2Mask), {moved(48, 48, 0, 0)}},
      {"left press", button(true, Button1, 52, 62), {pressed(kLeft, 50, 60)}},
      {"right press", button(true, Button3, 52, 62), {pressed(kRight, 50, 60)}},
      {"middle press", button(true, Button2, 52, 62), {pressed(kMiddle, 50, 60)}},
      {"the mouse's back button", button(true, 8, 52, 62), {pressed(kFourth, 50, 60)}},
      {"a wheel's turn", button(true, Button4, 52, 62), {}},
      {"a sideways wheel's turn", button(true, 7, 52, 62), {}},
      {"left release", button(false, Button1, 1, 1), {released(kLeft, -1, -1)}},
      {"right release", button(false, Button3, 52, 62), {released(kRight, 50, 60)}},
      {"a wheel's release", button(false, Button5, 52, 62), {}},
      {"the window unmapped: no release can reach it", of_type(UnmapNotify), {AreaInput::capture_lost()}},
  };
  for (const auto& c : cases) EXPECT_EQ(decode({c.event}).input, c.expected) << c.what;
}

// The second of two left presses close in the server's time and place is a double-click's,
// whenever the program fetches them; wheels' turns between them are no presses at all.
TEST(XEventDecoder, DoubleClicksByTheServersTimesAndPlaces) {
  const struct {
    const char* what;
    std::vector<XEvent> events;
    Input expected;
  } cases[] = {
      {"a quick double-click",
       {button(true, Button1, 52, 62, 1000), button(false, Button1, 52, 62, 1050), button(true, Button1, 52, 62, 1150)},
       {pressed(kLeft, 50, 60), released(kLeft, 50, 60), second_pressed(kLeft, 50, 60)}},
      {"two slow clicks",
       {button(true, Button1, 52, 62, 1000), button(true, Button1, 52, 62, 3000)},
       {pressed(kLeft, 50, 60), pressed(kLeft, 50, 60)}},
      {"a wheel's turn between",
       {button(true, Button1, 52, 62, 1000), button(true, Button4, 52, 62, 1050), button(true, Button1, 52, 62, 1100)},
       {pressed(kLeft, 50, 60), second_pressed(kLeft, 50, 60)}},
      {"a right press between",
       {button(true, Button1, 52, 62, 1000), button(true, Button3, 52, 62, 1050), button(true, Button1, 52, 62, 1100)},
       {pressed(kLeft, 50, 60), pressed(kRight, 50, 60), pressed(kLeft, 50, 60)}},
  };
  for (const auto& c : cases) EXPECT_EQ(decode(c.events).input, c.expected) << c.what;
}

// The window's own events: they ask the window to act, and are none of the picture area's input.
TEST(XEventDecoder, WindowEventsAreTheWindowsOwn) {
  const struct {
    const char* what;
    XEvent event;
    WindowAction expected;
  } cases[] = {
      {"the last exposure of a series", exposed(0), WindowAction::repaint},
      {"an exposure with more to come", exposed(2), WindowAction::none},
      {"the close button", message(kAtoms.protocols, kAtoms.delete_window), WindowAction::close},
      {"the window manager's ping", message(kAtoms.protocols, kAtoms.ping), WindowAction::answer_ping},
      {"another protocol", message(kAtoms.protocols, kOtherAtom), WindowAction::none},
      {"another message", message(kOtherAtom, kAtoms.delete_window), WindowAction::none},
      {"the focus come", of_type(FocusIn), WindowAction::focus_gained},
      {"the focus gone", of_type(FocusOut), WindowAction::focus_lost},
      {"another keyboard layout", of_type(MappingNotify), WindowAction::keyboard_changed},
      {"a property changed", of_type(PropertyNotify), WindowAction::none},
      {"the window moved", of_type(ConfigureNotify), WindowAction::none},
  };
  for (const auto& c : cases) {
    const Decoded decoded = decode({c.event});
    EXPECT_EQ(decoded.actions, std::vector<WindowAction>{c.expected}) << c.what;
    EXPECT_TRUE(decoded.input.empty()) << c.what;
  }
  // Input asks nothing of the window itself.
  const Decoded input = decode({key(10), motion(50, 50), button(true, Button1, 52, 62), button(false, Button1, 52, 62)});
  EXPECT_EQ(input.actions, std::vector<WindowAction>(4, WindowAction::none));
}
