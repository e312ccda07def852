#pragma once

// GoogleTest comes before the X headers, whose macros (None, Bool) would clash with it.
#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/window/harness/pass_stepper.h"
#include "tests/window/harness/program_session.h"

// Drives the running cycle with keys and pointer actions and checks, pass by pass, which frame it
// shows. Frames are the frame index l (0..23; Image l+1).
//
// The program is held between passes (PassStepper): a step's action is played at the start of a
// pause and acts on the very next pass.
struct CycleStep {
  std::function<void(XTestInput&)> action;
  std::vector<int> next_frames;  // the frames the next passes show, in order
  bool then_stopped = false;     // and after them the frame stays for several passes
  std::string what;              // for failure messages
};

// Actions: typing printable characters; tapping keys; moving the pointer onto interior pixel
// (column, row); a left click where the pointer is.
std::function<void(XTestInput&)> type(const std::string& characters);
std::function<void(XTestInput&)> tap(const std::vector<KeySym>& keys);
std::function<void(XTestInput&)> move_to_interior(int column, int row);
std::function<void(XTestInput&)> left_click();

// Written once for every harness: a session with the user's hands (`input`) and a pass stepper
// with next(), ended() and run_until_shown().
template <class Session, class Passes>
class BasicCycleScript {
 public:
  // Steps the program until frame `first` is on screen, failing the test when it never comes.
  BasicCycleScript(Session& session, Passes& passes, int first) : session_(session), passes_(passes), shown_(first) {
    if (!passes_.run_until_shown(first)) ADD_FAILURE() << "frame " << first << " never came on screen";
  }

  int shown() const { return shown_; }

  // Runs the steps, with a GoogleTest failure at the first frame that is not the expected one.
  void run(const std::vector<CycleStep>& steps) {
    // Passes in a row that must show the same frame for a cycle to count as stopped.
    constexpr int kStoppedPasses = 3;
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

 private:
  Session& session_;
  Passes& passes_;
  int shown_;
};

using CycleScript = BasicCycleScript<ProgramSession, PassStepper>;
