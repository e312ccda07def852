#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "tests/fakes/field_printer.h"
#include "tests/fakes/run_states.h"
#include "tests/fakes/fake_session.h"

namespace {

Field int16(int v) { return Field::int16(static_cast<std::int16_t>(v)); }

TEST(ManualMode, AClickSavesTheRunStateAndTheNextClickPutsItBackKindsAndAll) {
  FakeSession session;
  VembaKidney& form = session.form;
  form.n = int16(3);
  form.m = int16(0);  // mm stays unset
  form.l = int16(5);
  form.k = Field::int32(1000000);

  form.Picture1_Click();
  EXPECT_EQ(form.nm, int16(1));
  EXPECT_EQ(form.n1, int16(3));
  EXPECT_EQ(form.m1, int16(0));
  EXPECT_FALSE(form.mm1.is_set());

  form.n = int16(-2);
  form.m = int16(1);
  form.mm = int16(0);
  form.l = int16(9);
  form.Picture1_Click();
  EXPECT_EQ(form.nm, int16(0));
  EXPECT_EQ(RunTriple({form.n, form.m, form.mm}), RunTriple({int16(3), int16(0), Field()}));
  // Neither the frame nor the pace is put back.
  EXPECT_EQ(form.l, int16(9));
  EXPECT_EQ(form.k, Field::int32(1000000));
}

TEST(ManualMode, AMoveStepsDownOrSidewaysForwardAndUpBackFromTheLastManualY) {
  FakeSession session;
  VembaKidney& form = session.form;
  struct Step {
    std::optional<float> move_to_y;  // a click when empty
    Field n, k, yyy;
  };
  const Field start_pace = Field::int32(1000000);
  const Field manual_pace = int16(10000);
  form.n = int16(1);
  form.k = start_pace;
  const float X = 2.0f;
  const Step steps[] = {
      {{}, int16(1), start_pace, Field()},                  // on; nothing moves yet
      {0.0f, int16(2), manual_pace, Field::single(0.0f)},   // the unset yyy reads 0
      {10.0f, int16(2), manual_pace, Field::single(10.0f)}, // down
      {4.0f, int16(-2), manual_pace, Field::single(4.0f)},  // up
      {4.0f, int16(2), manual_pace, Field::single(4.0f)},   // sideways
      {{}, int16(1), manual_pace, Field::single(4.0f)},     // off: the saved n comes back
      {1.0f, int16(1), Field::single(60.0f), Field::single(4.0f)},  // off: pace only
      {{}, int16(1), Field::single(60.0f), Field::single(4.0f)},    // on again
      {3.0f, int16(-2), manual_pace, Field::single(3.0f)},  // compared with 4 from before
      {-0.5f, int16(-2), manual_pace, Field::single(-0.5f)},  // dragged out above
  };
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    SCOPED_TRACE(testing::Message() << "step " << i);
    const Step& step = steps[i];
    if (step.move_to_y) {
      form.Picture1_MouseMove(1, 1, X, *step.move_to_y);  // buttons and shift make no difference
    } else {
      form.Picture1_Click();
    }
    EXPECT_EQ(form.n, step.n);
    EXPECT_EQ(form.k, step.k);
    EXPECT_EQ(form.yyy, step.yyy);
  }
}

struct ManualScenario {
  const char* what;
  std::vector<std::pair<int, char>> actions;  // (pass whose pause gets it, 'c' click / 'v' move
                                              // down / '^' move up / a key)
  std::vector<int> moves;                     // movement of passes 1, 2, ...
};

TEST(ManualMode, ScenariosMoveTheCycleAsExpected) {
  const ManualScenario scenarios[] = {
      {"the first move stops the initial run one frame on; moves in one pause make one step, "
       "in the direction of the last",
       {{1, 'c'}, {2, 'v'}, {3, 'v'}, {3, 'v'}, {3, 'v'}, {4, 'v'}, {4, 'v'}, {4, '^'}},
       {+1, +1, +1, +1, -1, 0}},
      {"a move stops a backward run on the frame on screen; the second click resumes it",
       {{1, '-'}, {2, 'c'}, {3, 'v'}, {4, 'v'}, {5, 'c'}},
       {+1, -2, -1, 0, +1, -1, -1}},
      {"a run key in manual mode runs until the next move; the second click restores the "
       "state of the first",
       {{1, 'c'}, {2, '+'}, {4, 'v'}, {5, 'c'}},
       {+1, +1, +2, +1, 0, +1, +1}},
  };
  for (const ManualScenario& scenario : scenarios) {
    SCOPED_TRACE(scenario.what);
    FakeSession session;
    float y = 5.0f;  // each move goes one unit down or up from the previous one
    for (const auto& [pass, action] : scenario.actions) {
      switch (action) {
        case 'c': session.during_pause(pass, session.click()); break;
        case 'v': session.during_pause(pass, session.move(3.0f, y += 1.0f)); break;
        case '^': session.during_pause(pass, session.move(3.0f, y -= 1.0f)); break;
        default: session.during_pause(pass, session.press(action));
      }
    }
    session.run(static_cast<int>(scenario.moves.size()));
    EXPECT_EQ(session.moves(), scenario.moves);
  }
}

TEST(ManualMode, PausesAre10001CountsAfterAManualMove) {
  FakeSession session;
  session.during_pause(1, session.click());
  session.during_pause(2, session.move(3.0f, 1.0f));
  session.during_pause(3, session.click());
  session.run(4);
  // The pace stays 10000 after switching off, until the pointer moves again.
  EXPECT_EQ(session.counter.counts_per_pause,
            (std::vector<std::int64_t>{1'000'001, 1'000'001, 10'001, 10'001}));
}

TEST(ManualMode, SwitchedOnDuringStartUpAndOffAfterItLeavesTheCycleStopped) {
  FakeSession session;
  session.during_start_up(5, session.click());
  session.during_pause(1, session.click());
  session.run(4);
  EXPECT_EQ(session.moves(), (std::vector<int>{+1, 0, 0, 0}));
  // The copies taken during the start-up were unset, and come back unset.
  EXPECT_FALSE(session.form.n.is_set());
}

TEST(ManualMode, TwoClicksInARowLeaveTheRunStateAsItWas) {
  for (const std::optional<char> key : {std::optional<char>{}, {'+'}, {'-'}, {' '}, {'/'}}) {
    SCOPED_TRACE(key ? *key : '?');
    FakeSession plain, clicked;
    for (FakeSession* session : {&plain, &clicked}) {
      if (key) session->during_pause(1, session->press(*key));  // pending at the first click
    }
    clicked.during_pause(1, clicked.click());
    clicked.during_pause(1, clicked.click());
    plain.run(4);
    clicked.run(4);
    EXPECT_EQ(clicked.moves(), plain.moves());
  }
}

}  // namespace
