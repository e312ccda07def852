#include "animation/pass_rules.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>

#include "errors/fatal_error.h"
#include "tests/fakes/field_printer.h"
#include "tests/fakes/run_states.h"
#include "tests/fakes/fake_session.h"

namespace {

Field int16(int v) { return Field::int16(static_cast<std::int16_t>(v)); }

struct Effect {
  int movement;
  RunState after;
};

// Run state before a pass x the code found in n -> movement of l in that pass, run state after.
struct PassRow {
  RunState before;
  Effect no_request, run_backward, run_forward, step_back, step_forward;
};

using enum RunState;
constexpr PassRow pass_table[] = {
    {initial_run, {+1, initial_run}, {-2, backward}, {+2, forward}, {-1, stopped}, {+1, stopped}},
    {forward, {+1, forward}, {-2, backward}, {+2, forward}, {0, stopped}, {0, stopped}},
    {backward, {-1, backward}, {-2, backward}, {+2, forward}, {0, stopped}, {0, stopped}},
    {stopped, {0, stopped}, {-2, backward}, {+2, forward}, {-1, stopped}, {+1, stopped}},
};

TEST(PassRules, EachRunStateAndRequestGivesTheTablesMovementAndNextState) {
  for (const PassRow& row : pass_table) {
    // No request leaves n as the run state holds it (1 or 0).
    const std::array<std::pair<std::optional<int>, Effect>, 5> columns{{
        {std::nullopt, row.no_request},
        {-1, row.run_backward},
        {3, row.run_forward},
        {-2, row.step_back},
        {2, row.step_forward},
    }};
    for (const auto& [code, effect] : columns) {
      // The edges of the cycle show the wrap from 23 to 0 and from 0 to 23.
      for (const int start : {0, 11, 23}) {
        SCOPED_TRACE(testing::Message() << row.before << ", code " << (code ? *code : 99)
                                        << ", from frame " << start);
        RunTriple state = triple_of(row.before);
        if (code) state.n = int16(*code);
        Field l = int16(start);

        apply_request_and_move(l, state.m, state.mm, state.n);

        EXPECT_EQ(l, int16((start + effect.movement + 24) % 24));
        EXPECT_EQ(state, triple_of(effect.after)) << "expected " << effect.after;
      }
    }
  }
}

TEST(PassRules, AFrameIndexOutsideTheTableIsFatal) {
  // Nothing in the program can put such an index in l; the guard is there should anything do.
  for (const int index : {24, -1, 1000}) {
    SCOPED_TRACE(index);
    FakeSession session;
    session.during_pause(1, [&session, index] {
      session.form.l = int16(index);
      session.form.n = int16(0);  // stopped, so no pass rule brings l back into range
    });
    EXPECT_THROW(session.run(3), FatalError);
    EXPECT_EQ(session.pass_frames(), std::vector<int>{1});
  }
}

}  // namespace
