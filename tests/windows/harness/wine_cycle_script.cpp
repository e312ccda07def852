// GoogleTest comes before the X headers, whose macros (None, Bool) would clash with it.
#include <gtest/gtest.h>

#include "tests/windows/harness/wine_cycle_script.h"

namespace {

// Passes in a row that must show the same frame for a cycle to count as stopped.
constexpr int kStoppedPasses = 3;

}  // namespace

WineCycleScript::WineCycleScript(WindowsSession& session, WinePassStepper& passes, int first)
    : session_(session), passes_(passes), shown_(first) {
  if (!passes_.run_until_shown(first)) ADD_FAILURE() << "frame " << first << " never came on screen";
}

void WineCycleScript::run(const std::vector<CycleStep>& steps) {
  for (const CycleStep& step : steps) {
    SCOPED_TRACE(step.what);
    if (step.action) step.action(session_.input);
    // The server has handed the input to the program before it runs on.
    session_.input.sync();
    for (int expected : step.next_frames) {
      const auto seen = passes_.next();
      ASSERT_FALSE(passes_.ended()) << "the program ended";
      ASSERT_TRUE(seen.has_value()) << "no frame on screen after frame " << shown_;
      ASSERT_EQ(*seen, expected) << "after frame " << shown_;
      shown_ = *seen;
    }
    if (step.then_stopped) {
      for (int pass = 0; pass < kStoppedPasses; ++pass) {
        const auto seen = passes_.next();
        ASSERT_FALSE(passes_.ended()) << "the program ended";
        ASSERT_EQ(seen, shown_) << "the cycle went on from frame " << shown_;
      }
    }
  }
}
