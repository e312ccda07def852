// A storm of random input in the real window: the program must keep running, keep its memory,
// and still end on Escape with status 0. Each run draws a new storm and says which; setting
// VEMBA_STORM_SEED to that number plays the same storm again.
// GoogleTest comes before the X headers, whose macros (None, Bool) would clash with it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <random>

#include "tests/window/harness/input_storm.h"
#include "tests/window/harness/harness_under_test.h"
#include "tests/window/harness/process_memory.h"

namespace {

using namespace std::chrono_literals;

constexpr auto kStormTime = 20s;
// Far more than hands can make, and still well below what the program handles between two
// passes (several thousand events a second), so what piles up is memory, not a backlog.
constexpr int kActionsPerSecond = 400;
// The program holds its pictures from the start and allocates nothing per frame or per event;
// a few MiB of slack cover the toolkit's (or Wine's) event queue and the X library's buffers.
constexpr long kMostGrowthKib = 8 * 1024;

std::uint32_t storm_seed() {
  if (const char* chosen = std::getenv("VEMBA_STORM_SEED")) return static_cast<std::uint32_t>(std::strtoul(chosen, nullptr, 10));
  return std::random_device{}();
}

TEST(Storm, RandomInputForAFixedTimeLeavesTheProgramRunningWithItsMemory) {
  Session session;
  {
    Passes passes(session);
    ASSERT_TRUE(passes.run_until_shown(1));
  }
  const auto before = anonymous_resident_kib(session.program.pid());
  ASSERT_TRUE(before.has_value());

  const std::uint32_t seed = storm_seed();
  std::cout << "storm seed " << seed << " (VEMBA_STORM_SEED=" << seed << " plays it again)" << std::endl;
  RecordProperty("seed", std::to_string(seed));
  const StormFigures storm =
      play_input_storm(session.input, kStormTime, seed, kActionsPerSecond, [&] { return !session.program.has_exited(); });
  ASSERT_FALSE(session.program.has_exited()) << "the program ended during the storm (seed " << seed << ")";

  // Held between two passes once the storm is handled: the program still draws its frames.
  Passes passes(session);
  passes.next();
  EXPECT_TRUE(passes.next().has_value()) << "no frame on screen after the storm (seed " << seed << ")";
  const auto after = anonymous_resident_kib(session.program.pid());
  ASSERT_TRUE(after.has_value());
  RecordProperty("x_events", std::to_string(storm.x_events));
  RecordProperty("rss_anon_before_kib", std::to_string(*before));
  RecordProperty("rss_anon_after_kib", std::to_string(*after));
  EXPECT_LE(*after - *before, kMostGrowthKib) << "anonymous memory before " << *before << " KiB, after " << *after
                                              << " KiB (seed " << seed << ")";

  passes.round_trips().release();
  session.input.type_escape();
  std::string why;
  EXPECT_TRUE(ends_with_status_zero(session.program, kEndingTimeout, why)) << why << " (seed " << seed << ")";
}

}  // namespace
