// The mouse in the real window: the pointer's place sets the pace, a click switches manual
// mode (moves down step forward, moves up step back), and a drag that leaves the window still
// reaches the picture area. Frames are the frame index (Image l+1).
// GoogleTest comes before the X headers, whose macros (None, Bool) would clash with it.
#include <gtest/gtest.h>

#include <thread>

#include "tests/window/harness/cycle_script.h"
#include "tests/window/harness/program_session.h"

namespace {

using namespace std::chrono_literals;
using namespace window_layout;

constexpr int kFirstPass = 1;

// Frames shown per second by the forward cycle, measured once the pace set just before has
// taken over (a new pace acts from the next pause, and the pause running may be a long one).
double settled_forward_rate(ProgramSession& session, const char* where) {
  const auto shown = session.watch.current();
  EXPECT_TRUE(shown.has_value());
  EXPECT_TRUE(session.watch.wait_for_change(shown.value_or(-1), 15s).has_value()) << "the cycle stood still " << where;
  std::this_thread::sleep_for(100ms);
  const auto rate = session.watch.pass_rate(1000ms);
  EXPECT_GT(rate.passes, 0) << "no pass seen " << where;
  // More than half a turn between two close reads would make the count ambiguous.
  EXPECT_LE(rate.largest_step, 12) << where;
  return rate.per_second;
}

TEST(Mouse, PointerAtTheTopLeftRunsTheCycleFasterThanAtTheBottomRight) {
  ProgramSession session;
  ASSERT_TRUE(session.watch.wait_for(kFirstPass, 15s));
  // The bottom-right visible pixel: about 12,772 counts a pause; the top-left one: a single count.
  session.point_at_interior(kVisibleFrameColumns - 1, kVisibleFrameRows - 1);
  const double slow = settled_forward_rate(session, "at the bottom right");
  session.point_at_interior(0, 0);
  const double fast = settled_forward_rate(session, "at the top left");
  EXPECT_GT(fast, 2 * slow) << "frames per second: top left " << fast << ", bottom right " << slow;
}

TEST(Mouse, DragLeavingToTheLeftStillSetsThePace) {
  ProgramSession session;
  ASSERT_TRUE(session.watch.wait_for(kFirstPass, 15s));
  session.point_at_interior(1000, 720);  // a slow place: about 12,400 counts a pause
  const double inside = settled_forward_rate(session, "inside");
  // Pressed inside, then straight out past the left edge: X is negative, so is the pace
  // product, and a pause makes no count at all. Were the move outside lost, the pace would stay.
  session.input.press(Button1);
  session.input.move_to(0, interior_screen_y(720));
  const double dragged_out = settled_forward_rate(session, "dragged out to the left");
  session.input.release(Button1);
  EXPECT_GT(dragged_out, 2 * inside) << "frames per second: dragged out " << dragged_out << ", inside " << inside;
}

TEST(Mouse, DragComingBackAndLeavingAgainIsStillFollowedOutside) {
  ProgramSession session;
  ASSERT_TRUE(session.watch.wait_for(kFirstPass, 15s));
  const int slow_y = interior_screen_y(720);
  session.input.move_to(interior_screen_x(1000), slow_y);
  session.input.press(Button1);
  session.input.move_to(0, slow_y);
  // Coming back inside must not end the drag's hold on the pointer, or the moves outside that
  // follow, which cross no edge of the window, would be lost.
  session.input.move_to(interior_screen_x(1000), slow_y);
  session.input.move_to(0, slow_y);
  const double out_left = settled_forward_rate(session, "dragged out to the left again");
  // Beyond the right edge: X and Y both positive and large, a slower pace than anywhere inside.
  session.input.move_to(XvfbSession::kScreenWidth - 10, slow_y);
  const double out_right = settled_forward_rate(session, "dragged on to beyond the right edge");
  session.input.release(Button1);
  EXPECT_GT(out_left, 2 * out_right) << "frames per second: out to the left " << out_left << ", beyond the right edge " << out_right;
}

TEST(Mouse, ClickThenMovesDownAndUpStepTheFrameOneAtATime) {
  ProgramSession session;
  // In manual mode a pause is 10,000 counts: a stopped cycle is watched for many passes.
  CycleScript script(session, kFirstPass, 400ms);
  const auto first_click = std::chrono::steady_clock::now();
  script.run({
      {[](XTestInput& input) {
         move_to_interior(500, 300)(input);
         input.click(Button1);
         move_to_interior(500, 301)(input);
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
