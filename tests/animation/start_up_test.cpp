#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/fakes/field_printer.h"
#include "tests/fakes/fake_session.h"

namespace {

TEST(StartUp, ShowsFrameZeroAtOnceThenOneEventRoundPerFurtherEntryThenTheLoop) {
  FakeSession session;
  session.run(2);

  // The loop's hook hears of every frame right after it is shown, frame 0 of the start-up too.
  std::vector<std::string> expected{"show 0", "shown 0"};
  expected.insert(expected.end(), 23, "events");
  // No event round between the start-up and the first pass.
  expected.insert(expected.end(), {"show 1", "shown 1", "events", "show 2", "shown 2", "events"});
  EXPECT_EQ(session.window.calls, expected);

  EXPECT_EQ(session.form.n, Field::int16(1));
  EXPECT_EQ(session.form.k, Field::int32(1000000));
  EXPECT_FALSE(session.form.m.is_set());
  EXPECT_FALSE(session.form.mm.is_set());
  EXPECT_FALSE(session.form.nm.is_set());
  EXPECT_FALSE(session.form.yyy.is_set());
}

TEST(StartUp, WithoutInputTheCycleRunsForwardAtTheStartPaceAndWraps) {
  FakeSession session;
  session.run(26);

  std::vector<int> expected;
  for (int pass = 1; pass <= 26; ++pass) expected.push_back(pass % 24);
  EXPECT_EQ(session.pass_frames(), expected);
  EXPECT_EQ(session.counter.counts_per_pause, std::vector<std::int64_t>(26, 1'000'001));
}

TEST(StartUp, RequestAndPaceStoredDuringItAreLostWhileManualModeAndSavedCopiesRemain) {
  FakeSession session;
  session.during_start_up(2, session.press('-'));
  session.during_start_up(3, session.move(3.0f, 4.0f));  // pace 360
  session.during_start_up(4, session.click());           // saves n = -1
  session.during_start_up(5, session.move(1.0f, 7.5f));  // manual: k 10000, n 2, yyy 7.5
  session.run(2);

  // The cycle begins in its initial run at the start pace all the same.
  EXPECT_EQ(session.pass_frames(), (std::vector<int>{1, 2}));
  EXPECT_EQ(session.counter.counts_per_pause.front(), 1'000'001);
  EXPECT_EQ(session.form.nm, Field::int16(1));
  EXPECT_EQ(session.form.yyy, Field::single(7.5f));
  EXPECT_EQ(session.form.n1, Field::int16(-1));
  EXPECT_FALSE(session.form.m1.is_set());
  EXPECT_FALSE(session.form.mm1.is_set());
}

}  // namespace
