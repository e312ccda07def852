/*
 * Drives the form's key handler through a fake session in three steps. First each character is
 * pressed once on a bare form to see which ones store a request in n. Then keys are pressed during
 * chosen pauses of whole runs. The resulting moves of each pass, or the frames each pass shows,
 * are compared with tables.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "tests/fakes/field_printer.h"
#include "tests/fakes/run_states.h"
#include "tests/fakes/fake_session.h"

namespace {

TEST(KeyPress, StoresTheKeysRequestAsInt16AndIgnoresEveryOtherCharacter) {
  struct KeyCase {
    int character;
    std::optional<int> request;
  };
  // Seven characters store a request; every other value, digits, letters and control codes
  // included, must leave n as it was.
  const KeyCase cases[] = {
      {'-', -1}, {'+', 3}, {',', 3}, {'/', -2}, {'*', 2}, {' ', 2}, {'.', 2},
      {'a', {}}, {'Z', {}}, {'0', {}}, {'9', {}}, {'=', {}}, {'_', {}},
      {13, {}},  // Enter
      {8, {}},   // Backspace
      {0, {}},   {255, {}},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.character);
    FakeSession session;
    // A pending value of another kind shows whether anything was stored over it.
    const Field pending = Field::int32(7);
    session.form.n = pending;
    const auto character = static_cast<std::int16_t>(c.character);

    session.form.Picture1_KeyPress(character);

    // Storing the request alone must make no window call.
    EXPECT_EQ(session.form.n, c.request ? Field::int16(static_cast<std::int16_t>(*c.request)) : pending);
    EXPECT_TRUE(session.window.calls.empty());
  }
}

// Moves of the two passes after a key, from one run state.
struct Moves {
  int next, then;
};

struct KeyEffect {
  char key;
  Moves from_initial_run, from_forward, from_backward, from_stopped;
};

TEST(KeyPress, EachKeyActsOnTheNextPassFromEachRunState) {
  // Each row gives the moves of passes 3 and 4 after the key is pressed in pause 2. For example,
  // '/' from a stopped cycle steps one frame back on pass 3 and then stays put, while from a
  // forward or backward run it stops the cycle with no step.
  const KeyEffect effects[] = {
      {'-', {-2, -1}, {-2, -1}, {-2, -1}, {-2, -1}},
      {'+', {+2, +1}, {+2, +1}, {+2, +1}, {+2, +1}},
      {',', {+2, +1}, {+2, +1}, {+2, +1}, {+2, +1}},
      {'/', {-1, 0}, {0, 0}, {0, 0}, {-1, 0}},
      {'*', {+1, 0}, {0, 0}, {0, 0}, {+1, 0}},
      {' ', {+1, 0}, {0, 0}, {0, 0}, {+1, 0}},
      {'.', {+1, 0}, {0, 0}, {0, 0}, {+1, 0}},
  };
  // The key that brings a session into each run state during the first pause.
  const std::pair<RunState, std::optional<char>> setups[] = {
      {RunState::initial_run, {}},
      {RunState::forward, '+'},
      {RunState::backward, '-'},
      {RunState::stopped, '*'},
  };
  for (const KeyEffect& effect : effects) {
    const Moves expected[] = {effect.from_initial_run, effect.from_forward, effect.from_backward,
                              effect.from_stopped};
    for (int row = 0; row < 4; ++row) {
      const auto [state, setup_key] = setups[row];
      SCOPED_TRACE(testing::Message() << "'" << effect.key << "' from " << state);
      FakeSession session;
      // The set-up key goes into pause 1 so that the run state is reached by pause 2, where the
      // key under test is pressed.
      if (setup_key) session.during_pause(1, session.press(*setup_key));
      RunTriple before_key;
      // Registered ahead of the key press so that it records the triple the key meets; the
      // assertion below rejects a set-up that did not reach the intended state.
      session.during_pause(2, [&] { before_key = {session.form.n, session.form.m, session.form.mm}; });
      session.during_pause(2, session.press(effect.key));
      session.run(4);

      ASSERT_EQ(before_key, triple_of(state)) << "the set-up did not reach " << state;
      const std::vector<int> moves = session.moves();
      // moves() starts at pass 1, so indices 2 and 3 are passes 3 and 4, the two passes after
      // pause 2.
      EXPECT_EQ(moves[2], expected[row].next);
      EXPECT_EQ(moves[3], expected[row].then);
    }
  }
}

struct KeySequence {
  const char* what;
  std::vector<std::pair<int, char>> keys;  // (pass whose pause gets the key, key)
  std::vector<int> frames;                 // frames shown by passes 1, 2, ...
};

TEST(KeyPress, KeySequencesShowTheExpectedFrames) {
  // Frame numbers wrap between 23 and 0. In the first sequence, '-' in pause 1 takes pass 2 from
  // frame 1 back by two to 23. '+' in pause 3 then takes pass 4 from 22 forward by two to 0.
  const KeySequence sequences[] = {
      {"plus while running backward: two forward, then one a pass",
       {{1, '-'}, {3, '+'}},
       {1, 23, 22, 0, 1, 2}},
      {"space while running stops on the frame on screen; a second space steps one",
       {{1, '+'}, {3, ' '}, {5, ' '}},
       {1, 3, 4, 4, 4, 5, 5}},
      {"slash while stopped on frame 0 shows 23 and stays stopped",
       {{1, '/'}, {2, '/'}},
       {1, 0, 23, 23}},
      {"of two keys in one pause only the last acts",
       {{1, '-'}, {1, ' '}},
       {1, 2, 2}},
      {"repeats of a held space in one pause make one step",
       {{1, ' '}, {2, ' '}, {2, ' '}, {2, ' '}},
       {1, 2, 3, 3}},
  };
  for (const KeySequence& sequence : sequences) {
    SCOPED_TRACE(sequence.what);
    FakeSession session;
    for (const auto& [pass, key] : sequence.keys) session.during_pause(pass, session.press(key));
    session.run(static_cast<int>(sequence.frames.size()));
    EXPECT_EQ(session.pass_frames(), sequence.frames);
  }
}

}  // namespace
