// A flood of input queued in one pause: it is all handled at the end of that pause, in order, and
// only the last request and the last pace act.
// GoogleTest comes before the X headers, whose macros (None, Bool) would clash with it.
#include <gtest/gtest.h>

#include "tests/window/harness/input_flood.h"
#include "tests/window/harness/harness_under_test.h"

namespace {

using namespace std::chrono_literals;

TEST(Flood, ThousandsOfMovesAndKeysInOnePauseActAsTheLastOfEachInOnePass) {
  // A count of 0.5 us: the start pace is half a second, the slowest visible place about 6.4 ms.
  Session session({.count_duration = std::chrono::nanoseconds(500)});
  Passes passes(session);
  ASSERT_TRUE(passes.run_until_shown(1));
  // Held at the start of a pause: the whole flood waits in the queue for its end.
  const FloodFigures flood = play_input_flood(session.input, 6000, 3);
  RecordProperty("x_events", std::to_string(flood.x_events));

  // The last request, "-", acts alone: two frames back from 1, past 0; then one per pass. Had a
  // Space been handled after it, the cycle would have stepped forward to 2 and stopped.
  for (int expected : {23, 22, 21}) {
    const auto next = passes.next();
    ASSERT_FALSE(passes.ended());
    ASSERT_EQ(next, expected);
  }
  // The last move, to the bottom-right pixel, set the pace: about 12,772 counts, some 6.4 ms of
  // counting a pass. Any earlier move, in the top-left corner, would have left a few counts.
  const double pass_seconds = passes.cpu_seconds_per_pass(3);
  EXPECT_GT(pass_seconds, 0.003) << "the pace is not the one of the last move";

  passes.round_trips().release();
  session.input.type_escape();
  std::string why;
  EXPECT_TRUE(ends_with_status_zero(session.program, kEndingTimeout, why)) << why;
}

}  // namespace
