// Every way to end the Windows program (Escape, a double-click, the close button), at three
// awkward moments: in the middle of the start-up, in a pause, and in manual mode. Each must end
// it with status 0 at once, without a further frame, and leave neither process nor window behind.
// GoogleTest comes before the X headers, whose macros (None, Bool) would clash with it.
#include <gtest/gtest.h>

#include <thread>

#include "tests/window/harness/x_windows.h"
#include "tests/windows/harness/wine_pass_stepper.h"

namespace {

using namespace std::chrono_literals;

enum class Way { kEscape, kDoubleClick, kCloseButton };
enum class Moment { kStartUp, kPause, kManualMode };

void end_by(Way way, WindowsSession& session) {
  switch (way) {
    case Way::kEscape:
      session.input.type_escape();
      break;
    case Way::kDoubleClick:
      session.point_at_interior(300, 300);
      session.input.double_click();
      break;
    case Way::kCloseButton:
      ASSERT_TRUE(request_close(session.display(), session.program.window())) << "no WM_DELETE_WINDOW";
      break;
  }
  session.input.sync();
}

class Ending : public testing::TestWithParam<std::tuple<Way, Moment>> {};

TEST_P(Ending, EndsAtOnceWithStatusZeroAndLeavesNothingBehind) {
  const auto [way, moment] = GetParam();
  WindowsSession session({.start = moment == Moment::kStartUp ? WineProgram::Start::kHeldAtWindowCreation
                                                               : WineProgram::Start::kShown});
  WinePassStepper passes(session);
  // The program is held where the ending input is played; `shown` is the frame on screen then.
  int shown = -1;
  switch (moment) {
    case Moment::kStartUp: {
      // Held with Image1 on screen, in the start-up's first event round: the input queued now
      // reaches it, while the frame table is still being filled.
      passes.run_until_window_shown();
      std::optional<int> first;
      for (int pass = 0; pass < 20 && !first; ++pass) first = passes.next();
      ASSERT_EQ(first, 0) << "Image1 did not come first";
      shown = 0;
      break;
    }
    case Moment::kPause:
      ASSERT_TRUE(passes.run_until_shown(1));
      shown = 1;
      break;
    case Moment::kManualMode: {
      ASSERT_TRUE(passes.run_until_shown(1));
      session.point_at_interior(400, 300);
      session.input.click(Button1);
      session.input.sync();
      const auto click = std::chrono::steady_clock::now();
      session.point_at_interior(400, 320);  // one step forward, then stopped
      session.input.sync();
      ASSERT_EQ(passes.next(), 2);
      ASSERT_EQ(passes.next(), 2) << "manual mode did not stop the cycle";
      // Far enough from the click that a double-click is two new presses.
      std::this_thread::sleep_until(click + 1500ms);
      shown = 2;
      break;
    }
  }
  ASSERT_NO_FATAL_FAILURE(end_by(way, session));
  const Window window = session.program.window();

  // Round trip by round trip until the program ends; a drawing that brought another frame on
  // screen would show that it went on past the moment. Repaints of the frame shown are no such
  // sign.
  for (int pass = 0; pass < 50 && !passes.ended(); ++pass) {
    const auto seen = passes.next();
    if (passes.ended()) break;
    ASSERT_EQ(seen, shown) << "the program went on to another frame";
  }
  ASSERT_TRUE(passes.ended()) << "the program went on";
  std::string why;
  EXPECT_TRUE(ends_with_status_zero(session.program, 20s, why)) << why;
  EXPECT_TRUE(wait_for_window_gone(session.display(), window, 5s)) << "the window stayed";
}

std::string name_of(const testing::TestParamInfo<std::tuple<Way, Moment>>& info) {
  const char* ways[] = {"Escape", "DoubleClick", "CloseButton"};
  const char* moments[] = {"DuringStartUp", "InAPause", "InManualMode"};
  return std::string(ways[static_cast<int>(std::get<0>(info.param))]) + moments[static_cast<int>(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(EveryWayAtEveryMoment, Ending,
                         testing::Combine(testing::Values(Way::kEscape, Way::kDoubleClick, Way::kCloseButton),
                                          testing::Values(Moment::kStartUp, Moment::kPause, Moment::kManualMode)),
                         name_of);

}  // namespace
