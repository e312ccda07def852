/*
 * Ends the program with Escape or a double-click at several moments of a fake session and checks
 * that the end comes at once. ProgramEnded must be thrown. The last window calls must be the event
 * round, a clear and the end, in that order.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/fakes/fake_session.h"

namespace {

// Escape and a double-click end the program at once from wherever the event round is.
TEST(Quit, EscapeAndDoubleClickClearTheWindowAndEndAtOnceInEveryState) {
  struct Moment {
    const char* what;
    int round;
    std::function<void(FakeSession&)> before;  // puts the session into the state
  };
  const Moment moments[] = {
      {"first start-up round", 1, {}},
      {"last start-up round", FakeSession::start_up_rounds, {}},
      {"running", FakeSession::start_up_rounds + 3, {}},
      {"manual mode with a request pending", FakeSession::start_up_rounds + 3,
       [](FakeSession& session) {
         // A click in pause 2 turns manual mode on, and '+' in pause 3 leaves a run request
         // pending when the quit arrives.
         session.during_pause(2, session.click());
         session.during_pause(3, session.press('+'));
       }},
  };
  const std::pair<const char*, std::function<void(VembaKidney&)>> quits[] = {
      {"Escape", [](VembaKidney& form) { form.Picture1_KeyPress(27); }},
      {"double-click",
       [](VembaKidney& form) {
         form.Picture1_Click();  // the first press of the pair delivers a click
         form.Picture1_DblClick();
       }},
  };
  for (const auto& [quit_name, quit] : quits) {
    for (const Moment& moment : moments) {
      SCOPED_TRACE(testing::Message() << quit_name << " at " << moment.what);
      FakeSession session;
      if (moment.before) moment.before(session);
      session.window.during_round(moment.round, [&session, &quit] { quit(session.form); });
      // Registered after the quit in the same round, so it runs only if the end does not cut the
      // round short.
      session.window.during_round(moment.round, [] { FAIL() << "an event ran after the end"; });

      EXPECT_THROW(session.run(10), ProgramEnded);

      const auto& calls = session.window.calls;
      ASSERT_GE(calls.size(), 3u);
      EXPECT_EQ(calls[calls.size() - 3], "events");
      EXPECT_EQ(calls[calls.size() - 2], "clear");
      EXPECT_EQ(calls.back(), "end");
      // The round count shows that no later round began after the quit.
      EXPECT_EQ(session.window.event_rounds, moment.round);
    }
  }
}

}  // namespace
