// A storm of random input in the Windows program's window: the program must keep running, keep
// its memory, and still end on Escape with status 0. Each run draws a new storm and says which;
// setting VEMBA_STORM_SEED to that number plays the same storm again.
// GoogleTest comes before the X headers, whose macros (None, Bool) would clash with it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <random>

#include "tests/window/harness/input_storm.h"
#include "tests/window/harness/process_memory.h"
#include "tests/windows/harness/wine_pass_stepper.h"

namespace {

using namespace std::chrono_literals;

constexpr auto kStormTime = 20s;
constexpr int kActionsPerSecond = 400;
// The program holds its pictures from the start and allocates nothing per frame or per event;
// a few MiB of slack cover Wine's and the X library's buffers.
constexpr long kMostGrowthKib = 8 * 1024;

std::uint32_t storm_seed() {
  if (const char* chosen = std::getenv("VEMBA_STORM_SEED")) return static_cast<std::uint32_t>(std::strtoul(chosen, nullptr, 10));
  return std::random_device{}();
}

TEST(Storm, RandomInputForAFixedTimeLeavesTheProgramRunningWithItsMemory) {
  WindowsSession session;
  {
    WinePassStepper passes(session);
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
  WinePassStepper passes(session);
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
  EXPECT_TRUE(ends_with_status_zero(session.program, 20s, why)) << why << " (seed " << seed << ")";
}

}  // namespace
