// Clicks that wait in the queue together are still judged by when the user made them: two
// ordinary clicks seconds apart are no double-click, however late the program fetches them.
#include <gtest/gtest.h>

#include <thread>

#include "tests/harness/session.h"

namespace {

using namespace std::chrono_literals;

TEST(SlowClicks, TwoClicksFetchedTogetherSwitchManualModeOnAndOffAndDoNotQuit) {
  Session session;
  ASSERT_TRUE(session.passes.run_until_shown(1));
  // The program waits at the start of a pause: both clicks wait in the queue until it fetches
  // them together at its end. The platform stamps each press when it takes it in; the first is
  // taken before the wait begins, so they lie four times the double-click time apart.
  session.input.point_at_interior(500, 300);
  session.input.click(Button::left);
  session.input.sync();
  std::this_thread::sleep_for(2000ms);
  session.input.click(Button::left);

  // Manual mode on, then off again: the initial run goes on forward.
  EXPECT_EQ(session.passes.next(), 2);
  ASSERT_FALSE(session.passes.ended()) << "the two slow clicks made a double-click and ended the program";
  EXPECT_EQ(session.passes.next(), 3) << "the cycle stood still: manual mode was left on";

  session.input.tap(Key::escape);
  EXPECT_FALSE(session.passes.next().has_value()) << "Escape did not end the program";
  std::string why;
  EXPECT_TRUE(session.ended_with_status_zero(why)) << why;
}

}  // namespace
