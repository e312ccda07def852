/*
 * Checks DoubleClickRule::clicks on presses given in order to one rule, so each answer depends on
 * the presses before it. A left press within 500 ms and 2 px each way of an unpaired left press
 * counts as 2. Every other press counts as 1 and may begin a new pair.
 */
#include "app/x11/double_click.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Press = DoubleClickRule::Press;

// The last field is true for left presses and false for right ones, and only left presses pair.
Press left(std::uint32_t time_ms, int x = 100, int y = 100) { return {time_ms, x, y, true}; }
Press right(std::uint32_t time_ms, int x = 100, int y = 100) { return {time_ms, x, y, false}; }

// One rule for the whole list, because its memory of the previous press decides each result.
std::vector<int> clicks_of(const std::vector<Press>& presses) {
  DoubleClickRule rule;
  std::vector<int> clicks;
  for (const Press& press : presses) clicks.push_back(rule.clicks(press));
  return clicks;
}

}  // namespace

// Presses as the server stamped them, and what each one is: 2 for the second press of a
// double-click, 1 otherwise.
TEST(DoubleClickRule, SecondLeftPressCloseInTimeAndPlace) {
  const struct {
    const char* what;
    std::vector<Press> presses;
    std::vector<int> expected;
  } cases[] = {
      {"a single press", {left(1000)}, {1}},
      {"quick double-click", {left(1000), left(1150)}, {1, 2}},
      {"500 ms apart is still one", {left(1000), left(1500)}, {1, 2}},
      {"501 ms apart is not", {left(1000), left(1501)}, {1, 1}},
      {"slow clicks 1.5 s apart", {left(1000), left(2500), left(4000)}, {1, 1, 1}},
      {"2 px away each way", {left(1000, 100, 100), left(1100, 102, 98)}, {1, 2}},
      {"3 px to the side", {left(1000, 100, 100), left(1100, 103, 100)}, {1, 1}},
      {"3 px down", {left(1000, 100, 100), left(1100, 100, 103)}, {1, 1}},
      {"a third quick press starts over", {left(1000), left(1100), left(1200), left(1300)}, {1, 2, 1, 2}},
      {"a slow press begins the next pair", {left(1000), left(2000), left(2100)}, {1, 1, 2}},
      {"right presses never pair", {right(1000), right(1100)}, {1, 1}},
      {"right then left", {right(1000), left(1100)}, {1, 1}},
      {"a right press between two lefts", {left(1000), right(1050), left(1100)}, {1, 1, 1}},
      {"across the server clock's wrap", {left(0xFFFFFF00U), left(0x40)}, {1, 2}},
  };
  // In the wrap case, 0xFFFFFF00 to 0x40 is 256 + 64 = 320 ms in unsigned arithmetic, which is
  // within 500.
  for (const auto& c : cases) EXPECT_EQ(clicks_of(c.presses), c.expected) << c.what;
}
