// Clicks that wait in the queue together are still judged by when the user made them: two
// ordinary clicks seconds apart are no double-click, however late the program fetches them.
// GoogleTest comes before the X headers, whose macros (None, Bool) would clash with it.
#include <gtest/gtest.h>

#include <thread>

#include "tests/window/harness/harness_under_test.h"

namespace {

using namespace std::chrono_literals;

TEST(SlowClicks, TwoClicksFetchedTogetherSwitchManualModeOnAndOffAndDoNotQuit) {
  Session session;
  Passes passes(session);
  ASSERT_TRUE(passes.run_until_shown(1));
  // Held at the start of a pause: both clicks wait in the queue until the program fetches them
  // together at its end. The server stamps each press when it takes it; the first is taken before
  // the wait begins, so they lie at least twice the double-click time apart.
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
  EXPECT_TRUE(ends_with_status_zero(session.program, kEndingTimeout, why)) << why;
}

}  // namespace
