// Clicks that wait in the queue together are still judged by when the user made them: two
// ordinary clicks seconds apart are no double-click, however late the program fetches them.
// GoogleTest comes before the X headers, whose macros (None, Bool) would clash with it.
#include <gtest/gtest.h>

#include <thread>

#include "tests/window/harness/program_session.h"

namespace {

using namespace std::chrono_literals;

TEST(SlowClicks, TwoClicksInOneLongPauseSwitchManualModeOnAndOffAndDoNotQuit) {
  ProgramSession session;
  // Image2 has just come: a pause of about 2 s at the start pace begins, and everything below
  // waits in the queue until it ends.
  ASSERT_TRUE(session.watch.wait_for(1, 15s));
  // Near the bottom-right the pace is the slowest the pointer can set (about 25 ms a pass), so
  // the frame that follows the pause stays on screen long enough to be seen.
  session.point_at_interior(1000, 700);
  session.input.click(Button1);
  // Twice the double-click time apart, and well inside the pause, however late the first frame
  // was seen.
  const auto first_click = std::chrono::steady_clock::now();
  std::this_thread::sleep_until(first_click + 1000ms);
  session.input.click(Button1);
  session.input.sync();
  ASSERT_EQ(session.watch.current(), 1) << "the pause ended between the clicks; the test needs a longer pause "
                                           "than this machine gave";

  // Manual mode on, then off again: the initial run goes on forward, at the pointer's pace.
  const auto next = session.watch.wait_for_change(1, 15s);
  ASSERT_FALSE(session.program.has_exited()) << "the two slow clicks made a double-click and ended the program";
  ASSERT_TRUE(next.has_value()) << "the program stopped responding";
  EXPECT_EQ(*next, 2);
  const auto rate = session.watch.pass_rate(500ms);
  EXPECT_GT(rate.passes, 0) << "the cycle stood still: manual mode was left on";
  EXPECT_FALSE(session.program.has_exited());

  session.input.type_escape();
  std::string why;
  EXPECT_TRUE(ends_with_status_zero(session.program, 10s, why)) << why;
}

}  // namespace
