// Every way to end the program (Escape, a double-click, the close button), at three awkward
// moments: in the middle of the start-up, in a pause, and in manual mode. Each must end it with
// status 0 at once, without a further frame, and leave no window behind.
#include <gtest/gtest.h>

#include <thread>

#include "tests/harness/session.h"

namespace {

using namespace std::chrono_literals;

enum class Way { kEscape, kDoubleClick, kCloseButton };
enum class Moment { kStartUp, kPause, kManualMode };
const char* const kWayNames[] = {"Escape", "DoubleClick", "CloseButton"};
const char* const kMomentNames[] = {"DuringStartUp", "InAPause", "InManualMode"};
// For test names that stay the same from run to run.
void PrintTo(Way way, std::ostream* out) { *out << kWayNames[static_cast<int>(way)]; }
void PrintTo(Moment moment, std::ostream* out) { *out << kMomentNames[static_cast<int>(moment)]; }

void end_by(Way way, Hands& input) {
  switch (way) {
    case Way::kEscape:
      input.tap(Key::escape);
      break;
    case Way::kDoubleClick:
      input.point_at_interior(300, 300);
      input.double_click();
      break;
    case Way::kCloseButton:
      input.request_close();
      break;
  }
}

class Ending : public testing::TestWithParam<std::tuple<Way, Moment>> {};

TEST_P(Ending, EndsAtOnceWithStatusZeroAndLeavesNoWindow) {
  const auto [way, moment] = GetParam();
  if (way == Way::kCloseButton && !chosen_platform_has_window_frame()) GTEST_SKIP() << "the window has no frame to close";
  Session session;
  // The program waits where the ending input is played.
  switch (moment) {
    case Moment::kStartUp:
      // With Image1 shown, before the start-up's first event round: the input played now reaches
      // that round, while the frame table is still being filled.
      ASSERT_EQ(session.passes.shown(), 0) << "Image1 did not come first";
      break;
    case Moment::kPause:
      ASSERT_TRUE(session.passes.run_until_shown(1));
      break;
    case Moment::kManualMode: {
      ASSERT_TRUE(session.passes.run_until_shown(1));
      session.input.point_at_interior(400, 300);
      session.input.click(Button::left);
      session.input.sync();
      const auto click = std::chrono::steady_clock::now();
      session.input.point_at_interior(400, 320);  // one step forward, then stopped
      ASSERT_EQ(session.passes.next(), 2);
      ASSERT_EQ(session.passes.next(), 2) << "manual mode did not stop the cycle";
      // Far enough from the click that a double-click is two new presses.
      std::this_thread::sleep_until(click + 1500ms);
      break;
    }
  }
  end_by(way, session.input);

  // The program ends in the event round the input reaches, before it shows another frame.
  const std::optional<int> after = session.passes.next();
  ASSERT_FALSE(after.has_value()) << "the program went on to frame " << *after;
  std::string why;
  EXPECT_TRUE(session.ended_with_status_zero(why)) << why;
  EXPECT_TRUE(session.window_gone()) << "the window stayed";
}

std::string name_of(const testing::TestParamInfo<std::tuple<Way, Moment>>& info) {
  return std::string(kWayNames[static_cast<int>(std::get<0>(info.param))]) + kMomentNames[static_cast<int>(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(EveryWayAtEveryMoment, Ending,
                         testing::Combine(testing::Values(Way::kEscape, Way::kDoubleClick, Way::kCloseButton),
                                          testing::Values(Moment::kStartUp, Moment::kPause, Moment::kManualMode)),
                         name_of);

}  // namespace
