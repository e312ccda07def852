// A flood of input queued while one long pause runs: it is all handled at the end of that pause,
// in order, and moves the cycle by one pass only.
// GoogleTest comes before the X headers, whose macros (None, Bool) would clash with it.
#include <gtest/gtest.h>

#include <thread>

#include "tests/window/harness/input_flood.h"
#include "tests/window/harness/program_session.h"

namespace {

using namespace std::chrono_literals;

TEST(Flood, ThousandsOfMovesAndKeysInOnePauseActAsTheLastOfEachInOnePass) {
  ProgramSession session;
  // Image2 has just come: a pause of about 2 s at the start pace begins.
  ASSERT_TRUE(session.watch.wait_for(1, 15s));
  const FloodFigures flood = play_input_flood(session.input, 6000, 3);
  RecordProperty("x_events", std::to_string(flood.x_events));
  std::this_thread::sleep_for(50ms);
  ASSERT_EQ(session.watch.current(), 1) << "the pause ended before the whole flood was queued; the test needs a "
                                           "longer pause than this machine gave";

  // The last request, "-", acts alone: two frames back from 1, past 0; then one per pass. Had a
  // Space been handled after it, the cycle would have stepped forward to 2 and stopped.
  for (int expected : {23, 22, 21}) {
    const auto shown = session.watch.current();
    const auto next = session.watch.wait_for_change(shown.value_or(-1), 15s);
    ASSERT_TRUE(next.has_value()) << "the program stopped responding";
    ASSERT_EQ(*next, expected);
  }
  // The last move, to the bottom-right pixel, set the pace: about 12,772 counts, at least 25 ms a
  // pass. Any of the earlier moves would have left a pace of a few hundred counts or less.
  const auto rate = session.watch.pass_rate(1000ms, FrameWatch::Direction::kBackward);
  EXPECT_GT(rate.passes, 0);
  EXPECT_LT(rate.per_second, 60) << "the pace is not the one of the last move";

  session.input.type_escape();
  std::string why;
  EXPECT_TRUE(ends_with_status_zero(session.program, 10s, why)) << why;
}

}  // namespace
