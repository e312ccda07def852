// The Windows program's window under Wine as a user sees it: with no window manager on the test's
// X server, Wine draws the frame and title bar itself, as Windows does, around the client area
// the program places; its title bar's close button ends the program.
#include <gtest/gtest.h>

#include <X11/Xutil.h>

#include "tests/harness/frame_set.h"
#include "tests/harness/window_layout.h"
#include "tests/harness/x11/program_sessions.h"
#include "tests/harness/x11/x_windows.h"

namespace {

using namespace std::chrono_literals;
using namespace window_layout;

TEST(WindowsFrame, AFixedFrameAroundTheClientAreaAtTheTopLeft) {
  XProgramSession session;
  XSession& x = session.x;
  // The whole window, frame and title bar drawn by Wine: the client area is placed by the
  // program, so the frame ends at the client area's right and bottom edges plus its width.
  const ClientGeometry outer = client_geometry(x.display(), x.window());
  EXPECT_EQ(outer.x, 0) << "a 3 px frame left of the client area at x = 3";
  EXPECT_EQ(outer.x + outer.width - (kClientX + kClientWidth), kClientX) << "the frame is as wide on the right";
  EXPECT_LE(outer.y, kClientY) << "the title bar lies above the client area";

  // Fixed size: the window manager is told it may neither shrink nor grow the window.
  XSizeHints hints{};
  long supplied = 0;
  ASSERT_TRUE(XGetWMNormalHints(x.display(), x.window(), &hints, &supplied));
  ASSERT_TRUE((hints.flags & PMinSize) && (hints.flags & PMaxSize));
  EXPECT_EQ(hints.min_width, hints.max_width);
  EXPECT_EQ(hints.min_height, hints.max_height);
  EXPECT_EQ(hints.max_width, outer.width);
  EXPECT_EQ(hints.max_height, outer.height);
}

// The picture area's edge starts at the client area's top-left corner at (3, 29), and the picture
// ends at its bottom: one pixel further out on either side, and below, lies Wine's frame.
TEST(WindowsFrame, ThePictureAreaFillsTheClientAreaAndNoMore) {
  XProgramSession session;
  XSession& x = session.x;
  ASSERT_TRUE(session.passes.run_until_shown(1));
  const RgbImage client = session.screen.client_area();
  const RgbImage around = grab_screen(x.display(), kClientX - 1, kClientY + 10, kClientWidth + 2, kClientHeight);
  EXPECT_NE(around.at(0, 100), client.at(0, 110)) << "the edge does not start at x = 3";
  EXPECT_NE(around.at(kClientWidth + 1, 100), client.at(kClientWidth - 1, 110)) << "the edge does not end at x = 1020";
  // Below the client area lies the frame, not more of the picture.
  const RgbImage below = grab_screen(x.display(), kClientX + kEdge, kClientY + kClientHeight, kVisibleFrameColumns, 1);
  const RgbImage& frame = program_frames().frame(1);
  long picture_pixels = 0;
  for (int column = 0; column < kVisibleFrameColumns; ++column) {
    picture_pixels += below.at(column, 0) == frame.at(column, kVisibleFrameRows) ? 1 : 0;
  }
  EXPECT_LT(picture_pixels, kVisibleFrameColumns / 2) << "the picture goes on below the client area";
}

// Clicked on the title bar that Wine draws, the close button ends the program with status 0.
TEST(WindowsFrame, TitleBarCloseButtonEndsTheProgramWithStatusZero) {
  XProgramSession session;
  XSession& x = session.x;
  ASSERT_TRUE(session.passes.run_until_shown(1));
  // The right-most button of the title bar, inside the 3 px frame, half a button down.
  const ClientGeometry outer = client_geometry(x.display(), x.window());
  x.x_input().move_to(outer.x + outer.width - 3 - 8, outer.y + 3 + 9);
  x.x_input().click(Button1);
  x.x_input().sync();
  // Wine turns the click into a close in the program's own event rounds.
  EXPECT_TRUE(session.passes.run_until_ended(20s)) << "the program did not end";
  std::string why;
  EXPECT_TRUE(session.ended_with_status_zero(why)) << why;
  EXPECT_TRUE(session.window_gone()) << "the window stayed";
}

}  // namespace
