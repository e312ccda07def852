// The keys, typed into the real window: each moves the cycle as the pass rules say. The program
// is run one pass at a time, so every pass is seen; frames are the frame index (Image l+1).
#include <gtest/gtest.h>

#include "tests/harness/cycle_script.h"

namespace {

// The first pass shows frame 1 and starts the initial run.
constexpr int kFirstPass = 1;

TEST(Keyboard, StepKeysMoveOneFrameFromAStopAndWrapAtZero) {
  Session session;
  CycleScript script(session, kFirstPass);
  script.run({
      {type(" "), {2}, true, "Space in the initial run: one frame forward, then stopped"},
      {type("*"), {3}, false, "asterisk while stopped: one frame forward"},
      {type("/"), {2}, false, "slash while stopped: one frame back"},
      {type("."), {3}, false, "full stop acts as asterisk"},
      {type("/"), {2}, false, "slash"},
      {type("/"), {1}, false, "slash"},
      {type("/"), {0}, true, "slash, down to frame 0"},
      {type("/"), {23}, true, "slash while stopped at 0 shows 23"},
      {[](Hands& input) {
         input.type("a1=");
         for (Key key : {Key::enter, Key::backspace, Key::tab, Key::left, Key::f5}) input.tap(key);
       },
       {}, true, "letters, digits, =, Enter, Backspace, Tab, arrows and function keys change nothing"},
  });
}

TEST(Keyboard, RunKeysMoveTwoFramesThenOnePerPassAndStepKeysStopARun) {
  Session session;
  CycleScript script(session, kFirstPass);
  script.run({
      {type("-"), {23, 22, 21}, false, "minus: two frames back (past 0), then one per pass"},
      {type("+"), {23, 0, 1}, false, "plus while running backward: two forward, then one per pass (past 23)"},
      {type("+"), {3, 4}, false, "plus while running forward: two forward again"},
      {type(" "), {}, true, "Space while running: stops on the frame on screen"},
      {type(" "), {5}, true, "a second Space: one frame forward"},
      {type("-"), {3, 2}, false, "minus from a stop: two back, then one per pass"},
      {type("/"), {}, true, "slash while running backward: stops on the frame on screen"},
  });
}

TEST(Keyboard, CommaActsAsPlusAndOfTwoKeysInOnePauseOnlyTheLastActs) {
  Session session;
  CycleScript script(session, kFirstPass);
  script.run({
      {type(","), {3, 4}, false, "comma acts as plus"},
      {type("."), {}, true, "full stop while running: stops on the frame on screen"},
      {type("-*"), {5}, true, "minus then asterisk before one pass: only the asterisk acts"},
      {type("+/"), {4}, true, "plus then slash before one pass: only the slash acts"},
  });
}

}  // namespace
