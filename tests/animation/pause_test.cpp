#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "tests/fakes/field_printer.h"
#include "tests/fakes/fake_session.h"

namespace {

struct PauseCase {
  Field k;
  std::int64_t counts;
};

TEST(Pause, CountsFromZeroWhileTheCounterDoesNotExceedK) {
  const PauseCase cases[] = {
      {Field::int32(1000000), 1'000'001},
      {Field::int16(10000), 10'001},
      {Field::int16(0), 1},
      {Field::single(12.7f), 13},
      {Field::single(0.99f), 1},
      {Field::single(3200.4f), 3'201},
      {Field::single(16777216.0f), 16'777'217},
      {Field::single(-0.5f), 0},
      {Field::int16(-1), 0},
      {Field::int32(-1000000), 0},
      // Far beyond any pointer position; the counter must not overflow.
      {Field::single(1e30f), std::numeric_limits<std::int64_t>::max()},
  };
  for (const PauseCase& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.k));
    FakeSession session;
    session.during_pause(1, [&session, &c] { session.form.k = c.k; });
    session.run(3);

    // The new k acts from the next pause on, and each pause makes one event round.
    EXPECT_EQ(session.counter.counts_per_pause,
              (std::vector<std::int64_t>{1'000'001, c.counts, c.counts}));
    EXPECT_EQ(session.window.event_rounds, FakeSession::start_up_rounds + 3);
  }
}

}  // namespace
