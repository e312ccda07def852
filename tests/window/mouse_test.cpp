// The mouse in the real window: the pointer's place sets the pace, a click switches manual
// mode (moves down step forward, moves up step back), and a drag that leaves the window still
// reaches the picture area. Frames are the frame index (Image l+1).
#include <gtest/gtest.h>

#include <thread>

#include "tests/harness/cycle_script.h"
#include "tests/harness/window_layout.h"

namespace {

using namespace std::chrono_literals;
using namespace window_layout;

constexpr int kFirstPass = 1;

// A pace the pointer sets is judged by the processor time of a pass: a count of 1 us makes the
// slowest visible place (about 12,800 counts) some 13 ms a pass against well under 1 ms for the
// rest of a pass, and the start pace (a million counts) a second.
constexpr SessionOptions kPaceOptions{.count_duration = std::chrono::nanoseconds(1000)};

// Interior columns at the screen's left edge and well beyond the interior's right one.
constexpr int kLeftOfTheWindow = -interior_screen_x(0);
constexpr int kRightOfTheWindow = 1200;

// Processor time a pass takes once the pace set just before has taken over: a new pace acts from
// the pause after the one under way.
double settled_pass_seconds(Passes& passes) {
  passes.next();
  return passes.cpu_seconds_per_pass(4);
}

TEST(Mouse, PointerAtTheTopLeftRunsTheCycleFasterThanAtTheBottomRight) {
  Session session(kPaceOptions);
  ASSERT_TRUE(session.passes.run_until_shown(kFirstPass));
  // The bottom-right visible pixel: about 12,772 counts a pause; the top-left one: a single count.
  session.input.point_at_interior(kVisibleFrameColumns - 1, kVisibleFrameRows - 1);
  const double slow = settled_pass_seconds(session.passes);
  session.input.point_at_interior(0, 0);
  const double fast = settled_pass_seconds(session.passes);
  RecordProperty("cpu_ms_a_pass_bottom_right", std::to_string(slow * 1000));
  RecordProperty("cpu_ms_a_pass_top_left", std::to_string(fast * 1000));
  EXPECT_GT(slow, 4 * fast) << "seconds of processor time a pass: bottom right " << slow << ", top left " << fast;
}

TEST(Mouse, DragLeavingToTheLeftStillSetsThePace) {
  Session session(kPaceOptions);
  ASSERT_TRUE(session.passes.run_until_shown(kFirstPass));
  session.input.point_at_interior(1000, 720);  // a slow place: about 12,400 counts a pause
  const double inside = settled_pass_seconds(session.passes);
  // Pressed inside, then straight out past the left edge: X is negative, so is the pace
  // product, and a pause makes no count at all. Were the move outside lost, the pace would stay.
  session.input.press(Button::left);
  session.input.point_at_interior(kLeftOfTheWindow, 720);
  const double dragged_out = settled_pass_seconds(session.passes);
  session.input.release(Button::left);
  EXPECT_GT(inside, 4 * dragged_out) << "seconds of processor time a pass: inside " << inside << ", dragged out "
                                     << dragged_out;
}

TEST(Mouse, DragComingBackAndLeavingAgainIsStillFollowedOutside) {
  Session session(kPaceOptions);
  ASSERT_TRUE(session.passes.run_until_shown(kFirstPass));
  session.input.point_at_interior(1000, 720);
  session.input.press(Button::left);
  session.input.point_at_interior(kLeftOfTheWindow, 720);
  // Coming back inside must not end the drag's hold on the pointer, or the moves outside that
  // follow, which cross no edge of the window, would be lost.
  session.input.point_at_interior(1000, 720);
  session.input.point_at_interior(kLeftOfTheWindow, 720);
  const double out_left = settled_pass_seconds(session.passes);
  // Beyond the right edge: X and Y both positive and large, a slower pace than anywhere inside.
  session.input.point_at_interior(kRightOfTheWindow, 720);
  const double out_right = settled_pass_seconds(session.passes);
  session.input.release(Button::left);
  EXPECT_GT(out_right, 4 * out_left) << "seconds of processor time a pass: beyond the right edge " << out_right
                                     << ", out to the left " << out_left;
}

TEST(Mouse, ClickThenMovesDownAndUpStepTheFrameOneAtATime) {
  Session session;
  CycleScript script(session, kFirstPass);
  std::chrono::steady_clock::time_point first_click;
  script.run({
      {[&](Hands& input) {
         input.point_at_interior(500, 300);
         input.click(Button::left);
         // The platform stamps a press when it takes it in: from then on the time counts.
         input.sync();
         first_click = std::chrono::steady_clock::now();
         input.point_at_interior(500, 301);
       },
       {2}, true, "click, then a first move: one frame forward (Y >= the unset last Y), then stopped"},
      {move_to_interior(500, 340), {3}, true, "pointer down: one frame forward"},
      {move_to_interior(500, 320), {2}, true, "pointer up: one frame back"},
      {move_to_interior(500, 310), {1}, true, "pointer up: one frame back"},
      {move_to_interior(540, 310), {2}, true, "pointer sideways: Y unchanged counts as forward"},
      {move_to_interior(540, 390), {3}, true, "pointer down a long way: still one frame"},
  });
  // Far enough apart that the two clicks are no double-click.
  std::this_thread::sleep_until(first_click + 1500ms);
  script.run({
      {left_click(), {4, 5}, false, "second click: manual mode off, the initial run goes on from where it was"},
  });
}

}  // namespace
