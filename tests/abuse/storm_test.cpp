// A storm of random input in the real window: the program must keep running, keep its memory,
// and still end on Escape with status 0. Each run draws a new storm and says which; setting
// VEMBA_STORM_SEED to that number plays the same storm again.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <random>

#include "tests/harness/input_storm.h"
#include "tests/harness/session.h"

namespace {

using namespace std::chrono_literals;

constexpr auto kStormTime = 20s;
// Far more than hands can make, and still well below what the program handles between two
// passes (several thousand events a second), so what piles up is memory, not a backlog.
constexpr int kActionsPerSecond = 400;
// The program holds its pictures from the start and allocates nothing per frame or per event;
// a few MiB of slack cover the event queue (Xlib's, Wine's, the worker's) and the X library's buffers.
constexpr long kMostGrowthKib = 8 * 1024;

std::uint32_t storm_seed() {
  if (const char* chosen = std::getenv("VEMBA_STORM_SEED")) return static_cast<std::uint32_t>(std::strtoul(chosen, nullptr, 10));
  return std::random_device{}();
}

TEST(Storm, RandomInputForAFixedTimeLeavesTheProgramRunningWithItsMemory) {
  Session session;
  ASSERT_TRUE(session.passes.run_until_shown(1));
  const auto before = session.platform().program_memory_kib();
  ASSERT_TRUE(before.has_value());

  const std::uint32_t seed = storm_seed();
  std::cout << "storm seed " << seed << " (VEMBA_STORM_SEED=" << seed << " plays it again)" << std::endl;
  RecordProperty("seed", std::to_string(seed));
  StormFigures storm;
  // The program runs by itself meanwhile, taking the input in whenever it comes.
  session.passes.run_freely_while([&] {
    storm = play_input_storm(session.input, kStormTime, seed, kActionsPerSecond, [&] { return !session.passes.ended(); });
  });
  ASSERT_FALSE(session.passes.ended()) << "the program ended during the storm (seed " << seed << ")";

  // Once the storm is handled, the program still shows its frames.
  const auto shown = session.passes.next();
  EXPECT_TRUE(shown.has_value() && session.screen.frame() == shown) << "no frame on screen after the storm (seed " << seed << ")";
  const auto after = session.platform().program_memory_kib();
  ASSERT_TRUE(after.has_value());
  RecordProperty("events", std::to_string(storm.events));
  RecordProperty("rss_anon_before_kib", std::to_string(*before));
  RecordProperty("rss_anon_after_kib", std::to_string(*after));
  EXPECT_LE(*after - *before, kMostGrowthKib) << "anonymous memory before " << *before << " KiB, after " << *after
                                              << " KiB (seed " << seed << ")";

  session.input.tap(Key::escape);
  EXPECT_FALSE(session.passes.next().has_value()) << "Escape did not end the program (seed " << seed << ")";
  std::string why;
  EXPECT_TRUE(session.ended_with_status_zero(why)) << why << " (seed " << seed << ")";
}

}  // namespace
