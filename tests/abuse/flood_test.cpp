// A flood of input queued in one pause: it is all handled at the end of that pause, in order, and
// only the last request and the last pace act.
#include <gtest/gtest.h>

#include "tests/harness/input_flood.h"
#include "tests/harness/session.h"

namespace {

TEST(Flood, ThousandsOfMovesAndKeysInOnePauseActAsTheLastOfEachInOnePass) {
  // A count of 0.5 us: the start pace is half a second, the slowest visible place about 6.4 ms.
  Session session({.count_duration = std::chrono::nanoseconds(500)});
  ASSERT_TRUE(session.passes.run_until_shown(1));
  // Waiting at the start of a pause: the whole flood waits in the queue for its end.
  const FloodFigures flood = play_input_flood(session.input, 6000, 3);
  RecordProperty("events", std::to_string(flood.events));

  // The last request, "-", acts alone: two frames back from 1, past 0; then one per pass. Had a
  // Space been handled after it, the cycle would have stepped forward to 2 and stopped.
  for (int expected : {23, 22, 21}) {
    const auto next = session.passes.next();
    ASSERT_FALSE(session.passes.ended());
    ASSERT_EQ(next, expected);
  }
  // The last move, to the bottom-right pixel, set the pace: about 12,772 counts, some 6.4 ms of
  // counting a pass. Any earlier move, in the top-left corner, would have left a few counts, a
  // few microseconds, well under what the rest of a pass takes. (A browser's count keeps its
  // pace less exactly, so the bound lies well below the 6.4 ms.)
  const double pass_seconds = session.passes.cpu_seconds_per_pass(3);
  RecordProperty("cpu_ms_a_pass", std::to_string(pass_seconds * 1000));
  EXPECT_GT(pass_seconds, 0.0015) << "the pace is not the one of the last move";

  session.input.tap(Key::escape);
  EXPECT_FALSE(session.passes.next().has_value()) << "Escape did not end the program";
  std::string why;
  EXPECT_TRUE(session.ended_with_status_zero(why)) << why;
}

}  // namespace
