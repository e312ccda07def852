// Clicks that wait in the queue together are still judged by when the user made them: two
// ordinary clicks seconds apart are no double-click, however late the program fetches them
// (Windows tells a double-click by the times the presses were made).
// GoogleTest comes before the X headers, whose macros (None, Bool) would clash with it.
#include <gtest/gtest.h>

#include <thread>

#include "tests/windows/harness/wine_pass_stepper.h"

namespace {

using namespace std::chrono_literals;

TEST(SlowClicks, TwoClicksFetchedTogetherSwitchManualModeOnAndOffAndDoNotQuit) {
  WindowsSession session;
  WinePassStepper passes(session);
  ASSERT_TRUE(passes.run_until_shown(1));
  // Held between passes: both clicks wait in the queue and are fetched together. The server stamps
  // each press when it takes it; they lie at least twice the double-click time apart.
  session.point_at_interior(500, 300);
  session.input.click(Button1);
  session.input.sync();
  std::this_thread::sleep_for(1000ms);
  session.input.click(Button1);
  session.input.sync();

  // Manual mode on, then off again: the initial run goes on forward.
  EXPECT_EQ(passes.next(), 2);
  ASSERT_FALSE(passes.ended()) << "the two slow clicks made a double-click and ended the program";
  EXPECT_EQ(passes.next(), 3) << "the cycle stood still: manual mode was left on";

  passes.round_trips().release();
  session.input.type_escape();
  std::string why;
  EXPECT_TRUE(ends_with_status_zero(session.program, 20s, why)) << why;
}

}  // namespace
