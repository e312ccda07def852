#include "app/area_input_rule.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using Transcript = std::vector<std::string>;

// The picture area's handlers, writing each call down with its arguments; X and Y to four
// decimals, which tells every interior pixel apart.
class RecordingHandlers final : public PictureAreaHandlers {
 public:
  explicit RecordingHandlers(Transcript& transcript) : transcript_(transcript) {}

  void Picture1_KeyPress(const std::int16_t& KeyAscii) override {
    transcript_.push_back("KeyPress " + std::to_string(KeyAscii));
  }
  void Picture1_MouseMove(const std::int16_t& Button, const std::int16_t& Shift, const float& X,
                          const float& Y) override {
    char line[64];
    std::snprintf(line, sizeof line, "MouseMove %d %d %.4f %.4f", Button, Shift, X, Y);
    transcript_.push_back(line);
  }
  void Picture1_Click() override { transcript_.push_back("Click"); }
  void Picture1_DblClick() override { transcript_.push_back("DblClick"); }

 private:
  Transcript& transcript_;
};

constexpr PointerButton kLeft = PointerButton::left, kRight = PointerButton::right, kMiddle = PointerButton::middle,
                        kFourth = static_cast<PointerButton>(4);
constexpr std::uint32_t L = 1, R = 2, M = 4;

AreaInput typed(int code, std::uint16_t repeats = 1) {
  return AreaInput::character(static_cast<std::int16_t>(code), repeats);
}
AreaInput move(int c, int r, std::uint32_t held = 0, unsigned shift = 0) { return AreaInput::move(c, r, held, shift); }
AreaInput down(PointerButton button, int c, int r) { return AreaInput::press(button, c, r); }
AreaInput double_down(PointerButton button, int c, int r) {
  return AreaInput::press(button, c, r, PressKind::second_of_double_click);
}
AreaInput up(PointerButton button, int c, int r) { return AreaInput::release(button, c, r); }
AreaInput lost() { return AreaInput::capture_lost(); }

// The handler calls the events make, and where the window must capture or release the pointer.
Transcript transcript_of(const std::vector<AreaInput>& events) {
  Transcript transcript;
  RecordingHandlers handlers(transcript);
  AreaInputRule rule(handlers);
  for (const AreaInput& e : events) {
    const PointerHold hold = rule.apply(e);
    if (hold == PointerHold::capture) transcript.push_back("capture");
    if (hold == PointerHold::release) transcript.push_back("release");
  }
  return transcript;
}

}  // namespace

// Events in interior pixels (1014 x 764, the last visible row 733), and what the handlers and the
// window get from them. X = c * 14.882806 / 1014, Y = r * 0.0390625.
TEST(AreaInputRule, InputToHandlerCallsAndHolds) {
  const struct {
    const char* what;
    std::vector<AreaInput> events;
    Transcript expected;
  } cases[] = {
      {"a character", {typed('+'), typed(233)}, {"KeyPress 43", "KeyPress 233"}},
      {"a held key's repeats told at once", {typed('.', 3)}, {"KeyPress 46", "KeyPress 46", "KeyPress 46"}},

      // Moves over the interior, in its units.
      {"the interior's top-left pixel", {move(0, 0)}, {"MouseMove 0 0 0.0000 0.0000"}},
      {"its middle", {move(507, 367)}, {"MouseMove 0 0 7.4414 14.3359"}},
      {"its last visible pixel", {move(1013, 733)}, {"MouseMove 0 0 14.8681 28.6328"}},
      {"over the edge and beyond, nothing held",
       {move(-1, 0), move(0, -1), move(1014, 5), move(5, 764), move(-2, 300), move(1015, 766)},
       {}},
      {"held buttons and shift keys as the handler's masks",
       {move(50, 50, R), move(51, 50, L | M, ShiftKeys::shift), move(52, 50, 0, ShiftKeys::ctrl | ShiftKeys::alt),
        move(53, 50, 8 | L)},
       {"MouseMove 2 0 0.7339 1.9531", "MouseMove 5 1 0.7485 1.9531", "MouseMove 0 6 0.7632 1.9531",
        "MouseMove 1 0 0.7779 1.9531"}},

      // Repeats: a report of the place last reported is no move; a move back to an earlier place is.
      {"the same place again, also after a press",
       {move(10, 10), move(10, 10), down(kLeft, 10, 10), move(10, 10, L), move(11, 10, L), move(10, 10, L)},
       {"MouseMove 0 0 0.1468 0.3906", "capture", "MouseMove 1 0 0.1615 0.3906", "MouseMove 1 0 0.1468 0.3906"}},
      {"onto the edge and back to the same pixel", {move(0, 10), move(-1, 10), move(0, 10)},
       {"MouseMove 0 0 0.0000 0.3906", "MouseMove 0 0 0.0000 0.3906"}},

      // Drags: a press over the interior holds the pointer until its last button is up, and the
      // moves held so are followed outside, negative to the left and above.
      {"a drag leaves and is let go outside",
       {down(kLeft, 100, 100), down(kRight, 100, 100), move(-10, -20, L | R), move(1100, 900, L | R),
        up(kRight, 1100, 900), move(1101, 900, L), up(kLeft, 1101, 900), move(-10, -20), move(1014, 5)},
       {"capture", "MouseMove 3 0 -0.1468 -0.7812", "MouseMove 3 0 16.1451 35.1562", "MouseMove 1 0 16.1597 35.1562",
        "release"}},
      {"a press on the edge holds nothing", {down(kLeft, -1, 50), move(-5, 50, L), up(kLeft, 50, 50)}, {}},
      {"a lost hold ends the drag and its click",
       {down(kLeft, 100, 100), lost(), move(-5, 50, L), up(kLeft, 100, 100)},
       {"capture"}},
      {"a press after a lost hold holds again", {down(kLeft, 100, 100), lost(), down(kRight, 100, 100)}, {"capture", "capture"}},
      {"a side button holds a drag but never clicks",
       {down(kFourth, 50, 50), move(-5, 50), up(kFourth, 50, 50)},
       {"capture", "MouseMove 0 0 -0.0734 1.9531", "release"}},

      // Clicks: a left or right press and release both over the interior.
      {"left click", {down(kLeft, 50, 50), up(kLeft, 60, 70)}, {"capture", "Click", "release"}},
      {"right click", {down(kRight, 50, 50), up(kRight, 50, 50)}, {"capture", "Click", "release"}},
      {"middle button", {down(kMiddle, 50, 50), up(kMiddle, 50, 50)}, {"capture", "release"}},
      {"released on the right edge", {down(kLeft, 50, 50), up(kLeft, 1014, 50)}, {"capture", "release"}},
      {"released above the interior", {down(kLeft, 50, 50), up(kLeft, 50, -1)}, {"capture", "release"}},
      {"release without a press", {up(kLeft, 50, 50)}, {}},
      {"a left click while the right button is held",
       {down(kRight, 50, 50), down(kLeft, 50, 50), up(kLeft, 50, 50), up(kRight, 50, 50)},
       {"capture", "Click", "Click", "release"}},

      // Double-clicks: the window tells the second press of a left one, which delivers the
      // double-click after the first pair's click; any other button's is a press like any other.
      {"left double-click",
       {down(kLeft, 50, 50), up(kLeft, 50, 50), double_down(kLeft, 50, 50), up(kLeft, 50, 50)},
       {"capture", "Click", "release", "DblClick", "capture", "release"}},
      {"right double-click is two clicks",
       {down(kRight, 50, 50), up(kRight, 50, 50), double_down(kRight, 50, 50), up(kRight, 50, 50)},
       {"capture", "Click", "release", "capture", "Click", "release"}},
      {"a double-click's second press told after it came as a press (the browser's way)",
       {down(kLeft, 50, 50), up(kLeft, 50, 50), down(kLeft, 50, 50), double_down(kLeft, 50, 50), up(kLeft, 50, 50)},
       {"capture", "Click", "release", "capture", "DblClick", "release"}},
      {"a double-click's second press on the edge", {double_down(kLeft, -1, 50), up(kLeft, -1, 50)}, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(transcript_of(c.events), c.expected) << c.what;
}
