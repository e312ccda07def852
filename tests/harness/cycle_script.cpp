/*
 * Turns typing, key taps and pointer actions into closures over `Hands`, and walks a running cycle
 * through scripted steps. `CycleScript` first runs the session's passes until its first frame
 * shows, then plays each step's action and checks every following pass against the expected frame,
 * both as the program reports it and as the screen shows it. `shown_` carries the last frame
 * matched from one step to the next.
 */
#include "tests/harness/cycle_script.h"

namespace {

// Passes in a row that must show the same frame for a cycle to count as stopped.
constexpr int kStoppedPasses = 3;

}  // namespace

std::function<void(Hands&)> type(const std::string& characters) {
  return [characters](Hands& input) { input.type(characters); };
}

std::function<void(Hands&)> tap(const std::vector<Key>& keys) {
  return [keys](Hands& input) {
    for (Key key : keys) input.tap(key);
  };
}

std::function<void(Hands&)> move_to_interior(int column, int row) {
  return [column, row](Hands& input) { input.point_at_interior(column, row); };
}

std::function<void(Hands&)> left_click() {
  return [](Hands& input) { input.click(Button::left); };
}

CycleScript::CycleScript(Session& session, int first) : session_(session), shown_(first) {
  // A failure here is not fatal: the script still starts from `first`.
  if (!session_.passes.run_until_shown(first)) ADD_FAILURE() << "frame " << first << " was never shown";
}

void CycleScript::run(const std::vector<CycleStep>& steps) {
  Passes& passes = session_.passes;
  for (const CycleStep& step : steps) {
    SCOPED_TRACE(step.what);
    // Played between passes, so it acts on the very next pass checked below.
    if (step.action) step.action(session_.input);
    for (int expected : step.next_frames) {
      const auto shown = passes.next();
      ASSERT_FALSE(passes.ended()) << "the program ended";
      ASSERT_EQ(shown, expected) << "after frame " << shown_;
      // What the program says it shows is what the screen shows.
      ASSERT_EQ(session_.screen.frame(), expected) << "on screen, after frame " << shown_;
      // Kept for the messages and for the stopped check of this or a later step.
      shown_ = *shown;
    }
    if (step.then_stopped) {
      // Stopped means the same frame on each of the next `kStoppedPasses` passes: held at frame 5,
      // passes 5, 5 and 5 must follow.
      for (int pass = 0; pass < kStoppedPasses; ++pass) {
        const auto shown = passes.next();
        ASSERT_FALSE(passes.ended()) << "the program ended";
        ASSERT_EQ(shown, shown_) << "the cycle went on from frame " << shown_;
      }
    }
  }
}
