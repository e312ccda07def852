// Every way to end the program (Escape, a double-click, the close button), at three awkward
// moments: in the middle of the start-up, in a long pause, and in manual mode. Each must end it
// with status 0 and leave neither process nor window behind.
// GoogleTest comes before the X headers, whose macros (None, Bool) would clash with it.
#include <gtest/gtest.h>

#include <thread>

#include "tests/window/harness/first_frame_capture.h"
#include "tests/window/harness/program_session.h"
#include "tests/window/harness/x_windows.h"

namespace {

using namespace std::chrono_literals;

enum class Way { kEscape, kDoubleClick, kCloseButton };
enum class Moment { kStartUp, kLongPause, kManualMode };

void end_by(Way way, ProgramSession& session) {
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

// Watches until the program ends; true if `frame` came on screen meanwhile.
bool frame_seen_before_exit(ProgramSession& session, int frame, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  bool seen = false;
  while (!session.program.has_exited() && std::chrono::steady_clock::now() < deadline) {
    seen = seen || session.probe.read() == frame;
    std::this_thread::sleep_for(1ms);
  }
  return seen;
}

class Ending : public testing::TestWithParam<std::tuple<Way, Moment>> {};

TEST_P(Ending, EndsWithStatusZeroAndLeavesNothingBehind) {
  const auto [way, moment] = GetParam();
  const auto start = moment == Moment::kStartUp ? ProgramUnderTest::Start::kHeldAtWindowCreation
                                                : ProgramUnderTest::Start::kShown;
  ProgramSession session(start);
  // The frame whose appearance would show that the program went on past the moment.
  int next_frame = -1;
  switch (moment) {
    case Moment::kStartUp: {
      // Paused with Image1 on screen, before the start-up processes its events: the input
      // queued now reaches the start-up's first event round.
      const auto first = run_to_first_frame(session);
      ASSERT_TRUE(first.has_value() && first->frame == 0) << "Image1 did not come first";
      ASSERT_NO_FATAL_FAILURE(end_by(way, session));
      session.program.resume();
      next_frame = 1;  // the first pass shows Image2 before the first pause
      break;
    }
    case Moment::kLongPause:
      // Image2 has just come: a pause of about 2 s at the start pace runs.
      ASSERT_TRUE(session.watch.wait_for(1, 15s));
      ASSERT_NO_FATAL_FAILURE(end_by(way, session));
      next_frame = 2;
      break;
    case Moment::kManualMode: {
      ASSERT_TRUE(session.watch.wait_for(1, 15s));
      session.point_at_interior(400, 300);
      session.input.click(Button1);
      const auto click = std::chrono::steady_clock::now();
      session.point_at_interior(400, 320);  // one step forward, then stopped
      ASSERT_TRUE(session.watch.wait_for(2, 15s));
      ASSERT_TRUE(session.watch.stays(2, 300ms)) << "manual mode did not stop the cycle";
      // Far enough from the click that a double-click is two new presses.
      std::this_thread::sleep_until(click + 1500ms);
      ASSERT_NO_FATAL_FAILURE(end_by(way, session));
      next_frame = 3;
      break;
    }
  }
  const Window window = session.program.window();
  EXPECT_FALSE(frame_seen_before_exit(session, next_frame, 15s)) << "the program went on to frame " << next_frame;
  std::string why;
  EXPECT_TRUE(ends_with_status_zero(session.program, 1s, why)) << why;
  EXPECT_TRUE(wait_for_window_gone(session.display(), window, 5s)) << "the window stayed";
}

std::string name_of(const testing::TestParamInfo<std::tuple<Way, Moment>>& info) {
  const char* ways[] = {"Escape", "DoubleClick", "CloseButton"};
  const char* moments[] = {"DuringStartUp", "DuringALongPause", "InManualMode"};
  return std::string(ways[static_cast<int>(std::get<0>(info.param))]) + moments[static_cast<int>(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(EveryWayAtEveryMoment, Ending,
                         testing::Combine(testing::Values(Way::kEscape, Way::kDoubleClick, Way::kCloseButton),
                                          testing::Values(Moment::kStartUp, Moment::kLongPause, Moment::kManualMode)),
                         name_of);

}  // namespace
