// A flood of 100,000 plain keys typed while the program waits between two passes: far more
// events than a toolkit's fixed queue would hold (65,535 is a common size). All of them are
// handled, in order, in the pause they were typed in: the last key acts, and an Escape after the
// flood ends the program at once.
#include <gtest/gtest.h>

#include <string>

#include "tests/harness/session.h"

namespace {

constexpr long kKeys = 100000;

// The plain keys in turn, none of them the last key's: a "-" (run backward) or an Escape.
void type_flood(Hands& input) {
  static constexpr char kPlainKeys[] = {',', '.', '/', ' '};
  for (long key = 0; key + 1 < kKeys; ++key) input.type(std::string(1, kPlainKeys[key % 4]));
}

TEST(KeyFlood, TheLastOfAHundredThousandKeysActsInTheNextPass) {
  Session session;
  ASSERT_TRUE(session.passes.run_until_shown(1));
  type_flood(session.input);
  session.input.type("-");
  // "-" alone acts: two frames back from 1, then one a pass. Had it been lost, the " " before it
  // would have left the cycle stopped at 1.
  for (int expected : {23, 22}) {
    const auto shown = session.passes.next();
    ASSERT_TRUE(shown.has_value()) << "the program ended";
    ASSERT_EQ(*shown, expected);
  }
  session.input.tap(Key::escape);
  EXPECT_FALSE(session.passes.next().has_value()) << "Escape did not end the program";
  std::string why;
  EXPECT_TRUE(session.ended_with_status_zero(why)) << why;
}

TEST(KeyFlood, AnEscapeAfterAHundredThousandKeysEndsTheProgramInThatPause) {
  Session session;
  ASSERT_TRUE(session.passes.run_until_shown(1));
  type_flood(session.input);
  session.input.tap(Key::escape);
  const auto shown = session.passes.next();
  EXPECT_FALSE(shown.has_value()) << "the program went on to frame " << shown.value_or(-1);
  std::string why;
  EXPECT_TRUE(session.ended_with_status_zero(why)) << why;
}

}  // namespace
